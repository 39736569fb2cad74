// moviedisc/preview/preview_panel.cpp: the preview window: drawing, mouse and idle timer, and
// the opening operations handed on to the player.
#include "moviedisc/preview/preview_panel.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "moviedisc/preview/app.h"
#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/preview/system_player_clock.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/media/media_system.h"
#include "peru/system.h"
#include "peru/wxutil/text_bitmaps.h"
#include "peru/wxutil/wx_string.h"

namespace moviedisc::wx::preview {

namespace {

SPlayerServices completedServices(const SPlayerServices* given) {
    SPlayerServices services;
    if (given)
        services = *given;
    if (!services.clock)
        services.clock = peru::newObject<CSystemPlayerClock>();
    if (!services.device)
        services.device = peru::media::getMediaSystem()->newAudioOutDevice();
    if (!services.device)
        throw CwxPreviewError(4, "Could not get audio format (preferred 44100/16/2) for wave device");
    if (!services.handler)
        services.handler = getApp()->getHandler();
    return services;
}

std::string utf8Of(const wxString& text) { return std::string(text.utf8_str()); }

/// The player's pixels (0xAARRGGBB words) as an opaque bitmap.
wxBitmap bitmapOf(const SPlayerFrame& frame) {
    wxImage image(frame.width, frame.height, false);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < frame.pixels.size(); ++i, rgb += 3) {
        const uint32_t pixel = frame.pixels[i];
        rgb[0] = static_cast<unsigned char>(pixel >> 16);
        rgb[1] = static_cast<unsigned char>(pixel >> 8);
        rgb[2] = static_cast<unsigned char>(pixel);
    }
    return wxBitmap(image);
}

/// A bitmap's pixels as the player's words (opaque).
SPlayerFrame frameOf(const wxBitmap& bitmap) {
    SPlayerFrame frame;
    const wxImage image = bitmap.ConvertToImage();
    frame.width = image.GetWidth();
    frame.height = image.GetHeight();
    frame.pixels.resize(size_t(frame.width) * size_t(frame.height));
    const unsigned char* rgb = image.GetData();
    for (uint32_t& pixel : frame.pixels) {
        pixel = 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        rgb += 3;
    }
    return frame;
}

}  // namespace

CwxPreviewPanel::CwxPreviewPanel(wxWindow* parent, wxWindowID id, const SPlayerServices* services)
    : m_idleTimer(this, kIdleTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, wxPanelNameStr);
    SPlayerServices complete = completedServices(services);
    m_mailbox = peru::newObject<CFrameMailbox>([this] { CallAfter(&CwxPreviewPanel::onFrameArrived); });
    complete.presenter = m_mailbox;
    m_player = peru::newObject<CPreviewPlayer>(static_cast<IPlayerHost*>(this), complete);
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(32);
    m_bufferingPicture = wxutil::makeTextBitmap(
        font, 255, getApp()->translate("moviedisc.wx.preview.buffering"));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) { onSize(event); });
    Bind(wxEVT_PAINT, &CwxPreviewPanel::onPaint, this);
    Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) { onMouseCrossing(event); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) { onMouseCrossing(event); });
    Bind(wxEVT_TIMER, &CwxPreviewPanel::onTimer, this, kIdleTimerId);
    updateSkinPictures();
}

CwxPreviewPanel::~CwxPreviewPanel() {
    m_idleTimer.Stop();
    // Ends the player thread (waiting for it) before anything it uses goes.
    m_player = nullptr;
}

void CwxPreviewPanel::stopPreview(bool keepThread) {
    stop();
    if (!keepThread)
        m_player->stopPlayerThread(true);
}

void CwxPreviewPanel::setPlayerListener(IWXMoviePlayerListener* listener) {
    m_playerListener = listener;
}

void CwxPreviewPanel::setOverlayPainterListener(IOverlayPainterListener* listener) {
    m_overlayPainter = listener;
}

void CwxPreviewPanel::play() {
    refreshStaleSkinPictures();
    m_player->play();
}
void CwxPreviewPanel::pause() { m_player->pause(); }
void CwxPreviewPanel::stop() {
    refreshStaleSkinPictures();  // the player's thread starts again on the idle picture
    m_player->stop();
}
void CwxPreviewPanel::seek(double seconds) { m_player->seek(seconds); }
void CwxPreviewPanel::setVolume(double volume) {
    m_player->setVolume(volume);
    redrawOverlay();
}
double CwxPreviewPanel::getVolume() { return m_player->getVolume(); }

