// med/clip_editor/video_editor_panel_editor.cpp: the embedded graphic editor's set-up, its documents and
// the subtitle elements it edits.
#include "med/clip_editor/video_editor_panel_editor.h"

#include <wx/sizer.h>

#include "graphics/components/editor.h"
#include "graphics/components/graphic_control.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/ruler_param.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text.h"
#include "med/clip_editor/video_editor_panel_editor_listener_bridge.h"
#include "med/credits/create_rich_text_buffer_factory.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/xrc_controls.h"

namespace med {

namespace {

// Builds the embedded graphic editor as the panel's canvas and traces the elements shown in it
// back to the subtitle items that own them. The constructor sets up the editor, subscribes to its
// change notices and, given a listener, installs the bridge that the destructor takes out again.
// Selection queries and the change handler both resolve owners through `subtitleOwning`, which
// reads the list from `setSubtitles` and then the panel's items. That list therefore has to match
// the shown document, or edits reach no subtitle.
constexpr int kTextElementType = 3;
/// Style bits the clip editor does without, and the one it adds.
constexpr uint32_t kClearedStyle = 0x18002;
constexpr uint32_t kAddedStyle = 0x20000000;

// Without a document the page falls back to 160 x 90 at the origin, so a caller gets a usable 16:9
// area.
graphics::SRect pageRect(const graphics::components::CView& view) {
    return view.getDocument() ? view.getDocument()->getContentBox()
                              : graphics::SRect(0, 0, 160, 90);
}

}  // namespace

CVideoEditorPanelEditor::CVideoEditorPanelEditor(wxWindow* parent,
                                                 IVideoEditorPanelEditorListenerBridge* listener)
    : CVideoEditorPanel(parent) {
    auto* bitmapPanel = requireControl<wxPanel>(*this, "med.VideoEditPanel", "BitmapPanel");
    m_editor = new graphics::components::CEditor(bitmapPanel, wxID_ANY, wxDefaultPosition,
                                                 wxDefaultSize, 0);
    // The base panel's view pointer is null until this call; the base class reaches the editor
    // only through it.
    setView(m_editor);
    // The slide's texts are shown as the movie shows them over its frame.
    m_editor->setTextHaloOnBlack(true);
    // The application may be absent. The editor then keeps its own text buffer factory and gets no
    // starting image path, and the rest of the set-up still runs.
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    if (app)
        m_editor->setRichTextBufferFactory(peru::newObject<CCreateRichTextBufferFactory>(app).get());
    m_editor->setLocked(false);
    m_editor->getOperationHistory()->setLimit(kHistoryLimit);
    if (app) {
        const wxFileName last = app->getLastDefaultEditorImagePath();
        if (last.IsOk() && !last.GetFullPath().empty()) {
            // Both file name slots start from the same remembered path.
            m_editor->setLastFileName(0, last);
            m_editor->setLastFileName(1, last);
        }
    }
    m_editor->setBackground(graphics::SFill(getSkinTableColour(9), getSkinTableColour(10), 0));
    auto ruler = peru::newObject<graphics::components::CRulerParam>();
    ruler->setThickness(10);
    ruler->setShowLabels(false);
    ruler->setBackgroundColour(getSkinTableColour(23));
    ruler->setForegroundColour(getSkinTableColour(24));
    m_editor->setRulerParam(ruler.get());
    // The cast turns the member pointer into the hub's handler type, so the handler has to keep
    // taking a `CNotifyEvent&`.
    m_editor->getChangedHub()->add(this, static_cast<graphics::components::NotifyHandler>(
                                             &CVideoEditorPanelEditor::onEditorElementsChanged));
    m_editor->clearStyle(kClearedStyle);
    m_editor->setStyle(kAddedStyle);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_editor, 1, wxEXPAND | wxALL, 0);
    // The panel owns the sizer from here on. The explicit layout gives the editor its full size
    // now instead of at the next size event.
    bitmapPanel->SetSizer(sizer);
    bitmapPanel->Layout();

    if (listener) {
        // One bridge object serves as listener and painter, and `m_bridge` keeps it alive for the
        // panel's lifetime. Without a listener neither role is filled.
        m_bridge = peru::newObject<CVideoEditorPanelEditorListenerBridge>(listener);
        m_editor->setListener(m_bridge.get());
        m_editor->setOverlayPainter(m_bridge.get());
    }
}

CVideoEditorPanelEditor::~CVideoEditorPanelEditor() {
    // The editor goes with the panel's children, after the bridge: it must not call it.
    m_editor->setListener(nullptr);
    m_editor->setOverlayPainter(nullptr);
}

peru::P<graphics::CGraphicElement> CVideoEditorPanelEditor::newText() {
    return m_editor->addText(-1.0, -1.0, wxString(), true);
}

