// med/frame/test_ui_map.h: the test-only map of the editor's windows. When
// LUMI_TEST_UI_MAP names a file, the screen rectangles of the named controls of
// every top-level window (with the rows of lists and choices and the texts of
// fields), the timeline's items, the buttons drawn over the picture editor, the
// menu bar's items, the tool bar's tools, the status bar's fields and the
// toolkit's message boxes with their texts are written there as JSON whenever
// they change; without the variable nothing runs.
#pragma once

class wxWindow;

namespace med {

class CSlideshowMovieEditorFrame;

/// Starts the map's writer for `frame` when the variable is set; the writer
/// stops with the frame. Main thread.
void startTestUiMapForTesting(CSlideshowMovieEditorFrame& frame);

}  // namespace med
