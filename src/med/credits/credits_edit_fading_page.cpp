// med/credits/credits_edit_fading_page.cpp: the credits editing page for fading
// credits.
#include "med/credits/credits_edit_fading_page.h"

#include <algorithm>

#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "graphics/components/editor.h"
#include "graphics/components/fade_transition_controller.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/graphic_image.h"
#include "graphics/image_painter.h"
#include "graphics/paint_context.h"
#include "med/core/localize.h"
#include "med/credits/credits_edit_layout.h"
#include "med/credits/credits_text_colour.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "med/credits/credits_wizard_edit_pages_list.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/dialogs/editor_painter.h"
#include "med/dialogs/new_element_buttons.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/picture_thumbnail.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

using CFadingPage = CCreditsWizard::CEditFadingPage;

// The skin's editor background: two colours, with option value 1.
constexpr int kFadingEditorFirstColour = 9;
constexpr int kFadingEditorSecondColour = 10;
constexpr int kFadingOverlayPainterId = 1;
constexpr int kFadingBackgroundLayer = -1;
constexpr int kFadingScreenButtonsLayer = 99;
// The editor's top margin keeps room above the page.
constexpr int kFadingTopInset = 100;
const char* const kFadingOverlayPicture = "creditsoverlay.png";

}  // namespace

// Reads the application and the skin manager through their global accessors and dereferences both,
// so they must exist before the page is made. The other constructor takes them as arguments.
CFadingPage::CEditFadingPage(common::dialog::wx::CWizard* wizard,
                             ICreditsWizardImagePreviewListener* preview)
    : CEditFadingPage(
          wizard, preview, *getMovieEditorApp(), *getSkinManager(),
          wxFileName(getMovieEditorApp()->getSkinFolder().GetPath(), "creditsmodules.xml")) {}

// The steps depend on each other: the panel comes first because the controls are looked up in it,
// the editor before the colours, drop target and commands that take it, and the timer starts once
// the lists its handler uses are there.
CFadingPage::CEditFadingPage(common::dialog::wx::CWizard* wizard,
                             ICreditsWizardImagePreviewListener* preview, CMovieEditorApp& app,
                             CSkinManager& skins, const wxFileName& catalogue)
    : CXrcHelpWizardPage(wizard, "med.CCreditsWizard.EditFading",
                         "med_CCreditsWizard_CEditFadingPage"),
      m_preview(preview),
      m_skins(skins),
      m_aspect(app.getAspectRatioValue()),
      m_timer(this, kTimerId) {
    loadCreditsPagePanel(*this, skins,
                         {"med.CCreditsWizard.EditFading.firsttitle", "Edit credits page",
                          "med.CCreditsWizard.EditFading.seconddtitle",
                          "Please edit your credits pages. These pages will faded from one to "
                          "another during playback.",
                          "32x32_creditswizard_editscrolling.png"});
    // The overlay is optional: without the file `m_overlay` stays null and onEditorPaint draws
    // nothing.
    if (skins.getResourcePath(kFadingOverlayPicture).FileExists())
        m_overlay = skins.getBitmap(kFadingOverlayPicture);
    m_duration = creditsControl<wxTextCtrl>(*this, "DurationTextField");
    m_backgroundDocument = graphics::CGraphicDocument::create();

    auto* editorPanel = creditsControl<wxPanel>(*this, "EditorPanel");
    // No delete is needed for the raw pointer: the editor is a child of `editorPanel`, and
    // wxWidgets destroys child windows with their parent. The two lists below are held the same
    // way.
    m_editor = new graphics::components::CEditor(editorPanel, wxID_ANY);
    m_editor->setBackground(graphics::SFill(skins.getColour(kFadingEditorFirstColour),
                                            skins.getColour(kFadingEditorSecondColour), 1));
    m_editor->setScrollbars(2);
    m_colours = std::make_unique<CCreditsPageColours>(*m_editor, app);
    // This first document is neither in the page list nor in `m_currentPage`, so applyTemplate
    // does nothing until showPage has put a listed page on display.
    m_editor->setDocument(newPage().get());
    peru::newObject<CEditorPainter>(this, kFadingOverlayPainterId)->addTo(*m_editor, 1);
    // Registered under `this`; the destructor removes the handler by the same pointer, so the hub
    // does not call a page that is gone.
    m_editor->getChangedHub()->add(
        this, static_cast<graphics::components::NotifyHandler>(&CFadingPage::onEditorChanged));
    m_editor->setWheelZoom(false);
    peru::P<graphics::components::CGraphicScreenControls> buttons =
        graphics::components::CGraphicScreenControls::create();
    buildNewElementButtons(m_editor, this, *buttons, skins);
    m_editor->addElementControl(kFadingScreenButtonsLayer, buttons.get(), false);
    graphics::SMargins inset;
    inset.top = kFadingTopInset;
    m_editor->setInnerMargins(inset);
    m_editor->SetMinSize(wxSize(750, 500));
    m_editor->updateAccelerators();
    addToCreditsPanel(m_editor, editorPanel);

    auto* templatePanel = creditsControl<wxPanel>(*this, "TemplatePanel");
    m_templates = new CCreditsWizardEditModulesList(templatePanel, kTemplateListId, ct_fading,
                                                    catalogue, m_aspect);
    m_templates->SetMinSize(wxSize(175, -1));
    addToCreditsPanel(m_templates, templatePanel);
    auto* pagesPanel = creditsControl<wxPanel>(*this, "PagesPanel");
    m_pages = new CCreditsWizardEditPagesList(pagesPanel, kPagesListId, m_aspect);
    // At least 100 pixels, and a whole row of pages with their names.
    m_pages->SetMinSize(wxSize(-1, std::max(100, m_pages->getRowHeight())));
    addToCreditsPanel(m_pages, pagesPanel);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { addNewPage(); }, XRCID("AddNewPageButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pages->removeSelectedPage(); },
         XRCID("DeletePageButton"));
    // A template dropped anywhere on the page fills it, as a double-click does.
    m_templates->setDropTarget(m_editor, [this](int row, const wxPoint&) { applyTemplate(row); });
    Bind(wxEVT_LIST_ITEM_ACTIVATED,
         [this](wxListEvent& event) { applyTemplate(int(event.GetIndex())); }, kTemplateListId);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { showSelectedPage(); }, kPagesListId);
    // Selecting a row is enough to show its page. Select() called from code can send this event
    // too, so showPage may be asked for the page that is already on display and has to cope with
    // that.
    Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { showSelectedPage(); }, kPagesListId);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { refreshChangedThumbnail(); }, kTimerId);
    bindNewElementCommands(*this, *m_editor);
    m_timer.Start(kThumbnailIntervalMs);
    Layout();
}

