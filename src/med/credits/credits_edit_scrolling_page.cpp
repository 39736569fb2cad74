// med/credits/credits_edit_scrolling_page.cpp: the credits editing page for
// scrolling credits.
#include "med/credits/credits_edit_scrolling_page.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "graphics/components/editor.h"
#include "graphics/components/fade_transition_controller.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/image_painter.h"
#include "graphics/paint_context.h"
#include "med/core/localize.h"
#include "med/credits/credits_edit_layout.h"
#include "med/credits/credits_text_colour.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/dialogs/editor_painter.h"
#include "med/dialogs/new_element_buttons.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/picture_thumbnail.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

using CScrollingPage = CCreditsWizard::CEditScrollingPage;

constexpr int kEditorFirstColour = 9;
constexpr int kEditorSecondColour = 10;
constexpr int kBandColour = 0;
constexpr int kSliceMarginsEntry = 0;
constexpr int kOverlayMarginsEntry = 1;
constexpr int kScreenButtonsLayer = 99;
// onEditorPaint tells its two painters apart by these numbers: anything below `kOverlayPainterId`
// paints the background, the rest the overlay.
constexpr int kBackgroundPainterId = -1;
constexpr int kOverlayPainterId = 1;
// The frame sits this far left of the window's centre, clear of the scroll bar.
constexpr int kFrameShift = 8;
// Rows of a band that stay fully opaque at its far end.
constexpr int kOpaqueRows = 30;
// How long the view must rest before the movie's picture is fetched again.
constexpr int kTimerDelayMs = 500;
// Extra distance in pixels between a template button's lower edge and its menu.
constexpr int kMenuDrop = 16;
const char* const kOverlayPicture = "creditsoverlay.png";

/// A band `width` x `height` in `colour` whose alpha runs from `far` at the
/// window's edge (the first rows when `fromTop`) to `near` at the frame.
wxBitmap makeBand(int width, int height, const wxColour& colour, bool fromTop) {
    // At least one pixel each way, so that a zero size still gives a valid image.
    wxImage band(std::max(width, 1), std::max(height, 1));
    band.SetRGB(wxRect(band.GetSize()), colour.Red(), colour.Green(), colour.Blue());
    band.InitAlpha();
    const int rows = band.GetHeight();
    for (int row = 0; row < rows; ++row) {
        // Distance in rows from the window's edge.
        const int fromEdge = fromTop ? row : rows - 1 - row;
        double alpha = 255;
        // Beyond the opaque rows alpha falls evenly from 255 to 100. In a band of 131 rows, row 80
        // from the edge gets 255 - 50 / 100 * 155 = 177.5, stored as 177. The test on `rows` keeps
        // the divisor above zero; a band of up to 31 rows stays opaque throughout.
        if (fromEdge >= kOpaqueRows && rows > kOpaqueRows + 1)
            alpha = 255 + double(fromEdge - kOpaqueRows) / (rows - 1 - kOpaqueRows) * (100 - 255);
        const auto value = static_cast<unsigned char>(std::clamp(alpha, 0.0, 255.0));
        for (int x = 0; x < band.GetWidth(); ++x)
            band.SetAlpha(x, row, value);
    }
    return wxBitmap(band);
}

// The size is held at one pixel or more because an image cannot be scaled to nothing. High quality
// scaling takes time, which is why paintBackground keeps the result instead of scaling on each
// paint.
wxBitmap scaledTo(const wxBitmap& bitmap, const wxSize& size) {
    return wxBitmap(bitmap.ConvertToImage().Scale(std::max(size.x, 1), std::max(size.y, 1),
                                                  wxIMAGE_QUALITY_HIGH));
}

}  // namespace

// Takes the application and the skin manager from their global accessors and dereferences both, so
// they have to exist by now.
CScrollingPage::CEditScrollingPage(common::dialog::wx::CWizard* wizard,
                          ICreditsWizardImagePreviewListener* preview)
    : CEditScrollingPage(
          wizard, preview, *getMovieEditorApp(), *getSkinManager(),
          wxFileName(getMovieEditorApp()->getSkinFolder().GetPath(), "creditsmodules.xml")) {}

