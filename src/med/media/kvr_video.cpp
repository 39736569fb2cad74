// med/media/kvr_video.cpp: opening, closing, seeking and the two picture requests of a video.
// The graph's own sink node lives in kvr_video_sink.cpp, the decode graph in
// kvr_video_graph.cpp.
#include "med/media/kvr_video.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include <wx/thread.h>

#include "kvrhandle/kvr_ref.h"
#include "med/core/error.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_display_system_info.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/shell/movie_editor_app.h"

namespace med {

namespace {

/// Times this close count as equal: the frame-rate converter's grid times are sums.
constexpr double kTimeTolerance = 1e-6;

// Rounds odd values up to the next even one: 27 becomes 28, while 28 stays.
int evenUp(int value) { return (value + 1) & ~1; }

}  // namespace

CKVRVideo::SFrame::SFrame(double frameTime, wxImage frameImage)
    : time(frameTime), image(std::move(frameImage)) {}

// The bitmap is a raw pointer, so clearing `ownsBitmap` hands its deletion to whoever took it.
CKVRVideo::SFrame::~SFrame() {
    if (ownsBitmap)
        delete bitmap;
}

CKVRVideo::CKVRVideo(const wxFileName& file, int sizeMode)
    : CKVRVideo(file, sizeMode, applicationSources(file)) {}

CKVRVideo::CKVRVideo(const wxFileName& file, int sizeMode, CMovieDiscHandler& handler,
                     int displayWidth, double displayAspectRatio, CKVRVideoManager* manager)
    : CKVRVideo(file, sizeMode,
                SSources{displayWidth, displayAspectRatio,
                         handler.readMediaInfoEx(fileUriText(file), 0, 0, 0.0, 1, nullptr),
                         manager}) {}

CKVRVideo::CKVRVideo(const wxFileName& file, int sizeMode, int displayWidth,
                     double displayAspectRatio, peru::P<CMovieDiscHandlerMovieInfo> mediaInfo,
                     CKVRVideoManager* manager)
    : CKVRVideo(file, sizeMode,
                SSources{displayWidth, displayAspectRatio, std::move(mediaInfo), manager}) {}

// Every other constructor ends here. A width or aspect that is not positive falls back to 1024 or
// 16:9, so later divisions by the aspect are never by zero.
CKVRVideo::CKVRVideo(const wxFileName& file, int sizeMode, SSources sources)
    : m_file(file),
      m_sizeMode(sizeMode),
      m_displayWidth(sources.displayWidth > 0 ? sources.displayWidth : 1024),
      m_displayAspectRatio(sources.displayAspectRatio > 0 ? sources.displayAspectRatio
                                                          : 16.0 / 9.0),
      m_mediaInfo(std::move(sources.mediaInfo)),
      m_manager(sources.manager) {
    m_pluginModules.push_back("tlm_ffmpeg05.dll");
    if (m_mediaInfo) {
        m_decoderName = m_mediaInfo->getVideoDecoder().utf8_string();
        // The decoder's module joins the list only when it is named and differs from the one
        // already there.
        std::string module = m_mediaInfo->getVideoDecoderDll().utf8_string();
        if (!module.empty() && module != m_pluginModules.front())
            m_pluginModules.push_back(module);
    }
}

CKVRVideo::SSources CKVRVideo::applicationSources(const wxFileName& file) {
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    CMovieDiscHandler* handler = app ? app->getMovieDiscHandler() : nullptr;
    if (!handler)
        throw CError(9, "CKVRVideo: the movie engine is not part of this build");
    peru::P<CMovieDiscHandlerDisplaySystemInfo> display = handler->queryDisplayInfo(*app);
    return SSources{display->getWidth(), display->getAspectRatio(),
                    handler->readMediaInfoEx(fileUriText(file), 0, 0, 0.0, 1, nullptr),
                    app->getVideoManager()};
}

CKVRVideo::~CKVRVideo() {
    // Leaves the manager while this object is still whole, and before `close` takes `m_lock`.
    if (m_manager)
        m_manager->remove(this);
    close();
}

wxString CKVRVideo::fileUriText(const wxFileName& file) {
    static const char kHex[] = "0123456789ABCDEF";
    const std::string path = file.GetFullPath().utf8_string();
    std::string uri = "file://";
    for (const char c : path) {
        // A plain char may be negative, which `isalnum` does not accept and which would index
        // `kHex` out of range.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("/-_.!~*'()", byte)) {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return wxString::FromUTF8(uri.c_str());
}

// Fractions are cut off, then all modes but 1 round the height up to even. At an aspect of 1.85,
// mode 1 gives 96 by 51 and mode 3 gives 50 by 28, from 27.
wxSize CKVRVideo::pictureSize(int sizeMode, int displayWidth, double displayAspectRatio) {
    const double a = displayAspectRatio > 0 ? displayAspectRatio : 16.0 / 9.0;
    switch (sizeMode) {
    case 1:
        return wxSize(96, static_cast<int>(96 / a));
    case 2:
        return wxSize(90, evenUp(static_cast<int>(90 / a)));
    case 3:
        return wxSize(50, evenUp(static_cast<int>(50 / a)));
    default:
        return wxSize(displayWidth, evenUp(static_cast<int>(displayWidth / a)));
    }
}

// Callers run this before they take `m_lock`. The mutex is not recursive, so a manager calling
// `close` on this video from here would otherwise block its own thread.
void CKVRVideo::touch() {
    if (m_manager)
        m_manager->touch(this);
}

bool CKVRVideo::isOpen() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_open;
}

int CKVRVideo::getGraphBuildCountForTesting() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_graphBuilds;
}

