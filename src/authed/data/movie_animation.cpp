// authed/data/movie_animation.cpp: starting and stopping extractions, the
// hand-over, frame copies and drawing.
#include "authed/data/movie_animation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <wx/app.h>
#include <wx/rawbmp.h>
#include <wx/thread.h>
#include <wx/xml/xml.h>

#include "authed/data/draw_scaled_bitmap.h"
#include "authed/data/error.h"
#include "authed/data/extractor_calls.h"
#include "authed/data/thumbnails.h"
#include "graphics/effect_graphics_context.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/wxutil/xml_attributes.h"

namespace authed::data {

namespace {

/// Frames until an interval is measured, and the default painters' pace.
constexpr int kDefaultDelay = 40;
/// Share of frames the engine may skip for movie files.
constexpr double kMovieFileFrameDrop = 0.5;
/// The engine message the hand-over and `notifyExtractor` post.
constexpr int kMessageKind = 1;
/// Engine context mode of the menu animations.
constexpr int kContextMode = 2;
constexpr int kDefaultMaxWidth = 400;
constexpr int32_t kDefaultScreenType = 1;

/// The engine's B, G, R, X words become the picture's own pixel order, opaque.
static_assert(wxBYTE_ORDER == wxLITTLE_ENDIAN, "pixel words are read little-endian");
constexpr unsigned kRedShift = 8 * wxAlphaPixelFormat::RED;
constexpr unsigned kGreenShift = 8 * wxAlphaPixelFormat::GREEN;
constexpr unsigned kBlueShift = 8 * wxAlphaPixelFormat::BLUE;
constexpr unsigned kAlphaShift = 8 * wxAlphaPixelFormat::ALPHA;

uint32_t convertPixel(uint32_t in) {
    return ((in >> 16 & 0xFFu) << kRedShift) | ((in >> 8 & 0xFFu) << kGreenShift) |
           ((in & 0xFFu) << kBlueShift) | (0xFFu << kAlphaShift);
}

/// Blocks of a fixed count let the compiler use vector registers.
__attribute__((always_inline)) inline void convertRowBody(const unsigned char* __restrict source,
                                                          unsigned char* __restrict target,
                                                          int width) {
    constexpr int kBlock = 16;
    int x = 0;
    for (; x + kBlock <= width; x += kBlock) {
        for (int i = 0; i < kBlock; ++i) {
            uint32_t pixel;
            std::memcpy(&pixel, source + 4 * (x + i), 4);
            pixel = convertPixel(pixel);
            std::memcpy(target + 4 * (x + i), &pixel, 4);
        }
    }
    for (; x < width; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, source + 4 * x, 4);
        pixel = convertPixel(pixel);
        std::memcpy(target + 4 * x, &pixel, 4);
    }
}

void convertRowPlain(const unsigned char* source, unsigned char* target, int width) {
    convertRowBody(source, target, width);
}

// Twice the vector width: the copy then keeps near the speed of memcpy.
__attribute__((target("avx2"))) void convertRowWide(const unsigned char* source,
                                                    unsigned char* target, int width) {
    convertRowBody(source, target, width);
}

/// Chosen by a plain test at the first call rather than by a load-time
/// resolver, which instrumented (sanitizer) builds cannot run.
void convertRow(const unsigned char* source, unsigned char* target, int width) {
    static const bool wide = __builtin_cpu_supports("avx2");
    (wide ? convertRowWide : convertRowPlain)(source, target, width);
}

/// Frees a picture on the main thread: now when called there (or when no
/// toolkit runs), else from the main thread's event loop, since pictures and
/// their shared data are not safe to touch from other threads.
void freeOnMainThread(std::unique_ptr<wxBitmap> picture) {
    if (!picture)
        return;
    if (wxIsMainThread() || !wxTheApp) {
        picture.reset();
        return;
    }
    wxBitmap* handedOn = picture.release();
    wxTheApp->CallAfter([handedOn] { delete handedOn; });
}

/// An effect context over a bare graphics context: an animation is handed no
/// DC, so it draws without mask mode.
class CPlainEffectContext : public graphics::TEffectGraphicsContext {
public:
    explicit CPlainEffectContext(wxGraphicsContext* context)
        : TEffectGraphicsContext(context, nullptr, false) {}
};

/// Ends the extractor's frame access when the copy's scope ends.
class CFrameLock {
public:
    explicit CFrameLock(moviedisc::handler::CEngineExtractor& extractor) : m_extractor(extractor) {}
    ~CFrameLock() { unlockExtractorFrame(m_extractor); }
    CFrameLock(const CFrameLock&) = delete;
    CFrameLock& operator=(const CFrameLock&) = delete;

private:
    moviedisc::handler::CEngineExtractor& m_extractor;
};

}  // namespace

CMovieAnimation::CMovieAnimation()
    : CMovieAnimation(kDefaultMaxWidth, wxBitmap(), false,
                      moviedisc::handler::SAnimationNodeParams(), kDefaultScreenType, nullptr, 0, 0,
                      0.0, 0) {}

