// support/locale_gui_test.h: a fixture run once per numeric locale, set after
// the toolkit started (GTK sets the locale when it starts).
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "support/gui_app.h"
#include "support/numeric_locale.h"

namespace lumi_test {

/// The parameter names the locale ("C", "de_DE.UTF-8", ...).
class CLocaleGuiTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(startTestApp()); }
    void SetUp() override {
        m_locale = std::make_unique<CNumericLocale>(GetParam());
        ASSERT_TRUE(m_locale->active) << GetParam();
    }

private:
    std::unique_ptr<CNumericLocale> m_locale;
};

}  // namespace lumi_test
