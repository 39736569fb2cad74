// moviedisc/preview/preview_panel.h: the window in which the editor and its dialogs preview a
// movie with synchronised sound. The player (preview_player.h) makes the pictures on its own
// thread; this window draws them, since only the GUI thread may draw.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>
#include <memory>

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "moviedisc/preview/frame_mailbox.h"
#include "moviedisc/preview/i_overlay_painter_listener.h"
#include "moviedisc/preview/i_player_host.h"
#include "moviedisc/preview/i_wx_movie_player_listener.h"
#include "moviedisc/preview/preview_player.h"
#include "peru/i_uri.h"
#include "peru/p.h"

class wxDC;
class wxMouseEvent;
class wxPaintEvent;
class wxSizeEvent;
class wxTimerEvent;

namespace moviedisc::wx::preview {

/// A child window owned by its wx parent; GUI thread only. Each picture of the player thread
/// arrives through a one-slot mailbox and a posted call: the window then draws the border
/// strips of the skin, the picture, the owner's overlay (onPaintOverlay(dc, area, false)),
/// paintOverlay, the buffering text and the caption. While no player thread runs the paint
/// event draws the skin's idle picture. Position reports and the end of a movie reach the
/// owner on the GUI thread. The opening operations raise CwxPreviewError (see CPreviewPlayer);
/// construction raises it (code 4) when the audio system has no output device.
class MOVIEDISC_PREVIEW_EXPORT CwxPreviewPanel : public wxWindow, protected IPlayerHost {
public:
    static constexpr int kIdleTimerId = 19000;

    /// services: a test's clock and device (members left null are the system's); the
    /// presenter is always the window's mailbox.
    explicit CwxPreviewPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                             const SPlayerServices* services = nullptr);
    ~CwxPreviewPanel() override;

    virtual void stopPreview(bool keepThread);
    virtual void setPlayerListener(IWXMoviePlayerListener* listener);
    virtual void setOverlayPainterListener(IOverlayPainterListener* listener);
    virtual void play();
    virtual void pause();
    virtual void stop();
    virtual void seek(double seconds);
    virtual void setVolume(double volume);
    virtual double getVolume();
    virtual void paintCaption(wxDC& dc, const wxRect& area);
    /// Drawn over each picture of the player thread; nothing here.
    virtual void paintOverlay(wxDC& dc, const wxRect& area);
    virtual void onSize(wxSizeEvent& event);
    virtual void onMouseCrossing(wxMouseEvent& event);
    /// The movie ended without loop; nothing here.
    virtual void onPlaybackEnded();

    void setCaption(const wxString& caption) {
        m_caption = caption;
        redrawOverlay();
    }
    /// Composes the picture again with what is drawn over it: stopped or paused, the player
    /// presents a picture only when it changed, so a change of the drawing alone asks here.
    void redrawOverlay() { m_player->requestPresent(); }
    void setAspectRatio(double ratio) { m_aspectRatio = ratio; }
    double getAspectRatio() const { return m_aspectRatio; }
    void setLoop(bool loop) { m_player->setLoop(loop); }
    void setBorder(int border);
    int getBorder() const { return m_border; }
    void setAnalyzerBottomMargin(int margin) { m_player->setAnalyzerBottomMargin(margin); }
    void setFrameDropAllowed(bool allowed) { m_player->setFrameDropAllowed(allowed); }
    bool isStopped() const { return m_player->isStopped(); }
    bool isPaused() const { return m_player->isPaused(); }
    bool isPlaying() const { return m_player->isPlaying(); }

    /// Opens a description (or, without one, the two extractors as they are) and plays it.
    void openMovie(const peru::P<infilexml::CInfile>& description,
                   const peru::P<moviedisc::IAnimationExtractor>& animation,
                   const peru::P<moviedisc::IAudioExtractor>& audio, const wxSize& size,
                   const wxString& folder1, const wxString& folder2, const wxString& folder3,
                   double startTime, bool useBuffering);
    /// Plays a description given as its video and audio texts (render-ahead pictures).
    void showEffectPreview(const wxString& videoText, const wxString& audioText,
                           const wxSize& size, const wxString& folder1, const wxString& folder2,
                           const wxString& folder3, double startTime = 0);
    /// Plays one sound file with the level meter as the picture; folder is not used.
    void previewAudio(const peru::IURI& uri, const wxString& folder, double length);

    /// The inner area: the window less the border on every side, each side at least 1.
    wxRect getInnerArea() const;
    CPreviewPlayer& getPlayerForTesting() { return *m_player; }
    CFrameMailbox& getMailboxForTesting() { return *m_mailbox; }

protected:
    bool onPlayRequested() override;
    bool onPlayerPosition(double currentTime, double duration) override;
    void onPlayerReachedEnd() override;
    peru::P<moviedisc::IAnimationExtractor> makeLevelMeter(double duration, int width,
                                                           int height) override;
    void onPlayerThreadEnded(bool repaint) override;
    void onPlayerThreadStarting() override;
    void runPostedWork() override;

private:
    void onFrameArrived();
    void onPaint(wxPaintEvent& event);
    void onTimer(wxTimerEvent& event);
    void paintBorder(wxDC& dc);
    void paintIdlePicture(wxDC& dc);
    void updateSkinPictures();
    void refreshStaleSkinPictures();

    peru::P<CFrameMailbox> m_mailbox;
    peru::P<CPreviewPlayer> m_player;
    wxSize m_windowSize{1, 1};
    int m_border = 8;
    wxString m_caption;
    double m_aspectRatio = 0.75;
    bool m_mouseInside = false;
    wxTimer m_idleTimer;
    wxBitmap m_bufferingPicture;
    std::unique_ptr<wxBitmap> m_scaledIdle;
    bool m_skinPicturesStale = false;
    std::unique_ptr<wxBitmap> m_scaledBorder;
    wxBitmap m_composed;  // the last picture of the player thread, ready to blit
    std::atomic<IWXMoviePlayerListener*> m_playerListener{nullptr};
    IOverlayPainterListener* m_overlayPainter = nullptr;
};

}  // namespace moviedisc::wx::preview
