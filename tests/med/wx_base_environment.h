// med/wx_base_environment.h: the toolkit's base library (strings, streams,
// XML, archives) started once for a test program that runs without a
// display.
#pragma once

#include <gtest/gtest.h>
#include <wx/init.h>

namespace med::test {

class CWxBaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override { wxInitialize(); }
    void TearDown() override { wxUninitialize(); }
};

/// Registered once however many files include this header.
inline const ::testing::Environment* const g_wxBaseEnvironment =
    ::testing::AddGlobalTestEnvironment(new CWxBaseEnvironment);

}  // namespace med::test
