// support/answer_box.h: answers a toolkit message box with Return from
// outside the program, as a person does, while the test waits inside the
// box's modal loop.
#pragma once

#include <string>

#include "outside_tool.h"

namespace lumi_test {

/// Starts, in the background, a helper that presses Return on the visible
/// window whose title matches `titlePattern` (xdotool's regular expression,
/// without single quotes) once it shows, and again while it stays: on a busy
/// machine the first key can come before the box takes keys, and a lost key
/// would hold the test in the box for good. The helper ends when the box has
/// gone, or after a minute. Gives the exit code of starting it.
inline int answerBoxWithReturn(const std::string& titlePattern) {
    const std::string answerer =
        "seen=0; i=0; while [ $i -lt 240 ]; do i=$((i + 1)); "
        "w=$(xdotool search --onlyvisible --name \"$1\" | head -n 1); "
        "if [ -n \"$w\" ]; then seen=1; xdotool windowfocus --sync \"$w\" key Return; "
        "elif [ $seen = 1 ]; then exit 0; fi; sleep 0.25; done";
    return runTool("(timeout 60 sh -c '" + answerer + "' answerer '" + titlePattern +
                   "' >/dev/null 2>&1 &)")
        .exitCode;
}

}  // namespace lumi_test
