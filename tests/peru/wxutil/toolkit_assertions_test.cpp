// A failed toolkit assertion reaches the installed sink as one line and the program goes on.
#include "peru/wxutil/toolkit_assertions.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/filename.h>

#include "support/gui_app.h"

namespace wxutil {
namespace {

class ToolkitAssertionsTest : public lumi_test::CGuiTest {
protected:
    // The test program's own handler fails a test at any assertion: it comes back afterwards.
    void SetUp() override { m_previous = wxTheAssertHandler; }
    void TearDown() override { wxSetAssertHandler(m_previous); }

private:
    wxAssertHandler_t m_previous = nullptr;
};

TEST_F(ToolkitAssertionsTest, AFailedAssertionIsOneLineForTheSink) {
    std::vector<wxString> lines;
    installToolkitAssertionSink([&](const wxString& line) { lines.push_back(line); });
    // The toolkit asserts on a name that holds a path; the call still returns.
    const wxFileName name("/tmp", "a/b");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].StartsWith("wx assertion failed: ")) << lines[0];
    EXPECT_NE(lines[0].Find("filename.cpp:"), wxNOT_FOUND) << lines[0];
    EXPECT_NE(lines[0].Find("(the file name shouldn't contain the path)"), wxNOT_FOUND)
        << lines[0];
}

TEST(ToolkitAssertionTextTest, NamesThePlaceTheConditionAndTheMessage) {
    EXPECT_EQ(toolkitAssertionText("a.cpp", 12, "f", "x > 0", "too small"),
              "wx assertion failed: a.cpp:12 in f: x > 0 (too small)");
    EXPECT_EQ(toolkitAssertionText("a.cpp", 12, "f", "x > 0", ""),
              "wx assertion failed: a.cpp:12 in f: x > 0");
}

}  // namespace
}  // namespace wxutil
