// med/production/status/moviedisc_encode_process.cpp: time stamps to positions, pictures to
// events.
#include "med/production/status/moviedisc_encode_process.h"

#include <cmath>
#include <memory>

#include "med/production/status/encode_status_events.h"
#include "med/production/status/i_encode_status_target.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/kvrstatus/i_rgb_image.h"

namespace med {

namespace {

// Only every eleventh time stamp reaches the dialog, so long runs do not flood it.
constexpr int32_t kTimestampsPerEvent = 11;

}  // namespace

CMoviediscEncodeProcess::CMoviediscEncodeProcess(IEncodeStatusTarget* target, bool twoPasses,
                                                 double duration)
    : m_target(target), m_twoPasses(twoPasses), m_duration(duration) {}

CMoviediscEncodeProcess::~CMoviediscEncodeProcess() = default;

void CMoviediscEncodeProcess::onProgressTimestamp(kvr_node_s*, double time) {
    // The time is expected to grow within a pass, so a smaller stamp marks the start of the
    // second. `m_lastTimestamp` begins at -1, so a first stamp of 0 does not look like a step
    // back. Once set, the flag stays for the rest of the run.
    if (!m_secondPass && time < m_lastTimestamp)
        m_secondPass = true;
    m_lastTimestamp = time;

    double x = 0.0;
    // A movie without length has no position to show: 0, never NaN.
    if (m_duration > 0.0) {
        // The first of two passes fills 0 to 0.4 of the bar, the second 0.4 to 1. With a length of
        // 100 s, the stamp 50 gives 0.2 in the first pass and 0.7 in the second.
        if (!m_twoPasses)
            x = time / m_duration;
        else if (m_secondPass)
            x = time * 0.6 / m_duration + 0.4;
        else
            x = time * 0.4 / m_duration;
    }
    // Written as a negation so that a position that is not a number also becomes 0.
    if (!(x > 0.0))
        x = 0.0;
    else if (x > 1.0)
        x = 1.0;
    m_position = x;

    // The position above is updated by every stamp, the event is not: of 25 stamps, the 11th and
    // the 22nd are posted.
    if (++m_counter < kTimestampsPerEvent)
        return;
    m_counter = 0;
    if (m_target)
        m_target->postStatusEvent(CEncodeStatusSetPositionEvent(x, m_secondPass ? 2 : 1));
}

void CMoviediscEncodeProcess::onProgressPicture(moviedisc::kvrstatus::IImage* image) {
    moviedisc::kvrstatus::IRGBImage* rgb = moviedisc::kvrstatus::findRGBImage(image);
    if (!rgb || !m_target)
        return;
    // The event may live only in this scope because `postStatusEvent` queues a copy of it.
    std::unique_ptr<CEncodeStatusSetPictureEvent> event = CEncodeStatusSetPictureEvent::create(
        rgb->getWidth(), rgb->getHeight(), rgb->getPixels(), rgb->getLineDelta());
    if (event) {
        m_target->postStatusEvent(*event);
    } else if (!m_refusedPictureLogged) {
        // The flag limits the log to one line per run, since every further picture would probably
        // be refused for the same size.
        m_refusedPictureLogged = true;
        getMovieEditorApp()->writeLog(wxString::Format(
            "preview picture of %d x %d pixels with %d bytes per line ignored",
            int(rgb->getWidth()), int(rgb->getHeight()), int(rgb->getLineDelta())));
    }
}

// Without a target nobody can ask for a stop, so the run goes on to its end.
bool CMoviediscEncodeProcess::isAborted() { return m_target && m_target->isAborted(); }

}  // namespace med