// Builds the editor and its layers first, then the template list, then the bindings that refer to
// both. The closing relayout needs the editor's document and the spacer inside it, so it stays at
// the end.
CScrollingPage::CEditScrollingPage(common::dialog::wx::CWizard* wizard,
                          ICreditsWizardImagePreviewListener* preview, CMovieEditorApp& app,
                          CSkinManager& skins, const wxFileName& catalogue)
    : CXrcHelpWizardPage(wizard, "med.CCreditsWizard.EditScrolling",
                         "med_CCreditsWizard_CEditScrollingPage"),
      m_preview(preview),
      m_skins(skins),
      m_aspect(app.getAspectRatioValue()),
      m_timer(this, kTimerId) {
    loadCreditsPagePanel(*this, skins,
                         {"med.CCreditsWizard.EditScrolling.firsttitle", "Edit credits page",
                          "med.CCreditsWizard.EditScrolling.seconddtitle",
                          "Please edit your credits pages. This page will be scrolled from top "
                          "to bottom during playback.",
                          "32x32_creditswizard_editscrolling.png"});
    // A skin without the frame picture shows the page without the frame.
    if (skins.getResourcePath(kOverlayPicture).FileExists())
        m_overlay = skins.getBitmap(kOverlayPicture);
    m_duration = creditsControl<wxTextCtrl>(*this, "DurationTextField");
    SetMinSize(wxSize(1000, 790));

    auto* editorPanel = creditsControl<wxPanel>(*this, "EditorPanel");
    // Owned by `editorPanel` as its child window, so the pointer is never deleted here.
    m_editor = new graphics::components::CEditor(editorPanel, wxID_ANY);
    m_editor->setBackground(graphics::SFill(skins.getColour(kEditorFirstColour),
                                            skins.getColour(kEditorSecondColour), 1));
    m_editor->setScrollbars(2);
    m_colours = std::make_unique<CCreditsPageColours>(*m_editor, app);
    m_editor->getChangedHub()->add(
        this, static_cast<graphics::components::NotifyHandler>(&CScrollingPage::onEditorChanged));
    m_editor->getViewHub()->add(
        this, static_cast<graphics::components::NotifyHandler>(&CScrollingPage::onViewChanged));
    peru::newObject<CEditorPainter>(this, kBackgroundPainterId)->addTo(*m_editor, -1);
    peru::newObject<CEditorPainter>(this, kOverlayPainterId)->addTo(*m_editor, 1);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    m_editor->setDocument(document.get());
    m_editor->updateAccelerators();
    m_editor->setWheelZoom(false);
    addToCreditsPanel(m_editor, editorPanel);
    addScreenButtons();
    // The spacer is part of the document so that the area to scroll through includes the margins
    // around the text. It is no content, however: the layout functions are given it as the element
    // to pass over, and writeToResult keeps it out of the result.
    graphics::CGraphicDummy::create(m_spacer);
    document->add(m_spacer.get());

    auto* templatePanel = creditsControl<wxPanel>(*this, "TemplatePanel");
    m_templates = new CCreditsWizardEditModulesList(
        templatePanel, kTemplateListId, ct_scrolling, catalogue, m_aspect);
    m_templates->SetMinSize(wxSize(195, -1));
    addToCreditsPanel(m_templates, templatePanel);

    m_templates->setDropTarget(m_editor, [this](int row, const wxPoint& point) {
        dropTemplate(row, point);
    });
    // An activated row carries no drop position, so the template goes to the bottom.
    Bind(wxEVT_LIST_ITEM_ACTIVATED,
         [this](wxListEvent& event) { addTemplate(int(event.GetIndex()), false); },
         kTemplateListId);
    Bind(wxEVT_TIMER, &CScrollingPage::onTimer, this, kTimerId);
    // A menu id is the base plus the template's row, so subtracting the base gives the row back.
    // Both ranges span `kMenuIdsPerBase` ids, the same limit that makeTemplateMenu keeps to.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        addTemplate(event.GetId() - kOnTopMenuBase, true);
    }, kOnTopMenuBase, kOnTopMenuBase + kMenuIdsPerBase - 1);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        addTemplate(event.GetId() - kAtBottomMenuBase, false);
    }, kAtBottomMenuBase, kAtBottomMenuBase + kMenuIdsPerBase - 1);
    Bind(wxEVT_BUTTON, &CScrollingPage::onTemplateButton, this, kAddOnTopButtonId);
    Bind(wxEVT_BUTTON, &CScrollingPage::onTemplateButton, this, kAddAtBottomButtonId);
    bindNewElementCommands(*this, *m_editor);
    Layout();
    // The empty page shows its frame at the top, at the window's scale.
    relayout(true, true);
}

