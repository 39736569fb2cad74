// med/clip_editor/video_cut_detector.cpp: the frame comparison, the window decoding and the search walk.
#include "med/clip_editor/video_cut_detector.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "med/clip_editor/i_video_cut_detector_progress_listener.h"
#include "med/core/error.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Common exit for the search's failures: they become warnings in the log, and the caller just gets
// its nothing-found result.
void logCutSearch(const wxString& text) {
    peru::getLogManager()->logWarning(u"med", wxutil::fromWxString("Scene-cut search: " + text));
}

}  // namespace

CVideoCutDetector::TVideoOpener CVideoCutDetector::applicationVideoOpener() {
    // Makes a new video object at every call, so each pass or window opens, decodes and closes its
    // own.
    return [](const wxFileName& file) { return peru::newObject<CKVRVideo>(file, kVideoSizeMode); };
}

CVideoCutDetector::CVideoCutDetector(TVideoOpener opener) : m_opener(std::move(opener)) {}

bool CVideoCutDetector::isCut(const wxImage& first, const wxImage& second) {
    // Unusable pictures return before the history is touched, so they do not shift the running
    // mean.
    if (!first.IsOk() || !second.IsOk())
        return false;
    const int width = first.GetWidth();
    const int height = first.GetHeight();
    if (width <= 0 || height <= 0)
        return false;
    // Both buffers must hold the same number of pixels for the loop below. Pictures of equal size
    // are not copied, as wxImage shares its data.
    const wxImage other = second.GetSize() == first.GetSize() ? second : second.Scale(width, height);
    const unsigned char* a = first.GetData();
    const unsigned char* b = other.GetData();
    uint64_t sums[3] = {0, 0, 0};
    const size_t pixels = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < pixels; ++i, a += 3, b += 3) {
        sums[0] += static_cast<unsigned>(std::abs(a[0] - b[0]));
        sums[1] += static_cast<unsigned>(std::abs(a[1] - b[1]));
        sums[2] += static_cast<unsigned>(std::abs(a[2] - b[2]));
    }
    // Turns the sums into mean differences from 0 to 1. If all of 100 pixels differ by 51 in red,
    // the sum 5100 over 25500 gives 0.2.
    const double scale = static_cast<double>(pixels) * 255.0;
    const SDifference difference{sums[0] / scale, sums[1] / scale, sums[2] / scale};
    // The new difference joins the mean it is tested against, so with five or fewer entries no
    // channel can exceed five times its mean. Five differences of 0.01 followed by 0.4 give a mean
    // of 0.075 and a limit of 0.375: a cut. After only four of them the limit is 0.44, and the
    // same jump is none.
    m_history.push_back(difference);
    if (m_history.size() > kHistoryLength)
        m_history.pop_front();

    SDifference mean{0, 0, 0};
    for (const SDifference& d : m_history) {
        mean.red += d.red;
        mean.green += d.green;
        mean.blue += d.blue;
    }
    const double count = static_cast<double>(m_history.size());
    // One channel is enough. The comparison is strict, so identical pictures, with 0 against 0,
    // are never a cut.
    return difference.red > kCutFactor * mean.red / count ||
           difference.green > kCutFactor * mean.green / count ||
           difference.blue > kCutFactor * mean.blue / count;
}

bool CVideoCutDetector::grabFrames(CKVRVideo& video, double from, double to,
                                   TCutImageList& frames) {
    if (from > to)
        std::swap(from, to);
    frames.clear();
    // With m_streaming false, onFrame() returns true for each frame until an abort, and the frames
    // are then taken from the returned range.
    for (const auto& frame : video.getFrameRange(from, to, this))
        frames.push_back(peru::newObject<CCutImage>(std::move(frame->image), frame->time));
    return frames.empty();
}

bool CVideoCutDetector::onFrame(CKVRVideo::SFrame* frame, bool* stop) {
    if (isAborted()) {
        *stop = true;
        return false;
    }
    // The counter runs on across windows and is not reset, so progress pictures keep their rhythm
    // over a whole backward search.
    if (m_progressListener && m_frameCounter % kProgressEvery == 0)
        m_progressListener->onCutSearchProgress(*this, frame->time, frame->image);
    ++m_frameCounter;
    if (!m_streaming)
        return true;
    // The first frame has no predecessor and is only remembered. A cut is reported with the time
    // of the later frame, the first one of the new scene.
    if (m_previousFrame.IsOk() && isCut(m_previousFrame, frame->image)) {
        m_streamedCut = frame->time;
        *stop = true;
    }
    m_previousFrame = frame->image;
    // False because streamForward() ignores the returned range; only the previous frame is held.
    return false;
}