peru::P<graphics::CGraphicElement> CVideoEditorPanelEditor::newImage() {
    return m_editor->addImage(-1.0, -1.0, nullptr, true);
}

peru::P<graphics::CGraphicElement> CVideoEditorPanelEditor::newShape() {
    return m_editor->addShape(-1.0, -1.0, 0, nullptr, true);
}

void CVideoEditorPanelEditor::setDocument(graphics::CGraphicContainer* document) {
    CVideoEditorPanel::setDocument(document);
    // Cleared after the base class has switched documents, so undo cannot step back into the
    // previous one.
    m_editor->clearHistory();
}

void CVideoEditorPanelEditor::setBackgroundBitmap(const wxBitmap* bitmap) {
    CVideoEditorPanel::setBackgroundBitmap(bitmap);
    // A null picture only resets the base class's layers; the undo history and the reference
    // container stay as they are.
    if (!bitmap)
        return;
    m_editor->clearHistory();
    peru::P<graphics::components::CGraphicControls> hotspots =
        graphics::components::CGraphicControls::create();
    // The hotspot takes the page rectangle of the document held at this moment, so the document
    // should be set before the picture.
    auto hotspot = peru::newObject<graphics::components::CGraphicHotspot>(pageRect(*m_editor));
    hotspots->add(hotspot.get());
    m_editor->setReferenceContainer(hotspots.get());
}

int CVideoEditorPanelEditor::getSelectionCount() const { return m_editor->getSelectionCount(); }

void CVideoEditorPanelEditor::setSubtitles(std::vector<peru::P<CTrackListBoxSubtitleItem>> subtitles) {
    m_subtitles = std::move(subtitles);
}

CTrackListBoxSubtitleItem* CVideoEditorPanelEditor::subtitleOwning(
    const graphics::CGraphicElement* element) const {
    auto owns = [element](CTrackListBoxSubtitleItem* subtitle) {
        // A null item, or one without a document, owns nothing; this also covers the failed cast
        // in the second loop below.
        return subtitle && subtitle->getDocument() && subtitle->getDocument()->indexOf(element) >= 0;
    };
    for (const peru::P<CTrackListBoxSubtitleItem>& subtitle : m_subtitles)
        if (owns(subtitle.get()))
            return subtitle.get();
    // `getItems` returns a copy of the list, but the raw pointer returned from here stays valid
    // because the panel's own list still holds the item.
    for (const peru::P<CTrackListBoxCommonItem>& item : getItems()) {
        auto* subtitle = dynamic_cast<CTrackListBoxSubtitleItem*>(item.get());
        if (owns(subtitle))
            return subtitle;
    }
    return nullptr;
}

peru::P<CTrackListBoxSubtitleItem> CVideoEditorPanelEditor::getSelectedSubtitleItem(int index) const {
    // The index counts selected elements, not subtitles, so two indexes can give the same item.
    if (index < 0 || index >= m_editor->getSelectionCount())
        return nullptr;
    return subtitleOwning(m_editor->getSelectedAt(index).get());
}

void CVideoEditorPanelEditor::selectElementsOfSubtitle(CTrackListBoxSubtitleItem* subtitle) {
    peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
    if (!document || !subtitle)
        return;
    for (int i = 0; i < document->getCount(); ++i) {
        peru::P<graphics::CGraphicElement> element = document->getElement(i);
        // A subtitle that is neither in the list nor among the panel's items never matches, and
        // the selection then stays unchanged.
        if (subtitleOwning(element.get()) == subtitle) {
            m_editor->addToSelection(element.get(), true);
            return;
        }
    }
}

void CVideoEditorPanelEditor::clearSelection() { m_editor->clearSelection(true); }

int CVideoEditorPanelEditor::refreshSelectedSubtitles() {
    m_editor->forEachSelected([this](graphics::CGraphicElement* element) {
        if (CTrackListBoxSubtitleItem* subtitle = subtitleOwning(element))
            subtitle->markForRedraw();
    });
    // Counts elements, not subtitles: two selected texts of one subtitle plus an unowned image
    // give 3, although only one subtitle is marked.
    return m_editor->getSelectionCount();
}

void CVideoEditorPanelEditor::onEditorElementsChanged(graphics::components::CNotifyEvent&) {
    peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
    if (!document)
        return;
    // The notice is not examined for what changed, so every text element of the document is
    // visited. A subtitle with two texts is refreshed twice.
    for (int i = 0; i < document->getCount(); ++i) {
        peru::P<graphics::CGraphicElement> element = document->getElement(i);
        if (element->getType() != kTextElementType)
            continue;
        if (CTrackListBoxSubtitleItem* subtitle = subtitleOwning(element.get())) {
            subtitle->dropCachedBitmap();
            subtitle->updateText();
        }
    }
}

}  // namespace med