CScrollingPage::~CEditScrollingPage() {
    // The timer and both hubs refer to this page, so all three are released before its members go.
    m_timer.Stop();
    // The editor is a child window and still here; someone may hold its hubs.
    m_editor->getChangedHub()->remove(this);
    m_editor->getViewHub()->remove(this);
}

void CScrollingPage::addScreenButtons() {
    peru::P<graphics::components::CGraphicScreenControls> buttons =
        graphics::components::CGraphicScreenControls::create();
    // Centred across the editor, one under its top edge and one over its bottom edge.
    const auto addButton = [&](int id, const char* key, const char* label, int side) {
        auto button = peru::newObject<graphics::components::CGraphicScreenButton>(this, id, 0);
        button->setLabel(localizeToWx(key, label));
        button->fitSize(m_editor, 0, 0);
        const double height = button->getSize().y;
        // `side` is 1 for the button at the top edge and -1 for the one at the bottom; it picks
        // the anchor here and the direction of the offset below.
        button->setAnchor(side > 0 ? graphics::components::kAnchorCentreX
                                   : graphics::components::kAnchorCentreX |
                                         graphics::components::kAnchorBottom);
        // The offset places the button's centre: a height of 20 gives 14 or -14, which leaves 4
        // between the button and the edge it is anchored to.
        button->setCenter(graphics::SPoint(0, side * (height / 2 + 4)));
        buttons->add(button.get());
        return button;
    };
    // Both buttons are kept as members because onTemplateButton asks the editor for their position
    // and size when it opens a menu.
    m_onTopButton = addButton(kAddOnTopButtonId, "med.CCreditsWizard.CEditScrollingPage.additemtop",
                              "Add template on top", 1);
    m_atBottomButton =
        addButton(kAddAtBottomButtonId, "med.CCreditsWizard.CEditScrollingPage.additembottom",
                  "Add template on bottom", -1);
    buildNewElementButtons(m_editor, this, *buttons, m_skins);
    m_editor->addElementControl(kScreenButtonsLayer, buttons.get(), false);
}

int CScrollingPage::durationField() const { return parseCreditsDuration(m_duration->GetValue()); }

void CScrollingPage::writeToResult(CCreditsWizardResult& result) {
    if (result.getType() == ct_scrolling) {
        peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
        result.clearDocuments();
        if (auto* edited = dynamic_cast<graphics::CGraphicDocument*>(document.get())) {
            // The spacer is taken out only while the document is cloned. Left in, it would come
            // back as ordinary content when the result is read again, and its height would count
            // towards the content bottom. It has to return afterwards, as relayout goes on placing
            // it.
            edited->removeElement(m_spacer.get());
            result.addDocument(edited->clone());
            edited->add(m_spacer.get());
        }
        // The typed duration is written even if the editor's document could not be cloned.
        result.setDuration(durationField());
    }
    // Done for every type of result, since the direction is chosen apart from the documents.
    // Credits running from top to bottom turn the editor's vertical direction round; the setter is
    // called only on a change.
    const bool bottomAnchored = result.getDirection() == cd_topToBottom;
    if (m_editor->isInvertedVertical() != bottomAnchored)
        m_editor->setInvertedVertical(bottomAnchored);
}

