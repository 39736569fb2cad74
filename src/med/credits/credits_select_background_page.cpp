// med/credits/credits_select_background_page.cpp: the credits background page.
#include "med/credits/credits_select_background_page.h"

#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/fade_transition_controller.h"
#include "graphics/components/view.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "med/core/localize.h"
#include "med/media/movie_disc_handler.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/picture_thumbnail.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/string_lists.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

using CPage = CCreditsWizard::CSelectBackgroundPage;

// The skin's preview background: two colours, with option value 1.
constexpr int kCreditsPreviewFirstColour = 9;
constexpr int kCreditsPreviewSecondColour = 10;
// wxColourData has 16 custom colour slots, so the loops in onSelectColour run over indexes 0 to
// 15.
constexpr int kCreditsCustomColourCount = 16;
// Media kind of pictures in the engine's extension lists.
constexpr int kPictureMediaKind = 2;

// Indexed by background kind: entry `bt_image` names the image button, and so on. The order must
// match the `bt_` constants, because getSelectedKind returns the index of the checked button as
// the kind.
const char* const kKindButtonNames[4] = {
    "UseBackgroundImageRadioButton", "UseColorBackgroundRadioButton",
    "UseGradientBackgroundButton", "TransparentRadioButton"};

// Gives an empty list when there is no disc handler. isPictureFile reads that as "no way to judge"
// and accepts an existing file.
wxArrayString pictureExtensions(CMovieEditorApp& app) {
    wxArrayString extensions;
    int defaults = 0;
    if (CMovieDiscHandler* handler = app.getMovieDiscHandler())
        handler->getValidExtensions(kPictureMediaKind, defaults, extensions);
    return extensions;
}