void CwxPreviewPanel::setBorder(int border) {
    m_border = std::max(0, border);
    updateSkinPictures();
}

wxRect CwxPreviewPanel::getInnerArea() const {
    return wxRect(m_border, m_border, std::max(1, m_windowSize.GetWidth() - 2 * m_border),
                  std::max(1, m_windowSize.GetHeight() - 2 * m_border));
}

void CwxPreviewPanel::openMovie(const peru::P<infilexml::CInfile>& description,
                                const peru::P<moviedisc::IAnimationExtractor>& animation,
                                const peru::P<moviedisc::IAudioExtractor>& audio,
                                const wxSize& size, const wxString& folder1,
                                const wxString& folder2, const wxString& folder3,
                                double startTime, bool useBuffering) {
    m_idleTimer.Stop();
    SOpenRequest request;
    request.description = description;
    request.animation = animation;
    request.audio = audio;
    request.width = size.GetWidth();
    request.height = size.GetHeight();
    request.folder1 = utf8Of(folder1);
    request.folder2 = utf8Of(folder2);
    request.folder3 = utf8Of(folder3);
    request.startTime = startTime;
    request.useBuffering = useBuffering;
    refreshStaleSkinPictures();
    m_player->openMovie(request);
}

void CwxPreviewPanel::showEffectPreview(const wxString& videoText, const wxString& audioText,
                                        const wxSize& size, const wxString& folder1,
                                        const wxString& folder2, const wxString& folder3,
                                        double startTime) {
    peru::P<infilexml::CInfile> description = infilexml::CInfile::create();
    description->setVideoXml(wxutil::fromWxString(videoText));
    description->setAudioXml(wxutil::fromWxString(audioText));
    openMovie(description, nullptr, nullptr, size, folder1, folder2, folder3, startTime, true);
}

void CwxPreviewPanel::previewAudio(const peru::IURI& uri, const wxString&, double length) {
    const wxString fileName = wxutil::toWxString(uri.getFileName());
    const wxString extension = wxutil::toWxString(uri.getExtension());
    setCaption(fileName.Left(fileName.length() - std::min(fileName.length(), extension.length())));
    m_idleTimer.Stop();
    refreshStaleSkinPictures();
    m_player->previewAudio(uri.toEscapedString(), length);
}

void CwxPreviewPanel::paintCaption(wxDC& dc, const wxRect&) {
    if (m_caption.empty())
        return;
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(m_caption, m_border + 8, m_border + 8);
}

void CwxPreviewPanel::paintOverlay(wxDC&, const wxRect&) {}

void CwxPreviewPanel::onPlaybackEnded() {}

void CwxPreviewPanel::onSize(wxSizeEvent& event) {
    m_windowSize = event.GetSize();
    // A layout pass sends many sizes: the player learns each, the skin
    // pictures are scaled once, for the size that gets painted or played.
    const wxRect inner = getInnerArea();
    m_player->setInnerSize(inner.width, inner.height);
    m_skinPicturesStale = true;
    if (m_player->isAnalyzerMode())
        if (auto* meter =
                dynamic_cast<CAudioAnalyzerAnimationExtractor*>(m_player->getAnimationExtractor().get()))
            meter->resize(getInnerArea().GetSize());
    if (!m_player->hasPlayerThread())
        Refresh(false);
}

void CwxPreviewPanel::onMouseCrossing(wxMouseEvent& event) {
    const bool entering = event.GetEventType() == wxEVT_ENTER_WINDOW;
    redrawOverlay();
    if (m_player->isStopped()) {
        if (entering) {
            refreshStaleSkinPictures();
            m_idleTimer.Stop();
            m_player->startPlayerThread();
        } else {
            m_idleTimer.Start(2000);
        }
    }
    m_mouseInside = entering;
}

void CwxPreviewPanel::onTimer(wxTimerEvent&) {
    m_idleTimer.Stop();
    m_player->stopPlayerThread(true);
}

void CwxPreviewPanel::refreshStaleSkinPictures() {
    if (m_skinPicturesStale)
        updateSkinPictures();
}