void CScrollingPage::readFromResult(const CCreditsWizardResult& result) {
    // The explanation names the direction chosen on the type page.
    if (auto* explanation = dynamic_cast<wxStaticText*>(FindWindow(XRCID("SecondTextLabel")))) {
        const wxString text =
            result.getDirection() == cd_topToBottom
                ? localizeToWx("med.CCreditsWizard.EditScrolling.seconddtitle",
                               "Please edit your credits pages. This page will be scrolled from "
                               "top to bottom during playback.")
                : localizeToWx("med.CCreditsWizard.EditScrolling.seconddtitle.bottomtotop",
                               "Please edit your credits pages. This page will be scrolled from "
                               "bottom to top during playback.");
        // An equal text is not set again, which spares the label a needless redraw.
        if (explanation->GetLabel() != text)
            explanation->SetLabel(text);
    }
    // Up to here the page only explains itself. For other types the duration, `m_result` and the
    // document stay as they were.
    if (result.getType() != ct_scrolling)
        return;
    m_duration->ChangeValue(formatCreditsDuration(result.getDuration()));
    CCreditsWizardResult::clone(m_result, result);
    // Asked before the document is replaced, but acted on only after it, so that the fitting below
    // reaches the texts that will be on display.
    const bool newGround = m_colours->follow(result, m_aspect, m_skins);
    if (result.getDocumentCount() > 0) {
        // The editor works on a clone, so edits do not reach the result's document until
        // writeToResult is called. Only the first document is used, because scrolling credits are
        // one long page.
        peru::P<graphics::CGraphicDocument> document = result.getDocument(0)->clone();
        // The same spacer object goes into each new document, before relayout measures and places
        // it through `m_spacer`.
        document->add(m_spacer.get());
        m_editor->setDocument(document.get());
        // Lets the next paint fetch the movie's picture without waiting for the timer, unless a
        // view change sets the flag again.
        m_scrolling = false;
        // The view opens at the end of the content.
        relayout(true, false);
    }
    // Texts laid before another background was chosen would vanish on it.
    if (newGround)
        if (peru::P<graphics::CGraphicContainer> document = m_editor->getDocument())
            m_colours->fit(*document);
    // The kept picture may show the previous result's background; the next paint makes a new one.
    m_background.reset();
}

void CScrollingPage::hideDurationControls() {
    hideCreditsDurationControls(*this);
}

// Puts the page in order after a change of content, view or window height. The order counts: the
// bottom is measured after packing, and the margin is worked out after the view was set, because
// it depends on the view's scale. With `moveView` false the user's place in the document is kept.
void CScrollingPage::relayout(bool moveView, bool viewAtTop) {
    peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
    if (!document)
        return;
    packCreditsContent(*document, m_spacer.get());
    const double bottom = creditsContentBottom(*document, m_spacer.get());
    // The shown part of the document, in its units; the view scales it to
    // the window.
    if (moveView)
        m_editor->setViewArea(
            viewAtTop ? graphics::SRect(-20, 0, 140, 50)
                      : graphics::SRect(-20, std::max(0.0, bottom - 50), 140, 50));
    // The margin lets the first and the last line scroll into the middle of
    // the frame: half the window beyond the frame, in document units.
    const graphics::SMatrix transform = m_editor->getTransform();
    // Pixels per document unit down the page. Without a positive scale the margin stays 0 and the
    // division is avoided.
    const double unit = transform.transformPoint2(graphics::SPoint(0, 1)).y;
    double margin = 0;
    if (unit > 0) {
        const int frame = int(transform.transformPoint2(graphics::SPoint(0, 100 / m_aspect)).y);
        const int height = m_editor->GetClientSize().y;
        // A window of 600 pixels with a frame of 400 and 8 pixels to the unit gives (400 + 100) /
        // 8 = 62.5 units, so the spacer ends up 125 units higher than the content.
        margin = int(frame + (height - frame) / 2) / unit;
    }
    placeCreditsSpacer(*m_spacer, bottom, margin);
    // onViewChanged compares this with the current height and lays out again only when they
    // differ.
    m_spacerWindowHeight = m_editor->GetClientSize().y;
    if (moveView)
        m_background.reset();
    m_editor->Refresh(false);
}

