// The drag states of a window: message sequences and the drag steps they
// give.
#include "peru/gui/mouse_drag_tracker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/mouse_buttons.h"

namespace {

using peru::CPoint;
using peru::gui::CMouseDragTracker;

/// One input: 'd' press, 'u' release, 'm' move, 'c' capture lost.
struct SInput {
    char kind;
    // Moves and lost captures do not use the button, and a lost capture does not use the point
    // either; the tables fill these with 0 and an empty point.
    int32_t button;
    CPoint point;
};

std::string describe(const CMouseDragTracker::SStep& step) {
    // The order must follow the numeric values of EStep, since the step is cast to an index into
    // this table.
    static const char* const names[] = {"", "started", "moved", "ended", "cancelled"};
    if (step.step == CMouseDragTracker::EStep::kNone)
        return "";
    auto text = [](const CPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    return std::string(names[static_cast<int>(step.step)]) + " " + text(step.start) + ">" +
           text(step.position) + " b" + std::to_string(step.button);
}

std::vector<std::string> run(const std::vector<SInput>& inputs, bool hasDragListeners = true) {
    CMouseDragTracker tracker;
    std::vector<std::string> steps;
    for (const SInput& input : inputs) {
        CMouseDragTracker::SStep step;
        // A press returns no step, so it goes straight on to the next input. Any kind other than
        // 'd', 'm' and 'u' counts as capture lost.
        switch (input.kind) {
        case 'd':
            tracker.buttonPressed(input.button, input.point, hasDragListeners);
            continue;
        case 'm':
            step = tracker.mouseMoved(input.point);
            break;
        case 'u':
            step = tracker.buttonReleased(input.button, input.point);
            break;
        default:
            step = tracker.captureLost();
            break;
        }
        if (!describe(step).empty())
            steps.push_back(describe(step));
    }
    return steps;
}

TEST(CMouseDragTrackerTest, MessageSequencesGiveTheirDragSteps) {
    const int32_t L = peru::gui::kLeftButton;
    const int32_t R = peru::gui::kRightButton;
    // In the third case the right press at 1,1 fixes button and start: the left press at 9,9 does
    // not replace them, the left release ends nothing, and the right release at 4,4 ends the drag.
    // In the fourth, captureLost takes no point, so the cancel reports 5,5 from the last move.
    const struct {
        const char* what;
        std::vector<SInput> inputs;
        std::vector<std::string> steps;
    } cases[] = {
        {"press, moves, release",
         {{'d', L, {1, 1}}, {'m', 0, {2, 3}}, {'m', 0, {4, 5}}, {'u', L, {6, 7}}},
         {"started 1,1>2,3 b0", "moved 1,1>4,5 b0", "ended 1,1>6,7 b0"}},
        {"release before any move only disarms",
         {{'d', L, {1, 1}}, {'u', L, {1, 1}}, {'m', 0, {2, 2}}},
         {}},
        {"another button neither arms nor ends",
         {{'d', R, {1, 1}}, {'d', L, {9, 9}}, {'m', 0, {2, 2}}, {'u', L, {3, 3}}, {'u', R, {4, 4}}},
         {"started 1,1>2,2 b1", "ended 1,1>4,4 b1"}},
        {"capture lost cancels at the last point",
         {{'d', L, {1, 1}}, {'m', 0, {5, 5}}, {'c', 0, {}}, {'m', 0, {6, 6}}, {'u', L, {7, 7}}},
         {"started 1,1>5,5 b0", "cancelled 1,1>5,5 b0"}},
        {"capture lost before a move only disarms",
         {{'d', L, {1, 1}}, {'c', 0, {}}, {'m', 0, {2, 2}}},
         {}},
        {"moves without a press", {{'m', 0, {1, 1}}, {'u', L, {1, 1}}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.inputs), c.steps) << c.what;
    // With listeners these inputs would give "started 1,1>2,2 b0"; the false flag at the press
    // keeps the later move from starting a drag.
    EXPECT_TRUE(run({{'d', L, {1, 1}}, {'m', 0, {2, 2}}}, false).empty()) << "no drag listeners";
}

TEST(CMouseDragTrackerTest, MoveEventsDuringADragOnlyInsideTheClientArea) {
    CMouseDragTracker tracker;
    EXPECT_TRUE(tracker.sendsMoveEvent(false));
    tracker.buttonPressed(peru::gui::kLeftButton, CPoint{1, 1}, true);
    // No move has been reported yet, so the press alone is enough to hold back move events outside
    // the client area.
    EXPECT_FALSE(tracker.sendsMoveEvent(false));
    EXPECT_TRUE(tracker.sendsMoveEvent(true));
}

}  // namespace