CMovieAnimation::CMovieAnimation(int32_t maxWidth, const wxBitmap& poster, bool movieFile,
                                 const moviedisc::handler::SAnimationNodeParams& record,
                                 int32_t screenType,
                                 peru::P<moviedisc::infilexml::CInfile> description,
                                 int32_t frameWidth, int32_t frameHeight, double startTime,
                                 int32_t scaleMode)
    : m_lock(peru::createMutex()), m_frameWidth(frameWidth), m_frameHeight(frameHeight),
      m_startTime(startTime), m_maxWidth(maxWidth), m_poster(new wxBitmap(poster)),
      m_movieFile(movieFile), m_screenType(screenType), m_params(record),
      m_description(std::move(description)), m_scaleMode(scaleMode) {}

CMovieAnimation::~CMovieAnimation() {
    // Threads hold a reference while they may call back, so none runs for
    // this animation now; a held extractor is released here directly.
    m_extractor = nullptr;
    freeOnMainThread(std::move(m_framePicture));
    freeOnMainThread(std::move(m_poster));
}

void CMovieAnimation::rewind() {
    peru::CMutexLocker lock(m_lock);
    m_frameInterval = -1.0;
    dropFramePicture();
}

bool CMovieAnimation::nextFrame() {
    peru::CMutexLocker lock(m_lock);
    if (!m_extractor)
        return false;
    const bool ready = advanceExtractor(*m_extractor);
    if (ready) {
        const double time = getExtractorTimestamp(*m_extractor);
        // A negative step (a restart) leaves the interval unknown; the next frame measures again.
        if (m_lastFrameTime > -1.0 && m_frameInterval < 0.0)
            m_frameInterval = (time - m_lastFrameTime) * 1000.0;
        m_lastFrameTime = time;
        copyFrame();
    }
    return ready;
}

wxBitmap* CMovieAnimation::getFirstFrame() {
    return m_poster && m_poster->IsOk() ? m_poster.get() : nullptr;
}

wxBitmap* CMovieAnimation::getCurrentFrame() {
    peru::CMutexLocker lock(m_lock);
    return m_framePicture.get();
}

void CMovieAnimation::setLoop(bool) {}

bool CMovieAnimation::isLoop() { return false; }

int CMovieAnimation::getDelay() {
    return m_frameInterval < 0.0 ? kDefaultDelay : static_cast<int>(m_frameInterval);
}

void CMovieAnimation::clear() {}

bool CMovieAnimation::isEmpty() { return false; }

int CMovieAnimation::getWidth() {
    peru::CMutexLocker lock(m_lock);
    return m_extractor ? getExtractorWidth(*m_extractor) : -1;
}

int CMovieAnimation::getHeight() {
    peru::CMutexLocker lock(m_lock);
    return m_extractor ? getExtractorHeight(*m_extractor) : -1;
}

void CMovieAnimation::writeXml(wxXmlNode* node, graphics::IResourceOutputStore*) {
    wxutil::setXmlIntAttribute(node, "max-width", m_maxWidth);
}

void CMovieAnimation::readXml(const wxXmlNode* node, graphics::IResourceInputStore*) {
    readIntAttribute(node, "max-width", m_maxWidth);
}

void CMovieAnimation::start() {
    peru::CMutexLocker lock(m_lock);
    m_frameInterval = -1.0;
    peru::P<moviedisc::handler::CEngineContext> context =
        moviedisc::handler::CMovieDiscHandler::getInstance()->createContext(kContextMode);
    if (m_description) {
        for (int32_t i = 0; i < m_description->getInfileCount(); ++i) {
            peru::P<moviedisc::infilexml::CInfile> part = m_description->getInfile(i);
            context->registerInfile(part->getId(), part->getVideoXml());
        }
    }
    context->setMovieFileFlag(m_movieFile);
    // The thread cannot hand over before this returns: the hand-over takes the lock.
    auto* thread = new CAnimationExtractorThread();
    m_runningExtraction = thread;
    if (!thread->startExtraction(std::move(context), m_params, 1, 0, m_startTime,
                                 peru::P<CAnimationExtractorThread::IListener>(this))) {
        // The thread never ran: no hand-over will come, so stay idle.
        m_runningExtraction = nullptr;
        delete thread;
    }
}

bool CMovieAnimation::isRunning() {
    peru::CMutexLocker lock(m_lock);
    return bool(m_extractor);
}

void CMovieAnimation::stop() {
    peru::CMutexLocker lock(m_lock);
    if (m_extractor)
        releaseExtractorInBackground(std::move(m_extractor), peru::P<peru::IBase>(this));
    if (m_runningExtraction) {
        m_runningExtraction->cancel();
        m_runningExtraction = nullptr;
    }
    dropFramePicture();
}

void CMovieAnimation::draw(wxGraphicsContext* context, const graphics::SRect& rect) {
    if (!context)
        return;
    wxBitmap* picture = nullptr;
    {
        peru::CMutexLocker lock(m_lock);
        if (m_extractor)
            picture = m_framePicture.get();
    }
    // Until the first frame is copied the poster stays, rather than an empty picture.
    if (!picture)
        picture = getFirstFrame();
    if (!picture)
        return;
    CPlainEffectContext effect(context);
    drawScaledBitmap(effect, rect, *picture, m_scaleMode);
}

