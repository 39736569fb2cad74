// med/media/kvr_video.h: pictures of one video file, decoded through a graph of the media graph
// framework (read command, the engine's decoder, converter, frame-rate converter,
// resizer, converter and the own sink "dump", see kvr_video_sink.h). Idle videos are
// closed by `CKVRVideoManager`.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "med/media/kvr_video_sink.h"
#include "peru/object.h"
#include "peru/p.h"
#include "tlm_kvr.h"
#include "med_export.h"

namespace med {

class CKVRVideoManager;
class CMovieDiscHandler;
class CMovieDiscHandlerMovieInfo;

/// One video file with its decode graph, kept open between requests. Made as a `P` with
/// the file and a size mode (0 or 1 timeline items, 2 thumbnails, 3 scene cuts); the
/// graph is built on the first request. Any thread: every request holds the video's
/// lock (taken after the manager's), so requests of several threads run one after the
/// other. Bitmaps are made only on the GUI thread: `getFrameBitmap` must be called
/// there; `getFrameImage` and a range request from another thread give images (a range's
/// frames then carry no bitmap). Opening raises `CError` id 9; failed decoding steps only
/// print the framework's log.
class MED_EXPORT CKVRVideo : public peru::CObject, private IKVRVideoSinkListener {
public:
    /// One picture of a range. Destroying it deletes the bitmap while `ownsBitmap` is set;
    /// a listener that keeps the bitmap clears the flag.
    struct MED_EXPORT SFrame {
        SFrame(double frameTime, wxImage frameImage);
        ~SFrame();
        SFrame(const SFrame&) = delete;
        SFrame& operator=(const SFrame&) = delete;

        /// Seconds from the stream's first picture.
        double time;
        /// Null when the range was decoded off the GUI thread.
        wxBitmap* bitmap = nullptr;
        bool ownsBitmap = true;
        wxImage image;
    };

    /// Receives the pictures of a range request one by one.
    class IBitmapRangeListener {
    public:
        virtual ~IBitmapRangeListener() = default;
        /// True keeps the frame in the video's frame list (else it is destroyed); setting
        /// `stop` ends the request after this frame.
        virtual bool onFrame(SFrame* frame, bool* stop) = 0;
    };

    using TFrameList = std::vector<std::unique_ptr<SFrame>>;

    /// Most work steps a request makes without a new picture.
    static constexpr int kMaxWorkSteps = 10000;

    /// Asks the application's movie engine binding for the display and the file's media
    /// information, and stamps its uses with the application's video manager. Raises
    /// `CError` id 9 when the application has no engine binding.
    CKVRVideo(const wxFileName& file, int sizeMode);
    /// Over a given binding, display and manager (null: no stamping).
    CKVRVideo(const wxFileName& file, int sizeMode, CMovieDiscHandler& handler, int displayWidth,
              double displayAspectRatio, CKVRVideoManager* manager);
    /// Over given media information (null: no decoder is known, so opening fails).
    CKVRVideo(const wxFileName& file, int sizeMode, int displayWidth, double displayAspectRatio,
              peru::P<CMovieDiscHandlerMovieInfo> mediaInfo, CKVRVideoManager* manager);
    ~CKVRVideo() override;

    /// Builds context and graph when closed; raises `CError` id 9, leaving nothing behind.
    void open();
    /// Releases graph and context; the stream's learned time origin stays.
    void close();
    bool isOpen() const;

    /// The picture `time` seconds from the start: the decoded picture, the black
    /// display-size picture when the stream ends first, a black 100 x 100 picture after
    /// `kMaxWorkSteps` steps without one, or null. Owned by the video and valid until the
    /// next single-picture request, `close` or destruction. GUI thread.
    wxBitmap* getFrameBitmap(double time);
    /// The same picture as an image (invalid for null); any thread.
    wxImage getFrameImage(double time);
    /// Decodes the pictures from `from` to `to` seconds, offers each to `listener` (null
    /// keeps them all) and returns the kept ones, owned by the video until the next range
    /// request or destruction.
    const TFrameList& getFrameRange(double from, double to, IBitmapRangeListener* listener);

    /// The "file" URI of the file's full path, bytes outside the plain set escaped: how
    /// the movie engine is told of a file.
    static wxString fileUriText(const wxFileName& file);
    /// The sink's picture size for a size mode.
    static wxSize pictureSize(int sizeMode, int displayWidth, double displayAspectRatio);
    wxFileName getFile() const { return m_file; }
    /// How often a graph was built (tests watch seeks that rebuild it).
    int getGraphBuildCountForTesting() const;

private:
    /// Where a video's display and media information come from.
    struct SSources {
        int displayWidth;
        double displayAspectRatio;
        peru::P<CMovieDiscHandlerMovieInfo> mediaInfo;
        CKVRVideoManager* manager;
    };
    CKVRVideo(const wxFileName& file, int sizeMode, SSources sources);
    static SSources applicationSources(const wxFileName& file);

    void onSinkEndOfStream() override;
    void onSinkPicture(kvr_table entry) override;

    /// Callers hold m_lock.
    void openLocked();
    void closeLocked();
    /// Releases graph and context, keeping the pictures.
    void releaseGraph();
    bool buildDecoderChain(kvr_graph graph, const std::string& decoder, kvr_id& decoderNode,
                           kvr_id& frameRateNode);
    void prime();
    void seek(double time);
    void markAllNodesFinished(bool finished);
    void workStep();
    /// Prints the context's log to the standard output after `what`.
    static void printFrameworkLog(kvr_context context, const char* what);
    /// Scales the sink's pixels to the display's shape (width at most the display width).
    wxImage makeDisplayImage(const SKVRVideoPixels& pixels) const;
    wxImage blackImage(int width, int height) const;
    /// The single-picture request; with `makeBitmap` also the owned bitmap.
    wxImage decodePicture(double time, bool makeBitmap);
    void beginRequest();
    void endRequest();
    void touch();

    const wxFileName m_file;
    const int m_sizeMode;
    const int m_displayWidth;
    const double m_displayAspectRatio;
    /// "tlm_ffmpeg05.dll", then the decoder's module.
    std::vector<std::string> m_pluginModules;
    std::string m_decoderName;
    peru::P<CMovieDiscHandlerMovieInfo> m_mediaInfo;
    peru::P<CKVRVideoManager> m_manager;

    // guards every member below; taken after the manager's lock
    mutable std::mutex m_lock;
    bool m_open = false;
    double m_targetTime = -1;
    double m_rangeEnd = 0;
    double m_lastTime = -1;
    double m_firstTime = -1;
    bool m_priming = true;
    bool m_endOfStream = false;
    bool m_rangeMode = false;
    bool m_stop = false;
    bool m_logPrinted = false;
    bool m_stepFailed = false;
    /// Pictures offered by the sink in the current request.
    int64_t m_delivered = 0;
    wxImage m_currentImage;
    std::unique_ptr<wxBitmap> m_currentBitmap;
    IBitmapRangeListener* m_rangeListener = nullptr;
    TFrameList m_frames;
    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    kvr_id m_decoderNode = 0;
    kvr_id m_frameRateNode = 0;
    bool m_decoderIsFFmpeg = false;
    int m_graphBuilds = 0;
};

}  // namespace med
