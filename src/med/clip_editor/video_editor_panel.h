// med/clip_editor/video_editor_panel.h: the clip editor's base panel above the timeline: the picture of
// the items under the current time, the overlay control layer and the scene-cut search with
// its progress pictures. The embedded graphic editor comes with video_editor_panel_editor.h.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/thread.h>
#include <wx/timer.h>

#include "med/clip_editor/cut_finder_thread.h"
#include "med/clip_editor/found_cut_event.h"
#include "med/clip_editor/i_video_cut_detector_finish_listener.h"
#include "med/clip_editor/i_video_cut_detector_progress_listener.h"
#include "med/clip_editor/video_cut_detector.h"
#include "med/stills/timeline_picture_render.h"
#include "med/timeline_items/track_list_box_common_item.h"
#include "peru/i_signal.h"
#include "peru/p.h"
#include "med_export.h"

namespace graphics {
class CGraphicContainer;
class CGraphicElement;
}  // namespace graphics

namespace graphics::components {
class CGraphicScreenControls;
class CView;
}  // namespace graphics::components

namespace med {

/// A wx window owned by its parent, made from the layout "med.VideoEditPanel" (raises
/// `CError` kMissingResource without it). GUI thread, except the progress operation, which
/// the search thread calls. Holds the items by strong reference; the listener and the
/// transition icon are not owned. At most one search runs; the panel's destruction aborts it
/// and waits until the thread has ended.
class MED_EXPORT CVideoEditorPanel : public wxPanel,
                                     public IVideoCutDetectorProgressListener,
                                     public IVideoCutDetectorFinishListener {
public:
    using CCutFinderThread = med::CCutFinderThread;
    using CFoundCutEvent = med::CFoundCutEvent;
    using TItems = std::vector<peru::P<CTrackListBoxCommonItem>>;
    using TRenderer = std::function<std::unique_ptr<wxBitmap>(const STimelinePictureRequest&)>;

    static constexpr int kProgressTimerId = 6328;
    /// Milliseconds between two progress pictures.
    static constexpr int kProgressInterval = 200;
    /// Element control id of the overlay layer.
    static constexpr int kOverlayLayerId = 99;

    explicit CVideoEditorPanel(wxWindow* parent);
    ~CVideoEditorPanel() override;

    /// Not owned; null for none.
    virtual void setTransitionIcon(const wxBitmap* bitmap) { m_transitionIcon = bitmap; }
    /// The new element of the editor's insert commands; null here.
    virtual peru::P<graphics::CGraphicElement> newText();
    virtual peru::P<graphics::CGraphicElement> newImage();
    virtual peru::P<graphics::CGraphicElement> newShape();
    /// Shows the document (an empty one for null) over the preview rectangle.
    virtual void setDocument(graphics::CGraphicContainer* document);
    /// Shows the picture under the overlay layer; null only resets the layers.
    virtual void setBackgroundBitmap(const wxBitmap* bitmap);
    virtual void refreshView() { render(); }
    /// Adds the panel's overlay buttons to the layer; called once, on the first picture.
    virtual void createOverlayControls(graphics::components::CGraphicScreenControls* layer) {}
    /// Shows the items at the current time; without items an empty document.
    virtual void render();

    double getCurrentTime() const { return m_currentTime; }
    /// Drops a pending progress picture and its timer; a negative time shows 0.
    void setCurrentTime(double time);
    void setItems(const TItems& items) { m_items = items; }
    TItems getItems() const { return m_items; }
    void setBackgroundEnabled(bool enabled) { m_backgroundEnabled = enabled; }
    void setCastShadows(bool on) { m_castShadows = on; }
    void setBackgroundColour(bool automatic, const wxColour& colour);
    /// Not owned; null for none.
    void setCutFinishListener(IVideoCutDetectorFinishListener* listener) {
        m_cutFinishListener = listener;
    }
    graphics::components::CView* getEditorWindow() const { return m_view; }

    /// A search from the current time in the last item, when it is a video clip.
    void searchNextCut() { startCutSearch(true); }
    void searchPreviousCut() { startCutSearch(false); }
    /// Drops a pending progress picture and asks a running search to stop; true when one ran.
    bool cancelWork();
    bool isSearchRunning() const { return m_searchRunning->wait(0); }

    /// Search thread: keeps a copy of the picture for the next timer tick.
    void onCutSearchProgress(CVideoCutDetector& detector, double time,
                             const wxImage& image) override;
    void onCutFound(double time) override;

    /// Replaces how pictures are rendered (the timeline's renderer by default).
    void setRenderer(TRenderer renderer) { m_renderer = std::move(renderer); }
    /// Replaces how a search opens its videos (the application's engine by default).
    void setVideoOpener(CVideoCutDetector::TVideoOpener opener) { m_videoOpener = std::move(opener); }
    bool hasPendingProgressPicture() const;
    int getProgressPicturesShownForTesting() const { return m_progressPicturesShown; }
    bool isProgressTimerRunning() const { return m_progressTimer.IsRunning(); }

protected:
    /// The canvas that shows everything; set once by the subclass that makes it.
    void setView(graphics::components::CView* view) { m_view = view; }
    void startCutSearch(bool forward);

private:
    void onFoundCut(CFoundCutEvent& event);
    void onProgressTimer(wxTimerEvent& event);
    /// Drops the pending picture under the lock.
    void dropPendingPicture();

    TItems m_items;
    wxColour m_backgroundColour = *wxBLACK;
    // guards m_pendingImage; the search thread takes it only for the hand-over
    mutable wxCriticalSection m_lock;
    double m_currentTime = 0;
    const wxBitmap* m_transitionIcon = nullptr;
    IVideoCutDetectorFinishListener* m_cutFinishListener = nullptr;
    peru::P<peru::ISignal> m_searchRunning;
    peru::P<peru::ISignal> m_searchAbort;
    bool m_castShadows = false;
    bool m_backgroundEnabled = false;
    bool m_automaticColour = true;
    graphics::components::CView* m_view = nullptr;
    /// A deep copy made on the search thread; becomes a bitmap on the GUI thread only.
    wxImage m_pendingImage;  // guarded by m_lock
    wxTimer m_progressTimer;
    peru::P<graphics::components::CGraphicScreenControls> m_overlayControls;
    TRenderer m_renderer;
    CVideoCutDetector::TVideoOpener m_videoOpener;
    int m_progressPicturesShown = 0;
};

}  // namespace med