CFadingPage::~CEditFadingPage() {
    m_timer.Stop();
    // The editor is a child window and still here; someone may hold its hub.
    m_editor->getChangedHub()->remove(this);
}

bool CFadingPage::ProcessEvent(wxEvent& event) {
    // The editor's accelerators and menu commands work while the focus is
    // on the page's other controls; the editor's own events have been there.
    if (!eventComesFrom(event, m_editor) && m_forwarder.forward(event, m_editor, false))
        return true;
    // Reached by events that started in the editor and by those the editor did not take; the
    // page's own bindings are served from here.
    return CXrcHelpWizardPage::ProcessEvent(event);
}

peru::P<graphics::CGraphicDocument> CFadingPage::newPage() const {
    peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
    page->setContentBox(graphics::SRect(0, 0, 100, 100 / m_aspect));
    return page;
}

int CFadingPage::durationField() const { return parseCreditsDuration(m_duration->GetValue()); }

// GetFirstSelected gives -1 without a selection, and the upper check turns a row past the last
// page into -1 as well, so callers get either a valid page index or -1.
int CFadingPage::selectedIndex() const {
    const long selected = m_pages->GetFirstSelected();
    return selected >= 0 && selected < m_pages->getPageCount() ? int(selected) : -1;
}

void CFadingPage::writeToResult(CCreditsWizardResult& result) {
    if (result.getType() != ct_fading)
        return;
    // The old documents go first; otherwise writing a second time would append the pages to those
    // of the first.
    result.clearDocuments();
    for (int i = 0; i < m_pages->getPageCount(); ++i) {
        peru::P<graphics::CGraphicDocument> page = m_pages->getPage(i);
        // Each page gets the frame's box whatever box it came with, since readFromResult clones
        // the pages without setting it.
        page->setContentBox(graphics::SRect(0, 0, 100, 100 / m_aspect));
        result.addDocument(page);
    }
    result.setDuration(durationField());
}