void CScrollingPage::addTemplate(int row, bool onTop) {
    // Rows arrive from menu ids, drops and list events, so one outside the list is ignored here
    // for all of them.
    if (row < 0 || row >= m_templates->GetItemCount())
        return;
    peru::P<graphics::CGraphicDocument> module = m_templates->getModuleDocument(row);
    peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
    if (!module || !document)
        return;
    // stackCreditsTemplate makes a clone of its own, but the colours are fitted before that, and
    // the list's template must not be recoloured.
    module = module->clone();
    m_colours->fit(*module);
    // The new elements go in between prepareTransition and startTransition, and so does the
    // relayout, so that the fade ends on the packed page.
    m_editor->prepareTransition(
        peru::newObject<graphics::components::CFadeTransitionController>().get());
    stackCreditsTemplate(*document, *module, onTop, m_spacer.get());
    // The view moves to the end where the template was added.
    relayout(true, onTop);
    m_editor->startTransition();
}

void CScrollingPage::dropTemplate(int row, const wxPoint& point) {
    peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
    if (!document)
        return;
    // The drop arrives in window pixels, while creditsDropOnTop compares positions in the
    // document, so the point is converted with the editor's current view.
    const double y = m_editor->windowToDocument(graphics::SPoint(point.x, point.y)).y;
    addTemplate(row, creditsDropOnTop(*document, m_spacer.get(), y));
}

std::unique_ptr<wxMenu> CScrollingPage::makeTemplateMenu(int base) const {
    auto menu = std::make_unique<wxMenu>();
    // Templates beyond `kMenuIdsPerBase` are left out, because their ids would fall outside the
    // range bound for this menu.
    const int rows = std::min(m_templates->GetItemCount(), kMenuIdsPerBase);
    for (int row = 0; row < rows; ++row)
        menu->Append(base + row, m_templates->OnGetItemText(row, 0));
    return menu;
}

void CScrollingPage::onTemplateButton(wxCommandEvent& event) {
    const bool onTop = event.GetId() == kAddOnTopButtonId;
    graphics::components::CGraphicScreenButton* button = getTemplateButton(onTop);
    std::unique_ptr<wxMenu> menu = makeTemplateMenu(onTop ? kOnTopMenuBase : kAtBottomMenuBase);
    const wxPoint at = m_editor->getControlPosition(button);
    const wxSize size = m_editor->getControlSize(button);
    // PopupMenu does not take over the menu and returns only when it is closed, so the unique_ptr
    // keeps it alive long enough. The choice travels as a menu command from the editor up to the
    // page's bindings.
    m_editor->PopupMenu(menu.get(), at.x, at.y + size.y + kMenuDrop);
}

// The view is not moved, so the user can go on typing where they are while the content is packed
// and the spacer resized.
void CScrollingPage::onEditorChanged(graphics::components::CNotifyEvent&) { relayout(false, false); }

void CScrollingPage::onViewChanged(graphics::components::CNotifyEvent&) {
    // The margins around the content follow the window's height.
    if (m_editor->GetClientSize().y != m_spacerWindowHeight)
        relayout(false, false);
    // Only the movie's picture depends on the scroll position; other backgrounds stay as they are
    // while the view moves.
    if (!m_result || m_result->getBackgroundType() != bt_transparent)
        return;
    // Starting a running timer begins its delay anew, so the time counts from the last view change
    // and not from the first.
    m_timer.StartOnce(kTimerDelayMs);
    m_background.reset();
    // While this is set, makeBackground does not ask for a preview picture, so scrolling is not
    // held up by one fetch per step.
    m_scrolling = true;
}

// With the flag down, the repaint asked for here makes paintBackground fetch the picture for the
// position where the view came to rest.
void CScrollingPage::onTimer(wxTimerEvent&) {
    m_background.reset();
    m_scrolling = false;
    m_editor->Refresh(false);
}

wxSize CScrollingPage::frameSize(const graphics::SPaintContext& context) const {
    // The frame is 100 units wide and 100 / aspect high. The absolute values keep its size
    // positive when the matrix mirrors an axis.
    const graphics::SPoint size =
        context.matrix.transformPoint2(graphics::SPoint(100, 100 / m_aspect));
    return wxSize(int(std::lround(std::fabs(size.x))), int(std::lround(std::fabs(size.y))));
}

