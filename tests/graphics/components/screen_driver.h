// Input by xdotool and window captures judged against reviewed reference
// pictures, for tests that drive a shown window as a person would.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/gdicmn.h>

#include "graphics/picture_judge.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components::test {

/// One xdotool command, then the events it made are handled. The X server
/// has taken xdotool's input when it exits; a round trip to the server then
/// puts every event that input made into our queue, however slow the
/// machine, and the drain hands them to the windows.
inline void driveScreen(const std::string& command) {
    const auto result = lumi_test::runTool("xdotool " + command + " 2>&1");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    gdk_display_sync(gdk_display_get_default());
    peru::testing::drainMainLoop();
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    peru::testing::runMainLoopFor(std::chrono::milliseconds(40));
}

/// "x y" for xdotool.
inline std::string screenPoint(const wxPoint& p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

/// The window titled `title` now, judged against the reference picture
/// `name` (at most `limit` pixels differ by more than 3%); with
/// LUMI_WRITE_REFERENCES=1 the capture becomes the new reference.
inline void judgeWindow(const std::string& title, const std::string& name, long limit) {
    peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
    lumi_test::CTempFolder folder;
    const std::string shot = folder.path(name);
    const auto capture = lumi_test::runTool("import -window \"$(xdotool search --name '" + title +
                                            "' | head -1)\" '" + shot + "' 2>&1");
    ASSERT_EQ(capture.exitCode, 0) << capture.output;
    const std::string reference = graphics::test::referencePath(name);
    if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
        lumi_test::runTool("cp '" + shot + "' '" + reference + "'");
        return;
    }
    const long differing = graphics::test::differingPixels(reference, shot, false, "3%");
    EXPECT_GE(differing, 0) << name;
    EXPECT_LT(differing, limit) << name;
}

}  // namespace graphics::components::test
