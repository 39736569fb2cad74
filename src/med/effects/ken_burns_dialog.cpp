// med/effects/ken_burns_dialog.cpp: the Ken Burns dialog: construction, the run, the
// conversions between windows and values, templates, buttons and preview.
#include "med/effects/ken_burns_dialog.h"

#include <algorithm>
#include <cmath>

#include <wx/filesys.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/notify_event.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "med/dialogs/editor_painter.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_effect_list.h"
#include "med/effects/ken_burns_name_dialog.h"
#include "med/effects/ken_burns_preview_writer.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/picture_loading.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/help_key.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

using moviedisc::wx::preview::CwxOverlayPreviewPanel;
using moviedisc::wx::preview::CwxPreviewPanel;

// Lets the user edit a movement as two windows, start and end, laid over the picture. run loads
// the picture, has initDocument build the editor's document, places the windows from the caller's
// values and, on OK, reads them back. In between, the windows themselves hold the movement:
// templates, swap, same size and preview work through readRectangles and valuesToElement. Both
// conversions need the frame size that initDocument sets, so the handlers that use them first test
// m_start, which run fills.
constexpr int kPreviewWidth = 640;
constexpr int kEditorPainterId = 1;
constexpr int kEditorPainterOrder = 1;
// The window elements: selectable and movable, drawn by the dialog itself.
constexpr uint32_t kWindowStateFlags = 0x808;
constexpr uint32_t kWindowAddedStateFlags = 0x11;

wxString kenBurnsText(const char16_t* key, const char16_t* english) {
    return wxutil::localizeWx(key, english);
}

// Fills each empty field on its own, so a caller may replace a single service and keep the rest.
// The application object is asked only for a folder that was left empty. Both default folders are
// turned into URLs, so a caller's own folders must be given in that form too.
SKenBurnsDialogServices withDefaults(SKenBurnsDialogServices services) {
    if (!services.skins)
        services.skins = getSkinManager().get();
    if (services.filterFolder.empty())
        services.filterFolder = wxFileSystem::FileNameToURL(getMovieEditorApp()->getFilterFolder());
    if (services.animationsFolder.empty())
        services.animationsFolder =
            wxFileSystem::FileNameToURL(getMovieEditorApp()->getAnimationsFolder());
    if (!services.makePreviewPanel)
        services.makePreviewPanel = [](wxWindow* parent) {
            return new CwxOverlayPreviewPanel(parent, wxID_ANY);
        };
    if (!services.showEffectPreview)
        services.showEffectPreview = [](CwxPreviewPanel& panel,
                                        const SKenBurnsEffectPreview& preview) {
            panel.showEffectPreview(preview.videoText, preview.audioText, preview.size,
                                    preview.filterFolder, preview.animationsFolder, wxString(), 0);
        };
    return services;
}

// Creates the placeholder's sizer on first use, as a panel from the resource may come without one.
// Proportion 1 gives the child the full height; the width follows from wxEXPAND in the flags.
void addToPlaceholder(wxWindow* placeholder, wxWindow* child, int flags) {
    if (!placeholder->GetSizer())
        placeholder->SetSizer(new wxBoxSizer(wxVERTICAL));
    placeholder->GetSizer()->Add(child, 1, flags, 0);
}

}  // namespace

CKenBurnsDialog::CKenBurnsDialog(wxWindow* parent)
    : CKenBurnsDialog(parent, SKenBurnsDialogServices()) {}

