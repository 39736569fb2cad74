// The public header from C: compiled by the C compiler (tlm_kvr_c_test.c) and called here.
#include <gtest/gtest.h>

#include "tlm_kvr.h"

extern "C" int kvrCallerInC(void);

TEST(TlmKvrHeaderTest, CompilesAndWorksAsC) { EXPECT_EQ(42, kvrCallerInC()); }
