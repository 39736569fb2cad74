// authed/data/movie_animation.h: the animation of a disc-menu movie image: the
// movie engine renders the movie's description into frames that the painting
// thread copies and draws; the movie's poster stands in while no frames come.
// The background threads are in animation_extractor_thread.h.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/bitmap.h>

#include "authed/data/animation_extractor_thread.h"
#include "authed/data/owned_animation_params.h"
#include "authed_data_export.h"
#include "graphics/animation/i_animation.h"
#include "moviedisc/handler/engine_objects.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"

namespace authed::data {

/// Reference counted (`peru::newObject`); every view shares the one count.
///
/// Idle after construction: `draw` shows the poster. `start` runs an
/// extraction on a detached thread; its hand-over of an extractor makes the
/// animation running (`isRunning`), and `nextFrame` then copies the engine's
/// frames into the frame picture that `draw` shows. A hand-over of null, a
/// failed copy and `stop` make it idle again; an extractor held then is
/// closed on a release thread. A hand-over that comes after `stop` (or from
/// an extraction a later `start` replaced) goes to a release thread too.
///
/// Threads: the painting (main) thread calls everything but
/// `onExtractorReady`, which extraction threads call. The lock guards the
/// extractor, the frame size, the frame picture and the running extraction;
/// it is re-entrant because a failed copy stops while holding it. Pictures
/// are made and freed only on the main thread: the hand-over records the
/// extractor and its size, the first copy makes the picture, and pictures
/// dropped on another thread (a stop from a failed extraction, the last
/// reference going on a background thread) are freed by the main thread's
/// event loop. Every thread holds a reference to the animation, so no
/// extractor outlives it.
///
/// Raises from `start` the engine binding's errors (no engine, no context);
/// everything the engine raises on the background threads is dropped.
class AUTHED_DATA_EXPORT CMovieAnimation : public peru::CObject,
                                           public virtual graphics::animation::IAnimation,
                                           public virtual CAnimationExtractorThread::IListener {
public:
    /// maxWidth 400, no poster, not a movie file, an all-zero record, screen
    /// type 1, no description, frame size 0 by 0, start time 0, scale mode 0.
    CMovieAnimation();
    /// `poster` and `record` (with the texts it points at) are copied;
    /// `startTime` in seconds (a chapter's time, or 0); `frameWidth` and
    /// `frameHeight` are the movie's size until an extractor tells its own.
    CMovieAnimation(int32_t maxWidth, const wxBitmap& poster, bool movieFile,
                    const moviedisc::handler::SAnimationNodeParams& record, int32_t screenType,
                    peru::P<moviedisc::infilexml::CInfile> description, int32_t frameWidth,
                    int32_t frameHeight, double startTime, int32_t scaleMode);
    ~CMovieAnimation() override;

    // IAnimation.
    /// Forgets the measured interval and frees the frame picture; the next
    /// copy makes a new one.
    void rewind() override;
    /// Advances the held extractor and copies a ready frame; false without
    /// an extractor or when no new frame is ready.
    bool nextFrame() override;
    /// The poster; null when it is empty.
    wxBitmap* getFirstFrame() override;
    /// The frame picture; null before the first copy and when idle.
    wxBitmap* getCurrentFrame() override;
    void setLoop(bool loop) override;
    /// Always false.
    bool isLoop() override;
    /// 40 until an interval has been measured, then the interval (ms, truncated).
    int getDelay() override;
    void clear() override;
    bool isEmpty() override;
    /// The held extractor's frame size; -1 without one.
    int getWidth() override;
    int getHeight() override;
    /// Integer attribute "max-width".
    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    /// "max-width" when present and a whole number; the rest is kept.
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;
    /// Registers the description with a new engine context and starts an
    /// extraction. Raises the engine binding's errors.
    void start() override;
    /// True while an extractor is held (not while the extraction runs).
    bool isRunning() override;
    /// Idle again: the extractor to a release thread, the running extraction
    /// cancelled, the frame picture freed. Any thread.
    void stop() override;
    /// The frame picture while running and one has been copied, else the
    /// poster, fitted by the scale mode (without the effect DC's mask mode,
    /// which does not reach an animation).
    void draw(wxGraphicsContext* context, const graphics::SRect& rect) override;
    /// A new animation by the default constructor: nothing is copied.
    peru::P<graphics::animation::IAnimation> createNew() override;
    /// "movie".
    wxString getTypeName() override;

    // CAnimationExtractorThread::IListener, on the extraction thread.
    void onExtractorReady(moviedisc::handler::CEngineExtractor* extractor) override;

    /// Posts an engine message of kind 1 to the held extractor, without the lock.
    virtual void notifyExtractor();

    /// Copies the held extractor's current frame into the frame picture,
    /// making the picture first when there is none; at most the picture's
    /// width and height are copied. A failure stops the animation. Main thread.
    void copyFrame();

    int32_t getMaxWidth() const { return m_maxWidth; }
    int32_t getScreenType() const { return m_screenType; }
    int32_t getScaleMode() const { return m_scaleMode; }
    double getStartTime() const { return m_startTime; }
    bool isMovieFile() const { return m_movieFile; }
    /// The copy handed to the engine at each start; its texts are the animation's own.
    const moviedisc::handler::SAnimationNodeParams& getRecord() const { return m_params.get(); }

private:
    /// Frees the frame picture now on the main thread, else through its event loop.
    void dropFramePicture();
    /// Makes the frame picture when there is none; false when the frame size allows none.
    bool ensureFramePicture();
    /// False when the picture's pixels cannot be reached.
    bool copyFrameRows(const void* source, int sourceStride, int width, int height);

    peru::P<peru::IMutex> m_lock;
    peru::P<moviedisc::handler::CEngineExtractor> m_extractor;  // guarded by m_lock
    CAnimationExtractorThread* m_runningExtraction = nullptr;   // guarded by m_lock; not owned
    std::unique_ptr<wxBitmap> m_framePicture;                   // guarded by m_lock
    int32_t m_frameWidth;                                       // guarded by m_lock
    int32_t m_frameHeight;                                      // guarded by m_lock
    double m_frameInterval = -1.0;  // ms between frames as measured; -1 until measured
    double m_lastFrameTime = -1.0;  // s, the last frame copied; -1 before the first
    double m_startTime;
    int32_t m_maxWidth;
    std::unique_ptr<wxBitmap> m_poster;  // held by pointer so another thread can hand it on
    bool m_movieFile;
    int32_t m_screenType;
    COwnedAnimationParams m_params;
    peru::P<moviedisc::infilexml::CInfile> m_description;
    int32_t m_scaleMode;
};

}  // namespace authed::data