/// White, centred lines: a large one, then three small ones.
void fillExampleCredits(wxRichTextBuffer& buffer) {
    // Each Begin call pushes a style that stays in force until its End call, so the pairs must
    // nest. Alignment and colour span all four lines, while the 16 point font is closed before the
    // 10 point one opens.
    buffer.BeginAlignment(wxTEXT_ALIGNMENT_CENTRE);
    buffer.BeginTextColour(*wxWHITE);
    buffer.BeginFont(wxFont(16, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    buffer.AddParagraph(
        localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.example.line1", "Director"));
    buffer.EndFont();
    buffer.BeginFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    buffer.AddParagraph(
        localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.example.line2", "Comment"));
    buffer.AddParagraph(
        localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.example.line3", "Other detail"));
    buffer.AddParagraph(localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.example.line4",
                                     "Movieduration or date"));
    buffer.EndFont();
    buffer.EndTextColour();
    buffer.EndAlignment();
}

}  // namespace

// Both globals are dereferenced here, so the application object and the skin manager must exist
// before the page is made.
CPage::CSelectBackgroundPage(common::dialog::wx::CWizard* wizard)
    : CSelectBackgroundPage(wizard, *getMovieEditorApp(), *getSkinManager()) {}

CPage::CSelectBackgroundPage(common::dialog::wx::CWizard* wizard, CMovieEditorApp& app,
                             CSkinManager& skins)
    : CXrcHelpWizardPage(wizard, "med.CCreditsWizard.SelectBackground",
                         "med_CCreditsWizard_CSelectBackgroundPage"),
      m_app(app),
      m_skins(skins) {
    // Has to come first: the control lookups below find their controls in the panel loaded here.
    loadCreditsPagePanel(
        *this, skins,
        {"med.CCreditsWizard.CSelectBackgroundPage.firsttitle", "Select background",
         "med.CCreditsWizard.CSelectBackgroundPage.seconddtitle",
         "Please select the background style you prefer for your credits.",
         "32x32_creditswizard_selectbackground.png"});
    for (int kind = 0; kind < 4; ++kind) {
        m_kindButtons[kind] = creditsControl<wxRadioButton>(*this, kKindButtonNames[kind]);
        // Bound on the page by control id, so a real click and an event posted by
        // postRadioSelected reach the same handler.
        Bind(wxEVT_RADIOBUTTON, &CPage::onBackgroundRadio, this, m_kindButtons[kind]->GetId());
    }
    m_bottomToTop = creditsControl<wxRadioButton>(*this, "ScrollBottomToTopRadioButton");
    m_topToBottom = creditsControl<wxRadioButton>(*this, "ScrollTopToBottomRadioButton");
    for (wxRadioButton* button : {m_bottomToTop, m_topToBottom}) {
        Bind(wxEVT_RADIOBUTTON, &CPage::onDirectionRadio, this, button->GetId());
        button->Show();
    }
    m_fileText = creditsControl<wxTextCtrl>(*this, "ImageFileTextCtrl");
    m_fade = creditsControl<wxCheckBox>(*this, "FadeCreditsInOutCheckBox");
    for (const char* name : {"SelectColorButton", "SelectGradientColorButton"})
        Bind(wxEVT_BUTTON, &CPage::onSelectColour, this, XRCID(name));
    Bind(wxEVT_BUTTON, &CPage::onBrowse, this, XRCID("BrowseBackgroundImageButton"));
    bindUpdateUi("ImageFileTextCtrl", bt_image, true);
    bindUpdateUi("BrowseBackgroundImageButton", bt_image, true);
    bindUpdateUi("SelectColorButton", bt_singlecolor, true);
    bindUpdateUi("SelectGradientColorButton", bt_gradient, true);
    bindUpdateUi("SelectGradientButton", bt_gradient, true);
    // The inverted case: with `false` the fade box is enabled while the transparent button is not
    // checked, and greyed out once it is.
    bindUpdateUi("FadeCreditsInOutCheckBox", bt_transparent, false);

    auto* panel = creditsControl<wxPanel>(*this, "PreviewPanel");
    // The parent panel owns the view and deletes it, as wxWidgets does with child windows;
    // m_preview just points to it.
    m_preview = new graphics::components::CView(panel, wxID_ANY);
    m_preview->SetMinSize(wxSize(kPreviewWidth, kPreviewHeight));
    m_preview->setBackground(graphics::SFill(skins.getColour(kCreditsPreviewFirstColour),
                                             skins.getColour(kCreditsPreviewSecondColour), 1));
    if (!panel->GetSizer())
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    panel->GetSizer()->Add(m_preview, 1, wxEXPAND);
    Layout();
    // Must stay last: it reads the kind buttons and draws into m_preview, which all have to be set
    // by now.
    updatePreview();
}

CPage::~CSelectBackgroundPage() = default;

// Enables a control by rule instead of by explicit calls. wxWidgets sends update events
// repeatedly, and each one compares the kind button's current state with `whenSelected`, so no
// handler has to refresh the controls after a change. The lambda copies `kind` and `whenSelected`,
// which are gone when it runs.
void CPage::bindUpdateUi(const char* control, int kind, bool whenSelected) {
    Bind(
        wxEVT_UPDATE_UI,
        [this, kind, whenSelected](wxUpdateUIEvent& event) {
            event.Enable(m_kindButtons[kind]->GetValue() == whenSelected);
        },
        XRCID(control));
}

// Tests the first three buttons and falls back to transparent, so a page with no button checked
// also yields a valid kind.
int CPage::getSelectedKind() const {
    for (int kind = bt_image; kind < bt_transparent; ++kind)
        if (m_kindButtons[kind]->GetValue())
            return kind;
    return bt_transparent;
}

// Picks the page with the smallest key not below the result's type. With keys 1 and 3, type 2
// leads to the page under 3, and type 4 leads to none. Null tells the wizard that this is the last
// page, which is also the answer until readFromResult has stored its clone.
wxWizardPage* CPage::GetNext() const {
    if (!m_result)
        return nullptr;
    auto next = m_nextPages.lower_bound(m_result->getType());
    return next == m_nextPages.end() ? nullptr : next->second;
}

bool CPage::isPictureFile(const wxString& path) const {
    const wxFileName file(path);
    if (path.empty() || !file.IsOk() || !file.FileExists())
        return false;
    const wxArrayString extensions = pictureExtensions(m_app);
    // Without the engine there is no list to judge by: an existing file passes.
    if (extensions.empty())
        return true;
    // The known extensions are compared with their dot and without regard to case: "Photo.JPG"
    // becomes ".jpg" and matches an entry ".JPG".
    const wxString extension = "." + file.GetExt().Lower();
    for (const wxString& known : extensions)
        if (known.Lower() == extension)
            return true;
    return false;
}

// The file matters for the image kind alone; the other kinds pass at once. Returning false after
// the message keeps the wizard on this page.
bool CPage::checkPage() {
    if (getSelectedKind() != bt_image || isPictureFile(m_fileText->GetValue()))
        return true;
    showMessageBox(
        localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.imagefilenotfound.message",
                     "Please select a valid background image."),
        localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.imagefilenotfound.caption",
                     "Could not open image file"),
        wxOK | wxICON_ERROR, this);
    return false;
}

void CPage::writeToResult(CCreditsWizardResult& result) {
    result.setFadeInOut(m_fade->GetValue());
    switch (getSelectedKind()) {
    case bt_image:
        result.setImage(m_file);
        break;
    case bt_singlecolor:
        result.setBackgroundColour(m_colour);
        break;
    case bt_gradient:
        result.setGradient(m_colour, m_file);
        break;
    default:
        result.setTransparent();
        break;
    }
    // Bottom to top is the default: top to bottom needs its own button checked and the other one
    // unchecked.
    if (!m_bottomToTop->GetValue() && m_topToBottom->GetValue())
        result.setDirectionTopToBottom();
    else
        result.setDirectionBottomToTop();
}

void CPage::readFromResult(const CCreditsWizardResult& result) {
    m_fileText->ChangeValue(wxString());
    m_fade->SetValue(result.getFadeInOut());
    // The page keeps its own clone because GetNext needs the result's type after this call has
    // returned.
    CCreditsWizardResult::clone(m_result, result);
    int kind = result.getBackgroundType();
    switch (kind) {
    case bt_singlecolor:
        m_colour = result.getBackgroundColour();
        break;
    case bt_gradient:
        m_colour = result.getBackgroundColour();
        m_file = result.getImageFile();
        break;
    case bt_image:
        m_file = result.getImageFile();
        m_fileText->ChangeValue(m_file.GetFullPath());
        break;
    default:
        // An unknown type is mapped to transparent so that `kind` remains a valid index into
        // m_kindButtons below.
        kind = bt_transparent;
        break;
    }
    // The buttons change later, when the posted events are handled. Right after this method
    // returns, getSelectedKind still reports the earlier choice; onBackgroundRadio then checks the
    // button and redraws the preview.
    postRadioSelected(m_kindButtons[kind]);
    postRadioSelected(result.getDirection() == cd_topToBottom ? m_topToBottom : m_bottomToTop);
}

// Imitates a click. The id routes the event to the bound handler, and the event object tells that
// handler which button to check. wxPostEvent queues a copy, so the local event may go out of
// scope.
void CPage::postRadioSelected(wxRadioButton* button) {
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    wxPostEvent(GetEventHandler(), event);
}

void CPage::onBackgroundRadio(wxCommandEvent& event) {
    // The four form one group: checking the chosen one unchecks the others.
    for (wxRadioButton* button : m_kindButtons)
        if (button == event.GetEventObject())
            button->SetValue(true);
    // For a real click the button is already checked and the loop changes nothing; for a posted
    // event the loop makes the selection. Either way the preview must be drawn after it, since it
    // reads the buttons. SetValue sends no event, so the handler does not trigger itself.
    updatePreview();
}

// Leaves the preview alone, because the example is a still picture that does not show the
// direction.
void CPage::onDirectionRadio(wxCommandEvent& event) {
    for (wxRadioButton* button : {m_bottomToTop, m_topToBottom})
        if (button == event.GetEventObject())
            button->SetValue(true);
}

void CPage::onSelectColour(wxCommandEvent&) {
    wxColourData data;
    data.SetColour(m_colour);
    for (int i = 0; i < kCreditsCustomColourCount; ++i)
        data.SetCustomColour(i, m_app.getCustomColour(i));
    // On cancel neither the page's colour nor the application's custom colours change.
    if (!chooseColour(this, data))
        return;
    m_colour = data.GetColour();
    updatePreview();
    // Custom colours mixed in the dialog go back to the application, so the next opening of the
    // dialog starts with them.
    for (int i = 0; i < kCreditsCustomColourCount; ++i)
        m_app.setCustomColour(i, data.GetCustomColour(i));
}

void CPage::onBrowse(wxCommandEvent&) {
    const wxArrayString extensions = pictureExtensions(m_app);
    const wxString filter =
        wxString::Format("%s |%s", localizeToWx("med.filetypes.picture", "Image files"),
                         wxutil::joinStrings(extensions));
    peru::P<peru::IArray> chosen = m_app.showOpenFileDialog(
        this,
        localizeToWx("med.CCreditsWizard.CSelectBackgroundPage.openfiledialog", "Open image file"),
        filter, extensions, false, false, "slideshoweditor");
    // A cancelled or empty choice leaves the current file and preview as they are.
    if (!chosen || chosen->getCount() == 0)
        return;
    const wxString path = wxutil::toWxString(
        peru::uriToPathViaSystem(peru::query<peru::IURI>(chosen->get(0)), 0));
    // The text field and m_file are set together: checkPage tests the text, while the preview and
    // writeToResult use m_file. ChangeValue sends no text event.
    m_fileText->ChangeValue(path);
    m_file = wxFileName(path);
    updatePreview();
}

// The page owns the returned bitmap, and a later call may replace it, so callers should not hold
// on to the pointer. Null means there is no picture to show.
const wxBitmap* CPage::backgroundBitmap(double ratio) {
    const int kind = getSelectedKind();
    if (kind != bt_image) {
        // Made anew on each call, since the colour or the kind may have changed since the last
        // one.
        m_kindBitmap =
            createPictureThumbnail(kind, ratio, wxFileName(m_cachedPath), m_colour, m_skins);
        return m_kindBitmap.get();
    }
    const wxString path = m_file.GetFullPath();
    if (path == m_cachedPath && m_cachedBitmap)
        return m_cachedBitmap.get();
    // Dropped before the file is checked, so a missing file shows no stale picture. With the
    // bitmap gone the cache test above fails, and the next call tries again.
    m_cachedBitmap.reset();
    if (!m_file.FileExists())
        return nullptr;
    m_cachedBitmap = createPictureThumbnail(kThumbnailPicture, ratio, m_file, m_colour, m_skins);
    m_cachedPath = path;
    return m_cachedBitmap.get();
}

void CPage::updatePreview() {
    const wxSize size = m_preview->GetClientSize();
    // The client size can still be zero before the first layout; the fallback keeps the divisions
    // below from dividing by zero.
    const int width = size.GetWidth() > 0 ? size.GetWidth() : kPreviewWidth;
    const int height = size.GetHeight() > 0 ? size.GetHeight() : kPreviewHeight;
    // The page is 100 units wide whatever the window size, and its height follows the window's
    // shape. A 320 by 180 window gives 180 * 100 / 320 = 56.25 units.
    const double pageHeight = height * 100.0 / width;
    const graphics::SRect page(0, 0, 100, pageHeight);

    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    // Without a bitmap the document holds the text alone, and the fill set in the constructor
    // serves as background.
    if (const wxBitmap* background = backgroundBitmap(double(width) / height)) {
        auto image = peru::newObject<graphics::CGraphicImage>(page, *background);
        image->setStateFlag10(false);
        document->add(image.get());
    }
    wxRichTextBuffer buffer;
    fillExampleCredits(buffer);
    peru::P<graphics::CGraphicText> text;
    graphics::CGraphicText::create(text);
    text->setRichTextBuffer(&buffer);
    text->setSize(graphics::SPoint(100, 50));
    // Centres the 100 by 50 text box on the page: at a page height of 56.25 its middle lies at
    // 28.125, so it spans 3.125 to 53.125.
    text->setCenter(graphics::SPoint(50, pageHeight / 2));
    document->add(text.get());
    document->setContentBox(page);

    auto fade = peru::newObject<graphics::components::CFastFadeTransitionController>(0, 255);
    // A new document is built on every update and handed over with a fade, instead of altering the
    // one on display.
    m_preview->setNextDocument(document.get(), fade.get());
    // The view area equals the page, whose proportions were taken from the window, so the page
    // fills the view without distortion.
    m_preview->setViewArea(page);
}

}  // namespace med