peru::P<graphics::animation::IAnimation> CMovieAnimation::createNew() {
    return peru::newObject<CMovieAnimation>();
}

wxString CMovieAnimation::getTypeName() { return "movie"; }

void CMovieAnimation::onExtractorReady(moviedisc::handler::CEngineExtractor* extractor) {
    peru::P<moviedisc::handler::CEngineExtractor> handed(extractor);
    peru::CMutexLocker lock(m_lock);
    // Only the running extraction hands over. One that `stop` (or a later
    // `start`) has left behind would leave an extractor running in an idle
    // animation: it is closed instead.
    if (!m_runningExtraction || wxThread::This() != m_runningExtraction) {
        releaseExtractorInBackground(std::move(handed), peru::P<peru::IBase>(this));
        return;
    }
    m_runningExtraction = nullptr;
    if (!handed) {
        stop();
        return;
    }
    bool renders = false;
    try {
        if (m_movieFile)
            setExtractorFrameDrop(*handed, kMovieFileFrameDrop);
        peru::P<moviedisc::handler::CEngineMessage> message =
            moviedisc::handler::CMovieDiscHandler::getInstance()->createMessage(kMessageKind);
        if (message)
            postExtractorMessage(*handed, *message);
        playExtractor(*handed);
        // An engine that cannot render the first frame (a missing clip, say)
        // will render none: as if it had given no extractor.
        renders = advanceExtractor(*handed);
        m_frameWidth = getExtractorWidth(*handed);
        m_frameHeight = getExtractorHeight(*handed);
    } catch (...) {
        // The engine refused the hand-over.
        CError dropped = CError::fromCurrentException();
        (void)dropped;
        renders = false;
    }
    if (!renders) {
        releaseExtractorInBackground(std::move(handed), peru::P<peru::IBase>(this));
        stop();
        return;
    }
    // The painting thread makes the picture of the new size at its first copy.
    dropFramePicture();
    if (m_extractor)
        releaseExtractorInBackground(std::move(m_extractor), peru::P<peru::IBase>(this));
    m_extractor = std::move(handed);
}

void CMovieAnimation::notifyExtractor() {
    peru::P<moviedisc::handler::CEngineExtractor> held;
    {
        // Only the reference is read under the lock; the engine call runs without it.
        peru::CMutexLocker lock(m_lock);
        held = m_extractor;
    }
    if (!held)
        return;
    peru::P<moviedisc::handler::CEngineMessage> message =
        moviedisc::handler::CMovieDiscHandler::getInstance()->createMessage(kMessageKind);
    if (message)
        postExtractorMessage(*held, *message);
}

void CMovieAnimation::copyFrame() {
    peru::CMutexLocker lock(m_lock);
    if (!m_extractor)
        return;
    bool copied = false;
    try {
        if (ensureFramePicture()) {
            moviedisc::handler::CEngineExtractor& source = *m_extractor;
            const int width = std::min(getExtractorWidth(source), m_framePicture->GetWidth());
            const int height = std::min(getExtractorHeight(source), m_framePicture->GetHeight());
            void* pixels = nullptr;
            int stride = 0;
            if (lockExtractorFrame(source, pixels, stride) && pixels) {
                CFrameLock frameLock(source);
                copied = copyFrameRows(pixels, stride, width, height);
            }
        }
    } catch (...) {
        // A failed copy ends the animation; there is nobody to tell.
        CError dropped = CError::fromCurrentException();
        (void)dropped;
        copied = false;
    }
    if (!copied)
        stop();
}

bool CMovieAnimation::copyFrameRows(const void* source, int sourceStride, int width, int height) {
    // Never read past a source row, whatever size the engine claims.
    width = std::min(width, std::abs(sourceStride) / 4);
    if (width <= 0 || height <= 0)
        return true;
    wxAlphaPixelData target(*m_framePicture);
    if (!target)
        return false;
    auto* targetRow = reinterpret_cast<unsigned char*>(wxAlphaPixelData::Iterator(target).m_ptr);
    const auto* sourceRow = static_cast<const unsigned char*>(source);
    for (int y = 0; y < height; ++y) {
        convertRow(sourceRow, targetRow, width);
        sourceRow += sourceStride;
        targetRow += target.GetRowStride();
    }
    return true;
}

bool CMovieAnimation::ensureFramePicture() {
    if (m_framePicture)
        return true;
    if (m_frameWidth <= 0 || m_frameHeight <= 0)
        return false;
    m_framePicture = std::make_unique<wxBitmap>(m_frameWidth, m_frameHeight, 32);
    if (!m_framePicture->IsOk()) {
        m_framePicture.reset();
        return false;
    }
    return true;
}

void CMovieAnimation::dropFramePicture() { freeOnMainThread(std::move(m_framePicture)); }

}  // namespace authed::data
