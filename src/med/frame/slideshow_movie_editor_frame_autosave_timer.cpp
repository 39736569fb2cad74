// med/frame/slideshow_movie_editor_frame_autosave_timer.cpp: the autosave timer's restart from
// the interval setting.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <cstdlib>

#include <wx/timer.h>

#include "med/shell/movie_editor_app.h"

namespace med {

void CSlideshowMovieEditorFrame::restartAutosaveTimer() {
    if (!m_autosaveTimer)
        return;
    m_autosaveTimer->Stop();
    // Tests shorten the wait to milliseconds ("LUMI_TEST_AUTOSAVE_MS").
    if (const char* testInterval = std::getenv("LUMI_TEST_AUTOSAVE_MS")) {
        const int milliseconds = std::atoi(testInterval);
        if (milliseconds > 0)
            m_autosaveTimer->Start(milliseconds, wxTIMER_CONTINUOUS);
        return;
    }
    const int minutes = m_application->getAutosaveInterval();
    if (minutes > 0)
        m_autosaveTimer->Start(minutes * 60000, wxTIMER_CONTINUOUS);
}

}  // namespace med