void CKVRVideo::open() {
    touch();
    std::lock_guard<std::mutex> lock(m_lock);
    openLocked();
}

void CKVRVideo::close() {
    std::lock_guard<std::mutex> lock(m_lock);
    closeLocked();
}

// The caller holds `m_lock`, as for the other helpers that work on the graph.
void CKVRVideo::closeLocked() {
    if (!m_open)
        return;
    releaseGraph();
    m_currentImage = wxImage();
    m_currentBitmap.reset();
}

// Drops the graph before the context it belongs to and resets the node ids, which mean nothing in
// another graph. The current picture is left alone, because `decodePicture` still needs it after
// `endRequest` has come through here.
void CKVRVideo::releaseGraph() {
    if (m_graph)
        kvr_release(std::exchange(m_graph, nullptr));
    if (m_context)
        kvr_destroy(std::exchange(m_context, nullptr));
    m_decoderNode = 0;
    m_frameRateNode = 0;
    m_open = false;
}

// The work loops run until the graph reports itself finished for now. Clearing the flags lets a
// new request work; setting them ends the current one early while the graph stays usable.
void CKVRVideo::markAllNodesFinished(bool finished) {
    const int count = kvr_graphGetNodeCount(m_graph);
    for (int i = 0; i < count; ++i)
        if (kvr_node node = kvr_graphGetNode(m_graph, kvr_graphGetNodeID(m_graph, i)))
            kvr_nodeSetFinishedForNow(node, finished ? 1 : 0);
}

void CKVRVideo::workStep() {
    if (kvr_graphWork(m_graph))
        return;
    // A failure is not raised: the loops carry on up to their step limit, and `endRequest` uses
    // this flag to discard the graph.
    m_stepFailed = true;
    const int code = kvr_getLastError(m_context);
    // A failed graph fails every later step too: its log is printed once per request.
    if (m_logPrinted)
        return;
    m_logPrinted = true;
    printFrameworkLog(m_context, kvr_strerror(code));
}

void CKVRVideo::printFrameworkLog(kvr_context context, const char* what) {
    // The reference is adopted, so it is released on return; without a log only the error text is
    // printed.
    kvrhandle::CKvrRef<kvr_log> log = kvrhandle::CKvrRef<kvr_log>::adopt(kvr_getLog(context));
    const std::string text = log ? kvrhandle::takeText(kvr_logGetText(log.get())) : std::string();
    std::printf("CKVRVideo: %s\n%s\n", what, text.c_str());
    std::fflush(stdout);
}

// Runs the new graph just far enough to learn the first picture's time, the zero point for all
// later times. While `m_priming` is set, `onSinkPicture` notes the times and delivers nothing.
void CKVRVideo::prime() {
    m_priming = true;
    markAllNodesFinished(false);
    int steps = 0;
    while (!kvr_graphGetFinishedForNow(m_graph)) {
        if (m_endOfStream) {
            markAllNodesFinished(true);
            // The stream ended without a picture, so zero stands in for the unknown first time.
            m_firstTime = 0;
            break;
        }
        if (++steps > kMaxWorkSteps)
            break;
        workStep();
        if (m_firstTime >= 0) {
            markAllNodesFinished(true);
            break;
        }
    }
    m_priming = false;
}