void CScrollingPage::onEditorPaint(int identifier, int, graphics::SPaintContext& context) {
    if (!context.dc)
        return;
    const wxSize frame = frameSize(context);
    if (identifier < kOverlayPainterId)
        paintBackground(context, frame);
    else
        paintOverlay(context, frame);
}

// Requires `m_result`, which paintBackground checks before calling.
std::unique_ptr<wxBitmap> CScrollingPage::makeBackground(const wxSize& frame, const wxSize& window) {
    std::unique_ptr<wxBitmap> picture;
    const int kind = m_result->getBackgroundType();
    if (kind != bt_transparent) {
        picture = createPictureThumbnail(kind, m_aspect, m_result->getImageFile(),
                                         m_result->getBackgroundColour(), m_skins);
    } else if (!m_scrolling && m_preview) {
        // The document position of the frame's top edge: in a window of 600 pixels with a frame of
        // 400 it is pixel row 100 that is converted.
        const double frameTop =
            m_editor->windowToDocument(graphics::SPoint(0, (window.y - frame.y) / 2)).y;
        const double time = scrollingBackgroundTime(
            m_result->getPosition(), m_preview->getMovieDuration(), durationField(), frameTop,
            m_spacer->getBoundingRect().height, m_aspect);
        picture = m_preview->getPreviewImage(time);
    }
    // A movie background ends here while the view is moving or without a preview source. Null is
    // not remembered as an answer, so the next paint tries again.
    if (!picture || !picture->IsOk())
        return nullptr;
    return std::make_unique<wxBitmap>(scaledTo(*picture, frame));
}

void CScrollingPage::paintBackground(graphics::SPaintContext& context, const wxSize& frame) {
    if (!m_result)
        return;
    const wxSize window = m_editor->GetClientSize();
    // The scaled picture is kept between paints until a view change, a relayout that moves the
    // view, a newly read result or the timer drops it.
    if (!m_background)
        m_background = makeBackground(frame, window);
    // Centred like the box in paintOverlay and with the same shift to the left, so that the
    // picture sits inside the frame; change both together.
    if (m_background)
        context.dc->DrawBitmap(*m_background, (window.x - frame.x) / 2 - kFrameShift,
                               (window.y - frame.y) / 2, true);
}

void CScrollingPage::paintOverlay(graphics::SPaintContext& context, const wxSize& frame) {
    const wxSize window = m_editor->GetClientSize();
    const SSkinMargins outer = m_skins.getTableEntry(kOverlayMarginsEntry);
    const SSkinMargins slices = m_skins.getTableEntry(kSliceMarginsEntry);
    // The frame's place widened by the overlay's outer margins. In a window 1000 wide with a frame
    // of 800 and a left margin of 10, the box starts at 100 - 10 - 8 = 82.
    const wxRect box((window.x - frame.x) / 2 - outer.left - kFrameShift,
                     (window.y - frame.y) / 2 - outer.top, frame.x + outer.left + outer.right,
                     frame.y + outer.top + outer.bottom);
    const wxColour colour = m_skins.getColour(kBandColour);
    // A band is drawn only where there is room between the box and the window's edge; in a low
    // window the upper one is left out.
    if (box.y > 0)
        context.dc->DrawBitmap(makeBand(window.x, box.y, colour, true), 0, 0, true);
    // The lower band begins inside the overlay's bottom margin. The overlay is painted after both
    // bands, so it lies over the part they share.
    const int bandTop = box.y + box.height - slices.bottom;
    if (window.y - bandTop > 0)
        context.dc->DrawBitmap(makeBand(window.x, window.y - bandTop, colour, false), 0,
                               bandTop + 1, true);
    graphics::SMargins margins;
    margins.left = slices.left;
    margins.top = slices.top;
    margins.right = slices.right;
    margins.bottom = slices.bottom;
    if (const wxBitmap* overlay = m_overlay ? m_overlay->getBitmap() : nullptr;
        overlay && overlay->IsOk())
        graphics::CImagePainterDC(context.dc)
            .paint(graphics::SRect(box.x, box.y, box.width, box.height), *overlay, margins);
}

}  // namespace med