double CVideoCutDetector::streamForward(const SCutSearchClip& clip, double from, double to) {
    const wxString name = clip.file.GetFullPath();
    // Has to be set before decoding starts, because onFrame() uses it to choose between comparing
    // and collecting.
    m_streaming = true;
    m_streamedCut = -1;
    m_previousFrame = wxImage();
    // If the counter has not moved after decoding, no frame arrived; an abort may cause that too
    // and is not logged.
    const int counted = m_frameCounter;
    try {
        peru::P<CKVRVideo> video = m_opener(clip.file);
        video->getFrameRange(from, to, this);
        video->close();
    } catch (const CError& e) {
        logCutSearch(wxString::Format("'%s' could not be decoded: %s", name,
                                      wxString::FromUTF8(e.getString())));
    } catch (const std::exception& e) {
        logCutSearch(wxString::Format("'%s' could not be decoded: %s", name, e.what()));
    }
    // Reached after a caught error as well, so a later grabFrames() collects again. A cut found
    // before the error is still returned.
    m_streaming = false;
    m_previousFrame = wxImage();
    if (m_frameCounter == counted && !isAborted())
        logCutSearch(wxString::Format("no frames of '%s' between %.3f and %.3f s", name, from, to));
    return m_streamedCut;
}

double CVideoCutDetector::searchForward(const SCutSearchClip& clip, double start, double lower,
                                        double upper) {
    return search(clip, start, lower, upper, 1);
}

double CVideoCutDetector::searchBackward(const SCutSearchClip& clip, double start, double lower,
                                         double upper) {
    return search(clip, start, lower, upper, -1);
}

bool CVideoCutDetector::grabWindow(const SCutSearchClip& clip, double from, double to,
                                   TCutImageList& frames) {
    const wxString name = clip.file.GetFullPath();
    try {
        peru::P<CKVRVideo> video = m_opener(clip.file);
        grabFrames(*video, from, to, frames);
        video->close();
    } catch (const CError& e) {
        logCutSearch(wxString::Format("'%s' could not be decoded: %s", name,
                                      wxString::FromUTF8(e.getString())));
        return false;
    } catch (const std::exception& e) {
        logCutSearch(wxString::Format("'%s' could not be decoded: %s", name, e.what()));
        return false;
    }
    // An aborted window without frames still counts as read; search() then leaves its loop on the
    // empty list and returns the start position.
    if (frames.empty() && !isAborted()) {
        logCutSearch(wxString::Format("no frames of '%s' between %.3f and %.3f s", name, from, to));
        return false;
    }
    return true;
}

double CVideoCutDetector::search(const SCutSearchClip& clip, double start, double lower,
                                 double upper, int direction) {
    // Starts 0.1 s away from the given position, for example at 10.1 forwards from 10. std::clamp
    // needs lower <= upper. A position clamped onto a bound skips all decoding and gives the
    // nothing-found result.
    double position = std::clamp(start + kFirstStep * direction, lower, upper);
    double notFound = direction > 0 ? upper : lower;
    // A removed range ends the search; without a cut before it the result lies beyond it.
    if (direction < 0) {
        // The ranges are sorted, so walking them from the end meets the nearest earlier one first.
        // With a range of 4 to 6 and start 10, lower becomes 6 and the nothing-found result 3.99;
        // forwards from 2 it would be 4 and 6.01.
        for (auto range = clip.cuts.rbegin(); range != clip.cuts.rend(); ++range) {
            if (range->second < start) {
                lower = range->second;
                notFound = range->first - kRangeMargin;
                break;
            }
        }
    } else {
        for (const auto& range : clip.cuts) {
            if (range.first > start) {
                upper = range.first;
                notFound = range.second + kRangeMargin;
                break;
            }
        }
    }

    if (direction > 0 && position > lower && position < upper) {
        const double cut = streamForward(clip, position, upper);
        return isAborted() ? start : cut >= 0 ? cut : notFound;
    }
    // Backwards each window is decoded on its own, nearest first. The last frame of the
    // previous window is kept, so that a cut between two windows is seen too.
    peru::P<CCutImage> previous;
    // Forward searches inside the bounds have already returned, so this runs backwards only. From
    // 9.9 with lower at 6 the windows are 7.9 to 9.9 and 6 to 7.9; position then becomes 5.9 and
    // ends the loop.
    while (lower < position && position < upper) {
        const double next = position + kWindowLength * direction;
        TCutImageList frames;
        if (!grabWindow(clip, std::max(std::min(position, next), lower),
                        std::min(std::max(position, next), upper), frames) ||
            frames.empty())
            break;
        // Frames arrive in time order; reversed, the pair nearest to the start is compared first.
        if (direction < 0)
            std::reverse(frames.begin(), frames.end());
        // Windows meet at their common time, which both may hold.
        if (previous && std::abs(previous->time - frames.front()->time) > 1e-6)
            frames.insert(frames.begin(), previous);
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            if (isAborted())
                return start;
            // The pair is in reverse order, so the larger time is the first frame after the cut,
            // as in a forward search: 8.00 and 7.96 give 8.00.
            if (isCut(frames[i]->image, frames[i + 1]->image))
                return std::max(frames[i]->time, frames[i + 1]->time);
        }
        if (isAborted())
            return start;
        previous = frames.back();
        position = next;
    }
    return isAborted() ? start : notFound;
}

}  // namespace med