void CKVRVideo::seek(double time) {
    m_endOfStream = false;
    // Decoding restarts one second early; an FFmpeg decoder, or a target before what was
    // decoded already, needs a fresh graph (the request has stamped the video already).
    if (m_decoderIsFFmpeg || (m_lastTime > 0 && time - 1 < m_lastTime)) {
        // With pictures decoded up to 5.0, a request for 5.5 starts at 4.5 and needs a fresh
        // graph, while one for 6.5 starts at 5.5 and goes on with this one. A graph that was only
        // primed has a last time of 0 and is exempt.
        releaseGraph();
        openLocked();
    }
    m_targetTime = time;
    kvrhandle::CKvrRef<kvr_table> command =
        kvrhandle::CKvrRef<kvr_table>::adopt(kvr_newTable(m_context));
    if (!command)
        return;
    // Turns the request's time into the stream's own: with a first time of 0.5, a request for 10
    // starts at 9.5, and one for 0.2 would start at -0.3 and is raised to 0.
    const double start = time - 1 + m_firstTime;
    kvr_tableSetString(command.get(), "command", "skiptotime");
    kvr_tableSetDouble(command.get(), "presentationtime", start < 0 ? 0.0 : start);
    kvr_graphDoNodeCommand(m_graph, m_decoderNode, command.get());
    kvr_graphDoNodeCommand(m_graph, m_frameRateNode, command.get());
}

// Resets what belongs to a single request, then makes sure a graph exists, since a failed earlier
// request may have released it. The caller holds `m_lock`.
void CKVRVideo::beginRequest() {
    m_endOfStream = false;
    m_logPrinted = false;
    m_stepFailed = false;
    openLocked();
}

void CKVRVideo::endRequest() {
    // A failed graph stays failed: the next request builds a new one.
    if (m_stepFailed)
        releaseGraph();
}

wxImage CKVRVideo::blackImage(int width, int height) const {
    return wxImage(width, height, true);
}

wxImage CKVRVideo::makeDisplayImage(const SKVRVideoPixels& pixels) const {
    wxImage image(pixels.width, pixels.height, false);
    unsigned char* rgb = image.GetData();
    const uint8_t* bgrx = pixels.rows.data();
    const size_t count = static_cast<size_t>(pixels.width) * pixels.height;
    for (size_t i = 0; i < count; ++i, rgb += 3, bgrx += 4) {
        rgb[0] = bgrx[2];
        rgb[1] = bgrx[1];
        rgb[2] = bgrx[0];
    }
    // Pictures are never widened beyond their own width; the height follows from the display's
    // aspect, not from the picture's height.
    const int width = image.GetWidth() < m_displayWidth ? image.GetWidth() : m_displayWidth;
    const int height = static_cast<int>(width / m_displayAspectRatio);
    // For a width of 720 and a display aspect of 2, the result is 720 by 360. A pixel aspect of
    // 1.5 scales to 1080 and cuts 180 columns from each side; 0.5 scales to 360 and pads 180 on
    // each side.
    const int scaledWidth = static_cast<int>(width * pixels.pixelAspectRatio);
    // Nothing can be scaled to an empty size; `onSinkPicture` drops the invalid image returned
    // here.
    if (width <= 0 || height <= 0 || scaledWidth <= 0)
        return wxImage();
    image.Rescale(scaledWidth, height, wxIMAGE_QUALITY_NORMAL);
    // Cut or pad to the display's shape around the horizontal centre; padding is black.
    image.Resize(wxSize(width, height), wxPoint(-((scaledWidth - width) / 2), 0), 0, 0, 0);
    return image;
}

void CKVRVideo::onSinkEndOfStream() {
    // A single-picture request beyond the end therefore answers with a black picture instead of
    // none.
    m_currentImage =
        blackImage(m_displayWidth, static_cast<int>(m_displayWidth / m_displayAspectRatio));
    m_endOfStream = true;
}

