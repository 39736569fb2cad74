/*
 * Creates a context and destroys it again, with nothing in between.
 */
#include <gtest/gtest.h>
#include "tlm_kvr.h"
TEST(KvrCoreTest, Creates) { kvr_context c; ASSERT_EQ(0, kvr_create(&c)); kvr_destroy(c); }