void CFadingPage::readFromResult(const CCreditsWizardResult& result) {
    // The copy is kept before the type is checked, so `m_result` follows a result of another type
    // too, while the pages and the duration field stay as they were.
    CCreditsWizardResult::clone(m_result, result);
    if (result.getType() != ct_fading)
        return;
    // Texts laid before another background was chosen would vanish on it.
    const bool newGround = m_colours->follow(result, m_aspect, m_skins);
    // ChangeValue sends no text event, unlike SetValue, so filling the field does not look like
    // typing.
    m_duration->ChangeValue(formatCreditsDuration(result.getDuration()));
    m_pages->clearPages();
    for (int i = 0; i < result.getDocumentCount(); ++i)
        if (peru::P<graphics::CGraphicDocument> page = result.getDocument(i)) {
            // The clone is fitted to the new background before it enters the list; the result's
            // own document keeps its colours.
            peru::P<graphics::CGraphicDocument> copy = page->clone();
            if (newGround)
                m_colours->fit(*copy);
            m_pages->addPage(copy);
        }
    // Null documents were skipped above, so the list can be empty even for a result that counts
    // some. One blank page then gives Select(0) a row and the editor something to show.
    if (m_pages->getPageCount() == 0)
        m_pages->addPage(newPage());
    m_pages->Select(0);
    // Called directly so that the first page appears whether or not Select has sent a selection
    // event.
    showSelectedPage();
}

void CFadingPage::hideDurationControls() {
    hideCreditsDurationControls(*this);
}

void CFadingPage::addNewPage() {
    m_pages->addPage(newPage());
    // The old row is deselected first. If a list that allows several selected rows kept both,
    // selectedIndex would go on returning the earlier one, and edits of the new page would be
    // marked on the wrong row.
    const long selected = m_pages->GetFirstSelected();
    if (selected >= 0)
        m_pages->Select(selected, false);
    m_pages->Select(m_pages->getPageCount() - 1);
    showPage(m_pages->getPage(m_pages->getPageCount() - 1));
}

// Without a selected row the editor keeps the page it has.
void CFadingPage::showSelectedPage() {
    const int index = selectedIndex();
    if (index >= 0)
        showPage(m_pages->getPage(index));
}

// Transparent credits lie over the movie, so their background is the movie's picture at the time
// of the selected page; the other kinds are drawn as a thumbnail without the preview source. Null
// means that there is no picture to show.
std::unique_ptr<wxBitmap> CFadingPage::makeBackground(const CCreditsWizardResult& result) {
    if (result.getBackgroundType() == bt_transparent) {
        if (!m_preview)
            return nullptr;
        return m_preview->getPreviewImage(
            fadingBackgroundTime(result.getPosition(), m_preview->getMovieDuration(),
                                 result.getDuration(), m_pages->getPageCount(), selectedIndex()));
    }
    return createPictureThumbnail(result.getBackgroundType(), m_aspect, result.getImageFile(),
                                  result.getBackgroundColour(), m_skins);
}

// Changes the page on display: it brings the thumbnail of the page being left up to date, rebuilds
// the background layer, then fades the editor to the new document. Showing the same page again
// skips the thumbnail but renews the background.
void CFadingPage::showPage(const peru::P<graphics::CGraphicDocument>& page) {
    if (m_currentPage && m_currentPage != page)
        m_pages->updatePage(m_currentPage.get());
    m_currentPage = page;
    // The layer is taken out while its document is emptied and refilled, and added again below
    // once the new picture is in it.
    m_editor->removeLayer(m_backgroundDocument.get());
    peru::P<graphics::CGraphicImage> picture;
    graphics::CGraphicImage::create(picture);
    picture->setSize(graphics::SPoint(100, 100 / m_aspect));
    picture->setTopLeft(graphics::SPoint(0, 0));
    std::unique_ptr<wxBitmap> background;
    if (m_result) {
        // A copy carries the duration typed in the field at this moment, so the movie time of the
        // background follows an edit that is not yet written back, and `m_result` stays as it was
        // read.
        peru::P<CCreditsWizardResult> timed;
        CCreditsWizardResult::clone(timed, *m_result);
        timed->setDuration(durationField());
        background = makeBackground(*timed);
    }
    picture->setBitmap(background && background->IsOk() ? *background : wxBitmap(100, 100));
    // Only the newest picture is ever visible: it replaces the one before.
    m_backgroundDocument->clear();
    m_backgroundDocument->add(picture.get());
    m_editor->addElementControlWithObject(kFadingBackgroundLayer, m_backgroundDocument.get(),
                                          nullptr, false);
    m_editor->setNextDocument(page.get(),
                              peru::newObject<graphics::components::CFadeTransitionController>().get());
    // The page with a margin around it, in document units.
    m_editor->setViewArea(graphics::SRect(-10, -5, 120, 100 / m_aspect + 20));
}