// m_skins is read from the services after withDefaults has filled them, so m_services must be
// declared before m_skins in the class: members are initialised in declaration order.
CKenBurnsDialog::CKenBurnsDialog(wxWindow* parent, SKenBurnsDialogServices services)
    : m_services(withDefaults(std::move(services))), m_skins(*m_services.skins) {
    // Builds the native window and the children on this object. It has to come first, since the
    // XRCCTRL lookups below search those children.
    wxXmlResource::Get()->LoadDialog(this, parent, "med.KenBurnsDialog");

    auto* previewPlaceholder = XRCCTRL(*this, "PreviewPanel", wxPanel);
    try {
        // If this throws, m_preview is not assigned; that is why later uses of the member test it.
        m_preview = m_services.makePreviewPanel(previewPlaceholder);
    } catch (const moviedisc::wx::preview::CwxPreviewError& error) {
        // Without a sound output the windows are still edited; only the
        // preview is missing, and the log says why.
        peru::logException(u"med", error);
    }
    if (m_preview) {
        m_preview->stopPreview(true);
        m_preview->setBorder(2);
        m_preview->setControlsAlwaysVisible(true);
        m_preview->setFrameDropAllowed(false);
        m_preview->setPlayerListener(this);
        m_preview->setControlsAlwaysVisible(false);
        m_preview->setAspectRatio(16.0 / 9.0);
        addToPlaceholder(previewPlaceholder, m_preview, wxEXPAND | wxALL);
    }

    auto* editorPlaceholder = XRCCTRL(*this, "EditorPanel", wxPanel);
    // The placeholder is the parent and deletes the editor with itself, so the plain pointer is
    // not freed here. The same holds for the template list and the preview panel.
    m_editor = new CKenBurnsEditor(editorPlaceholder, *this, m_skins);
    addToPlaceholder(editorPlaceholder, m_editor, wxEXPAND | wxALL);

    auto* listPlaceholder = XRCCTRL(*this, "EffectsListPanel", wxPanel);
    // The template sources count as a group: without builtInTemplates, a userTemplateFile or
    // templateSkinFolder given in the services is not used.
    if (m_services.builtInTemplates)
        m_templates = new CKenBurnsEffectList(listPlaceholder, kTemplateListId,
                                              m_services.builtInTemplates,
                                              m_services.userTemplateFile,
                                              m_services.templateSkinFolder);
    else
        m_templates = new CKenBurnsEffectList(listPlaceholder, kTemplateListId);
    addToPlaceholder(listPlaceholder, m_templates, wxEXPAND);

    setDialogHeader(*this, m_skins,
                    kenBurnsText(u"med.CKenBurnsDialog.firstlabel", u"Edit KenBurns effect"),
                    kenBurnsText(u"med.CKenBurnsDialog.secondlabel",
                                 u"In this window you can adjust the KenBurns effect of the "
                                 u"image."),
                    "32x32_kenburns_settings.png");
    SetTitle(kenBurnsText(u"med.CKenBurnsDialog.title", u"Edit KenBurns effect"));

    m_arrow = peru::newObject<graphics::CGraphicArrow>();
    const wxColour green(0, 255, 0, 255);
    m_arrow->setPen(wxPen(green, 2, wxPENSTYLE_SOLID));
    m_arrow->setBrush(wxBrush(green, wxBRUSHSTYLE_SOLID));

    // Command events climb from a child to its parents, so binding by id on the dialog also
    // catches buttons nested inside the panels.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, XRCID("OkButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, XRCID("CancelButton"));
    Bind(wxEVT_BUTTON,
         [](wxCommandEvent&) { getMovieEditorApp()->showHelp("med_CKenBurnsDialog"); },
         XRCID("HelpButton"));
    bindHelpKey(*this, XRCID("HelpButton"));
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { onTemplateActivated(); },
         kTemplateListId);
    Bind(wxEVT_UPDATE_UI, &CKenBurnsDialog::onUpdateDeleteTemplate, this,
         XRCID("DeleteTemplateButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onDeleteTemplate(); },
         XRCID("DeleteTemplateButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onAddTemplate(); }, kAddTemplateId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onSwap(); }, kSwapId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { onSameSize(); }, kSameSizeId);
    Layout();
    // Comes after all children and header texts are in place, so that the size is computed from
    // the full content.
    GetSizer()->Fit(this);
}

CKenBurnsDialog::~CKenBurnsDialog() {
    // The child windows outlive this object's members by a little: nothing
    // of them may call back into it.
    if (m_preview)
        m_preview->setPlayerListener(nullptr);
    if (m_editor)
        m_editor->clearView();
}

// Returns true only when the user confirms. On cancel, or when the picture cannot be loaded,
// values is left as it was.
bool CKenBurnsDialog::run(const wxFileName& picture, double previewDuration, double rotation,
                          double aspect, CKenBurnsParams& values) {
    CentreOnParent(wxBOTH);
    // Zero, negative, NaN and infinite aspects fall back to 16:9. The value is later a divisor for
    // the frame and preview heights.
    m_aspect = aspect > 0 && std::isfinite(aspect) ? aspect : 16.0 / 9.0;
    m_pictureFile = picture;
    m_rotation = rotation;
    m_previewDuration = previewDuration;
    if (m_preview)
        m_preview->setAspectRatio(m_aspect);
    // Uses the checked m_aspect, and must precede initDocument, which takes the frame height and
    // the picture's place from the bitmap's size.
    m_picture = loadPictureWithDate(picture, rotation, kFrameWidth, m_aspect).bitmap;
    if (!m_picture || !m_picture->IsOk() || m_picture->GetWidth() < 1 ||
        m_picture->GetHeight() < 1) {
        m_picture.reset();
        refuse(kenBurnsText(u"med.CKenBurnsDialog.nopicture",
                            u"The picture cannot be loaded: ") +
               picture.GetFullPath());
        return false;
    }
    // Each call adds one window, so the start window is the earlier of the two in the document.
    m_start = initDocument();
    m_end = initDocument();
    m_editor->getChangedHub()->add(
        this, static_cast<graphics::components::NotifyHandler>(&CKenBurnsDialog::onEditorChanged));
    m_editor->getEditedHub()->add(
        this, static_cast<graphics::components::NotifyHandler>(&CKenBurnsDialog::onEditorChanged));
    // The flag keeps a repeated run from adding a second painter to the same editor.
    if (!m_painterAdded) {
        peru::newObject<CEditorPainter>(this, kEditorPainterId)
            ->addTo(*m_editor, kEditorPainterOrder);
        m_painterAdded = true;
    }
    // Possible only after initDocument: the values are relative, and turning them into a rectangle
    // needs the frame size set there.
    valuesToElement(*m_start, values.getStartX(), values.getStartY(), values.getStartZ());
    valuesToElement(*m_end, values.getEndX(), values.getEndY(), values.getEndZ());
    const bool ok = ShowModal() == wxID_OK;
    if (ok) {
        readRectangles(values);
        // The rectangles are now explicit, so the kind becomes custom even if the user confirmed
        // without moving anything.
        values.setType(kKenBurnsCustom);
    }
    // Reached after OK and cancel alike, so playback does not go on behind a closed dialog.
    if (m_preview)
        m_preview->stop();
    m_picture.reset();
    return ok;
}

// The message box belongs to the dialog's parent because run refuses a picture before the dialog
// itself is shown.
void CKenBurnsDialog::refuse(const wxString& message) {
    showMessageBox(message, kenBurnsText(u"med.CKenBurnsDialog.title", u"Edit KenBurns effect"),
                   wxOK | wxICON_ERROR, GetParent());
}

// Adds one movement window to the editor's document and returns it paired with the editor. The
// document, with its background and picture, is built only when the editor has none yet; otherwise
// just the window is added. The frame size is worked out in both cases, as the conversions depend
// on it.
peru::P<CKenBurnsDialog::CInitDocumentResult> CKenBurnsDialog::initDocument() {
    peru::P<graphics::CGraphicContainer> document = m_editor->getDocument();
    const bool isNew = !document;
    if (isNew)
        document = graphics::CGraphicDocument::create();

    // The frame: 600 wide at the aspect; a taller picture makes it taller.
    m_frameWidth = kFrameWidth;
    // At 16:9 a width of 600 gives 337.5, cut to 337. A picture 400 high then raises the frame to
    // 400, and the width becomes 711.
    m_frameHeight = static_cast<int>(kFrameWidth / m_aspect);
    if (m_picture->GetHeight() > m_frameHeight) {
        m_frameHeight = m_picture->GetHeight();
        m_frameWidth = static_cast<int>(m_frameHeight * m_aspect);
    }
    const double W = m_frameWidth, H = m_frameHeight;
    const graphics::SRect frame(0, 0, W, H);

    if (isNew) {
        auto background = peru::newObject<graphics::CGraphicImage>(frame, wxBitmap(10, 10));
        const graphics::SPoint pictureSize(m_picture->GetWidth(), m_picture->GetHeight());
        // Centred in the frame at its own size; whatever the picture does not cover is border.
        auto picture = peru::newObject<graphics::CGraphicImage>(
            graphics::SRect(W / 2 - pictureSize.x / 2, H / 2 - pictureSize.y / 2, pictureSize.x,
                            pictureSize.y),
            *m_picture);
        // Only the windows can be picked and dragged.
        background->setStateFlags(0);
        picture->setStateFlags(0);
        document->setContentBox(frame);
        document->add(background.get());
        document->add(picture.get());
    }
    // The windows take the frame's own aspect (its height is truncated), so
    // that (0, 0, 0) covers the frame exactly whatever the application's
    // aspect setting is.
    auto element = peru::newObject<CKenBurnsElement>(W / H);
    // A fifth of the frame's width corresponds to zoom 0.8 * 0.5 * 1.1 = 0.44, the strongest zoom
    // at this minimum size.
    element->setMinimumSize(graphics::SPoint(W / 5, H / 5));
    element->setCenter(graphics::SPoint(W / 2, H / 2));
    element->setSize(graphics::SPoint(W, H));
    element->setStateFlags(kWindowStateFlags);
    element->addStateFlags(kWindowAddedStateFlags);
    document->add(element.get());
    document->setContentBox(frame);
    m_editor->setDocument(document.get());
    m_editor->setDragLimit(frame);
    return peru::newObject<CInitDocumentResult>(m_editor, element);
}

// Places a window from relative values and shifts it into the frame without changing its size. In
// a frame 600 wide, x = 1 with zoom 0.275 gives a width of 300 starting at -150; it is moved to 0
// and would then read back as x = 0.5. Values that point outside the frame therefore do not
// survive a round trip.
void CKenBurnsDialog::valuesToElement(CInitDocumentResult& result, double x, double y, double z) {
    graphics::SRect rect;
    kenBurnsParamsToRect(rect, m_frameWidth, m_frameHeight, x, y, z);
    if (rect.x < 0)
        rect.x = 0;
    if (rect.y < 0)
        rect.y = 0;
    if (rect.x + rect.width > m_frameWidth)
        rect.x = m_frameWidth - rect.width;
    if (rect.y + rect.height > m_frameHeight)
        rect.y = m_frameHeight - rect.height;
    CKenBurnsElement& element = *result.getElement();
    element.setSize(graphics::SPoint(rect.width, rect.height));
    // Set after the size, so the final place does not depend on which point setSize holds fixed.
    element.setCenter(rect.getCenter());
    m_editor->Refresh(false);
}

// Reads the geometry from the element's bounding rectangle, so edits made with the mouse are
// included without any separate bookkeeping.
void CKenBurnsDialog::elementToValues(const CInitDocumentResult& result, double& x, double& y,
                                      double& z) const {
    kenBurnsRectToParams(m_frameWidth, m_frameHeight, result.getElement()->getBoundingRect(), x,
                         y, z);
}

// Overwrites start and end but leaves the type alone; callers set it themselves. Both windows must
// exist.
void CKenBurnsDialog::readRectangles(CKenBurnsParams& values) const {
    double x, y, z;
    elementToValues(*m_start, x, y, z);
    values.setStart(x, y, z);
    elementToValues(*m_end, x, y, z);
    values.setEnd(x, y, z);
}

// Moves a window back by the amount it sticks out and keeps its size. With a frame 600 wide, a
// window at x = 400 and 250 wide is 50 over, so its centre goes from 525 to 475. Left and top are
// tested first, so they win if a window sticks out on both sides.
void CKenBurnsDialog::keepInsideFrame(CKenBurnsElement& element) {
    const graphics::SRect rect = element.getBoundingRect();
    graphics::SPoint centre = element.getCenter();
    if (rect.x < 0)
        centre.x -= rect.x;
    else if (rect.x + rect.width > m_frameWidth)
        centre.x -= rect.x + rect.width - m_frameWidth;
    if (rect.y < 0)
        centre.y -= rect.y;
    else if (rect.y + rect.height > m_frameHeight)
        centre.y -= rect.y + rect.height - m_frameHeight;
    // A window already inside is left untouched, as this runs in response to the editor's own
    // notifications.
    if (centre.x != element.getCenter().x || centre.y != element.getCenter().y)
        element.setCenter(centre);
}

void CKenBurnsDialog::onEditorChanged(graphics::components::CNotifyEvent&) {
    // A resize grows the height with the width, which can reach past the
    // frame's edge: the window is moved back inside.
    if (m_start && m_end) {
        keepInsideFrame(*m_start->getElement());
        keepInsideFrame(*m_end->getElement());
    }
    // The running preview was written from the earlier rectangles, so an edit ends it; the next
    // play request writes a new one.
    if (m_preview)
        m_preview->stop();
}

// Also rejects -1, which GetNextItem returns when no row is selected.
bool CKenBurnsDialog::isValidTemplate(int row) const {
    return row >= 0 && row < m_templates->getTemplateCount();
}

int CKenBurnsDialog::getSelectedTemplate() const {
    return static_cast<int>(m_templates->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// Takes the row from the selection and not from the event. Both windows are replaced, and values
// outside the frame are shifted in by valuesToElement.
void CKenBurnsDialog::onTemplateActivated() {
    const int row = getSelectedTemplate();
    if (!isValidTemplate(row) || !m_start)
        return;
    peru::P<CKenBurnsParams> values = m_templates->getTemplateParams(row);
    valuesToElement(*m_start, values->getStartX(), values->getStartY(), values->getStartZ());
    valuesToElement(*m_end, values->getEndX(), values->getEndY(), values->getEndZ());
}

// Asked repeatedly by the toolkit, so the button follows the selection without explicit updates.
// Built-in templates keep it disabled.
void CKenBurnsDialog::onUpdateDeleteTemplate(wxUpdateUIEvent& event) {
    const int row = getSelectedTemplate();
    event.Enable(isValidTemplate(row) && m_templates->isUserTemplate(row));
}

// Tests the row again, so the deletion does not rely on the button's last enabled state.
void CKenBurnsDialog::onDeleteTemplate() {
    const int row = getSelectedTemplate();
    if (isValidTemplate(row) && m_templates->isUserTemplate(row))
        m_templates->deleteUserTemplate(row);
}

void CKenBurnsDialog::onAddTemplate() {
    if (!m_start)
        return;
    CKenBurnsNameDialog dialog(this, m_skins.getResourcePath(wxString()));
    wxString name;
    if (!dialog.run(name))
        return;
    // The rectangles are read after the name has been confirmed, so a cancelled name dialog leaves
    // the list unchanged.
    CKenBurnsParams values(kKenBurnsCustom);
    readRectangles(values);
    m_templates->addUserTemplate(name, values);
}

void CKenBurnsDialog::onSwap() {
    if (!m_start)
        return;
    // Both windows are read into a copy before either is written; otherwise the second write would
    // pick up the first one's new place.
    CKenBurnsParams values(kKenBurnsCustom);
    readRectangles(values);
    valuesToElement(*m_start, values.getEndX(), values.getEndY(), values.getEndZ());
    valuesToElement(*m_end, values.getStartX(), values.getStartY(), values.getStartZ());
    m_editor->Refresh(false);
}

void CKenBurnsDialog::onSameSize() {
    if (!m_start)
        return;
    CKenBurnsParams values(kKenBurnsCustom);
    readRectangles(values);
    valuesToElement(*m_start, values.getStartX(), values.getStartY(), values.getStartZ());
    // The end window keeps its own centre but takes the start's zoom. If that makes it larger it
    // may be shifted: with start zoom 0 it covers the whole frame and its centre moves to the
    // frame's middle.
    valuesToElement(*m_end, values.getEndX(), values.getEndY(), values.getStartZ());
    m_editor->Refresh(false);
}

// Called by the preview panel as its player listener. It writes the movement from the windows as
// they stand, so unsaved edits can be watched before OK.
void CKenBurnsDialog::onPlayRequested(CwxPreviewPanel* panel) {
    if (!panel || !m_start)
        return;
    auto writer = getAppHooks().writeKenBurnsPreview;
    // Without a registered writer the request is only logged, and editing goes on.
    if (!writer) {
        logMissingHook("The slideshow writer");
        return;
    }
    auto values = peru::newObject<CKenBurnsParams>(kKenBurnsCustom);
    readRectangles(*values);
    const SKenBurnsPreviewTexts texts =
        writer(SKenBurnsPreviewPicture{m_pictureFile, m_previewDuration, m_rotation, values});
    SKenBurnsEffectPreview preview;
    preview.videoText = texts.videoText;
    preview.audioText = texts.audioText;
    // Clearing the lowest bit makes the height even: an aspect of 1.85 gives 345.9, cut to 345 and
    // then to 344.
    preview.size = wxSize(kPreviewWidth, static_cast<int>(kPreviewWidth / m_aspect) & ~1);
    preview.filterFolder = m_services.filterFolder;
    preview.animationsFolder = m_services.animationsFolder;
    m_services.showEffectPreview(*panel, preview);
}

}  // namespace med