void CwxPreviewPanel::updateSkinPictures() {
    m_skinPicturesStale = false;
    const wxRect inner = getInnerArea();
    m_player->setInnerSize(inner.width, inner.height);
    CSkinManager& skin = *getSkinManager();
    if (!m_scaledIdle || m_scaledIdle->GetSize() != inner.GetSize()) {
        wxBitmap* background = skin.getBitmap("background.png");
        m_scaledIdle.reset(scaleToCover(background ? *background : wxNullBitmap, inner.GetSize()));
        m_player->setIdlePicture(frameOf(*m_scaledIdle));
    }
    // Without a border the picture is never drawn.
    if (m_border <= 0)
        m_scaledBorder.reset();
    else if (!m_scaledBorder || m_scaledBorder->GetSize() != m_windowSize) {
        wxBitmap* border = skin.getBitmap("borderbackground.png");
        m_scaledBorder.reset(scaleToCover(border ? *border : wxNullBitmap, m_windowSize));
    }
}

void CwxPreviewPanel::paintBorder(wxDC& dc) {
    if (m_border <= 0 || !m_scaledBorder)
        return;
    wxMemoryDC source(*m_scaledBorder);
    const int width = m_windowSize.GetWidth(), height = m_windowSize.GetHeight();
    dc.Blit(0, 0, m_border, height, &source, 0, 0);
    dc.Blit(0, 0, width, m_border, &source, 0, 0);
    dc.Blit(width - m_border, 0, m_border, height, &source, width - m_border, 0);
    dc.Blit(0, height - m_border, width, m_border, &source, 0, height - m_border);
}

void CwxPreviewPanel::paintIdlePicture(wxDC& dc) {
    if (m_scaledIdle)
        dc.DrawBitmap(*m_scaledIdle, m_border, m_border);
}

void CwxPreviewPanel::onPaint(wxPaintEvent&) {
    refreshStaleSkinPictures();
    wxAutoBufferedPaintDC dc(this);
    paintBorder(dc);
    if (m_player->hasPlayerThread() && m_composed.IsOk()) {
        dc.DrawBitmap(m_composed, m_border, m_border);
        return;
    }
    paintIdlePicture(dc);
    const wxRect inner = getInnerArea();
    wxDCClipper clip(dc, inner);
    if (m_overlayPainter)
        m_overlayPainter->onPaintOverlay(dc, inner, true);
    paintCaption(dc, inner);
}

void CwxPreviewPanel::onFrameArrived() {
    std::optional<SPlayerFrame> frame = m_mailbox->take();
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return;
    wxBitmap picture = bitmapOf(*frame);
    {
        wxMemoryDC dc(picture);
        const wxRect area(0, 0, frame->width, frame->height);
        if (m_overlayPainter)
            m_overlayPainter->onPaintOverlay(dc, area, false);
        paintOverlay(dc, area);
        if (frame->buffering && m_bufferingPicture.IsOk())
            dc.DrawBitmap(m_bufferingPicture, (area.width - m_bufferingPicture.GetWidth()) / 2,
                          (area.height - m_bufferingPicture.GetHeight()) / 2, true);
        if (!m_caption.empty()) {
            dc.SetFont(*wxNORMAL_FONT);
            dc.SetTextForeground(*wxWHITE);
            dc.DrawText(m_caption, 8, 8);
        }
    }
    m_composed = picture;
    Refresh(false);
}

bool CwxPreviewPanel::onPlayRequested() {
    IWXMoviePlayerListener* listener = m_playerListener;
    if (!listener)
        return false;
    listener->onPlayRequested(this);
    return true;
}

bool CwxPreviewPanel::onPlayerPosition(double currentTime, double duration) {
    if (!m_playerListener)
        return false;
    CallAfter([this, currentTime, duration] {
        if (IWXMoviePlayerListener* listener = m_playerListener)
            listener->onPlayerPosition(this, currentTime, duration);
    });
    return true;
}

void CwxPreviewPanel::onPlayerReachedEnd() {
    // The player has stopped itself; `stop` then only stops the device, and a subclass
    // brings its controls into the stopped state there. A play that came first keeps them.
    CallAfter([this] {
        if (isStopped())
            stop();
        onPlaybackEnded();
    });
}

peru::P<moviedisc::IAnimationExtractor> CwxPreviewPanel::makeLevelMeter(double duration, int width,
                                                                       int height) {
    return peru::newObject<CAudioAnalyzerAnimationExtractor>(duration, width, height);
}

void CwxPreviewPanel::onPlayerThreadEnded(bool repaint) {
    m_composed = wxNullBitmap;
    if (repaint)
        Refresh(true);
}

void CwxPreviewPanel::onPlayerThreadStarting() { m_idleTimer.Stop(); }

void CwxPreviewPanel::runPostedWork() { peru::getSystem()->doWork(); }

}  // namespace moviedisc::wx::preview