void CFadingPage::applyTemplate(int row) {
    if (row < 0 || row >= m_templates->GetItemCount() || !m_currentPage)
        return;
    // Fitting changes the colours of the texts, so it works on a clone and not on the document the
    // template list handed out.
    peru::P<graphics::CGraphicDocument> module = m_templates->getModuleDocument(row)->clone();
    m_colours->fit(*module);
    const int index = selectedIndex();
    // Only a page marked as modified brings up the question, and every answer except Yes leaves it
    // untouched. The return comes before prepareTransition, so a refusal leaves no transition
    // begun.
    if (index >= 0 && m_pages->isPageModified(index) &&
        showMessageBox(localizeToWx("med.CCreditsWizard.CEditFadingPage.overwrite.message",
                                    "You have modified the page. Should the elements be "
                                    "overwritten by the template you have selected?"),
                       localizeToWx("med.CCreditsWizard.CEditFadingPage.overwrite.caption",
                                    "Overwrite elements"),
                       wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The content is replaced between prepareTransition and startTransition; keep the clearing and
    // appending inside this pair so that the fade runs from the old elements to the new ones.
    m_editor->prepareTransition(
        peru::newObject<graphics::components::CFadeTransitionController>().get());
    m_currentPage->clear();
    m_currentPage->appendElementsOf(*module);
    m_editor->startTransition();
    // Replacing the elements may itself be reported as a change and mark the page as modified.
    // Clearing the mark afterwards lets the user try one template after another without being
    // asked each time.
    if (index >= 0)
        m_pages->setPageModified(index, false);
    m_editor->Refresh(false);
}

// Only records the change. The thumbnail is left to the timer, so a burst of typing causes at most
// one redraw per tick and not one per key.
void CFadingPage::onEditorChanged(graphics::components::CNotifyEvent&) {
    m_changed = true;
    const int index = selectedIndex();
    if (index >= 0)
        m_pages->setPageModified(index, true);
}

// The flag is cleared on each call, so an unchanged page costs nothing on the next tick.
void CFadingPage::refreshChangedThumbnail() {
    if (m_currentPage && m_changed)
        m_pages->updatePage(m_currentPage.get());
    m_changed = false;
}

void CFadingPage::onEditorPaint(int, int, graphics::SPaintContext& context) {
    const wxBitmap* overlay = m_overlay ? m_overlay->getBitmap() : nullptr;
    if (!context.dc || !overlay || !overlay->IsOk())
        return;
    // Two opposite corners of the page are taken from document units to the units of the device
    // context, so the overlay follows zooming and scrolling.
    const graphics::SPoint origin = context.matrix.transformPoint(graphics::SPoint(0, 0));
    const graphics::SPoint corner =
        context.matrix.transformPoint(graphics::SPoint(100, 100 / m_aspect));
    // Entry 1 tells how far the overlay reaches beyond the page, entry 0 gives the margins passed
    // to the image painter. With the page from x = 50 to 450 and outer margins of 10 left and
    // right, the picture starts at 40 and is 420 wide.
    const SSkinMargins outer = m_skins.getTableEntry(1);
    const SSkinMargins slices = m_skins.getTableEntry(0);
    graphics::SMargins margins;
    margins.left = slices.left;
    margins.top = slices.top;
    margins.right = slices.right;
    margins.bottom = slices.bottom;
    graphics::CImagePainterDC(context.dc)
        .paint(graphics::SRect(origin.x - outer.left, origin.y - outer.top,
                               corner.x - origin.x + outer.left + outer.right,
                               corner.y - origin.y + outer.top + outer.bottom),
               *overlay, margins);
}

}  // namespace med