void CKVRVideo::onSinkPicture(kvr_table entry) {
    const double presentationTime = kvr_tableGetDouble(entry, "presentationtime", -1);
    if (m_firstTime < 0)
        m_firstTime = presentationTime;
    const double relative = presentationTime - m_firstTime;
    // Noted for skipped pictures too, because `seek` has to know how far decoding has really come.
    m_lastTime = relative;
    if (m_priming)
        return;
    // Drops the pictures of the one-second run-up. For a target of 5.0, a picture at 4.96 is
    // skipped, while 4.9999995 counts as on time.
    if (m_targetTime >= 0 && relative < m_targetTime - kTimeTolerance)
        return;
    // The first picture beyond the range ends it and is not delivered itself.
    if (m_rangeMode && relative > m_rangeEnd + kTimeTolerance) {
        m_stop = true;
        return;
    }
    SKVRVideoPixels pixels;
    if (!copyKVRVideoPixels(entry, pixels))
        return;
    wxImage image = makeDisplayImage(pixels);
    if (!image.IsOk())
        return;
    // Counted before the listener decides, so refused pictures also show `getFrameRange` that the
    // graph is making progress.
    ++m_delivered;
    if (!m_rangeMode) {
        m_currentImage = image;
        return;
    }
    auto frame = std::make_unique<SFrame>(relative, image);
    // Bitmaps are GUI objects and are made on the main thread only; frames decoded on another
    // thread carry just the image.
    if (wxThread::IsMain())
        frame->bitmap = new wxBitmap(frame->image);
    bool stop = false;
    // Without a listener every frame is kept. A refused frame is destroyed on return, so the
    // listener must not hold on to its pointer.
    const bool keep = m_rangeListener ? m_rangeListener->onFrame(frame.get(), &stop) : true;
    if (keep)
        m_frames.push_back(std::move(frame));
    if (stop)
        m_stop = true;
}

wxImage CKVRVideo::decodePicture(double time, bool makeBitmap) {
    touch();
    std::lock_guard<std::mutex> lock(m_lock);
    m_rangeEnd = 0;
    beginRequest();
    // A valid current image is the loop's sign of success, so a leftover one would end the request
    // after its first step.
    m_currentImage = wxImage();
    m_currentBitmap.reset();
    markAllNodesFinished(false);
    m_rangeMode = false;
    seek(time);
    int steps = 0;
    while (!kvr_graphGetFinishedForNow(m_graph)) {
        if (m_endOfStream) {
            markAllNodesFinished(true);
            break;
        }
        if (++steps > kMaxWorkSteps) {
            // Running out of steps gives a small black picture rather than an invalid one.
            m_currentImage = blackImage(100, 100);
            break;
        }
        workStep();
        if (m_currentImage.IsOk()) {
            markAllNodesFinished(true);
            break;
        }
    }
    endRequest();
    if (makeBitmap && m_currentImage.IsOk())
        m_currentBitmap = std::make_unique<wxBitmap>(m_currentImage);
    return m_currentImage;
}

wxBitmap* CKVRVideo::getFrameBitmap(double time) {
    decodePicture(time, true);
    // `decodePicture` has released the lock by now. The bitmap returned stays owned by the video
    // and lasts only until the next single-picture request or a close that drops it.
    std::lock_guard<std::mutex> lock(m_lock);
    return m_currentBitmap.get();
}

wxImage CKVRVideo::getFrameImage(double time) { return decodePicture(time, false); }

const CKVRVideo::TFrameList& CKVRVideo::getFrameRange(double from, double to,
                                                      IBitmapRangeListener* listener) {
    touch();
    std::lock_guard<std::mutex> lock(m_lock);
    beginRequest();
    // The returned list is this same member, so a new range request destroys the frames of the one
    // before.
    m_frames.clear();
    markAllNodesFinished(false);
    m_rangeEnd = to;
    m_rangeMode = true;
    seek(from);
    m_rangeListener = listener;
    m_stop = false;
    int64_t delivered = m_delivered;
    // Counts the steps since the last delivered picture, not all steps, so a long range is not cut
    // off as long as pictures keep coming.
    int idleSteps = 0;
    while (!kvr_graphGetFinishedForNow(m_graph)) {
        if (m_endOfStream) {
            markAllNodesFinished(true);
            break;
        }
        // A graph that stalls or keeps failing ends the range like a single picture.
        if (++idleSteps > kMaxWorkSteps)
            break;
        workStep();
        if (m_delivered != delivered) {
            delivered = m_delivered;
            idleSteps = 0;
        }
        if (m_stop) {
            markAllNodesFinished(true);
            break;
        }
    }
    // The listener belongs to the caller and is not kept beyond this call.
    m_rangeListener = nullptr;
    endRequest();
    return m_frames;
}

}  // namespace med
