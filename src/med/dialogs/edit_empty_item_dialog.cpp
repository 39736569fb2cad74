// med/dialogs/edit_empty_item_dialog.cpp: the blank item dialog.
#include "med/dialogs/edit_empty_item_dialog.h"

#include <memory>

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/fade_transition_controller.h"
#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/picture_thumbnail.h"
#include "med/widgets/dialog_header.h"
#include "med/widgets/modal_dialogs.h"
#include "med/widgets/skin_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// The skin's preview background: two colours, with option value 1.
constexpr int kPreviewBackgroundFirst = 9;
constexpr int kPreviewBackgroundSecond = 10;
// Matches the sixteen custom colour slots of wxColourData, numbered 0 to 15.
constexpr int kCustomColourCount = 16;

}  // namespace

// Dereferences both global objects, so the application and the skin manager must exist before the
// dialog is made this way.
CEditEmptyItemDialog::CEditEmptyItemDialog(wxWindow* parent)
    : CEditEmptyItemDialog(parent, *getMovieEditorApp(), *getSkinManager()) {}

CEditEmptyItemDialog::CEditEmptyItemDialog(wxWindow* parent, CMovieEditorApp& app,
                                           CSkinManager& skins)
    : m_app(app), m_skins(skins) {
    // Has to come first: it creates the window and the controls that the lookups below search for.
    wxXmlResource::Get()->LoadDialog(this, parent, "med.EditEmptyItemDialog");
    setDialogHeader(*this, skins,
                    wxutil::localizeWx(u"med.CEditEmptyItemDialog.editsubtitle",
                                       u"Edit blank item"),
                    wxutil::localizeWx(u"med.CEditEmptyItemDialog.editsubtitle.description",
                                       u"In this dialog you can edit your blank item for the "
                                       u"timeline."),
                    "32x32_edit_empty_item.png");
    auto* panel = XRCCTRL(*this, "PreviewPanel", wxPanel);
    // The panel is the parent and deletes the view, so `m_preview` is a plain pointer that owns
    // nothing.
    m_preview = new graphics::components::CView(panel, wxID_ANY);
    m_preview->setBackground(graphics::SFill(skins.getColour(kPreviewBackgroundFirst),
                                             skins.getColour(kPreviewBackgroundSecond), 1));
    m_preview->SetMinSize(wxSize(kPreviewWidth, kPreviewHeight));
    if (!panel->GetSizer())
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    panel->GetSizer()->Add(m_preview, 0, wxEXPAND, 0);

    m_colourButton = XRCCTRL(*this, "UseColorBackgroundRadioButton", wxRadioButton);
    m_gradientButton = XRCCTRL(*this, "UseGradientBackgroundButton", wxRadioButton);
    // These events come from user clicks only. Setting a button from code sends none, which is why
    // `edit` refreshes the preview itself.
    for (wxRadioButton* button : {m_colourButton, m_gradientButton})
        button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { updatePreview(); });
    // Both buttons share one handler and one colour, so a colour picked for the gradient also
    // applies to the plain kind. Picking one does not switch the radio button.
    for (const char* name : {"SelectColorButton", "SelectGradientColorButton"})
        Bind(wxEVT_BUTTON, &CEditEmptyItemDialog::onSelectColour, this, XRCID(name));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, XRCID("OkButton"));
    // `edit` treats every result other than wxID_OK as a cancel, so this code only needs to differ
    // from it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_ABORT); }, XRCID("AbortButton"));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_app.showHelp("med_CEditEmptyItemDialog"); },
         XRCID("HelpButton"));
    Layout();
    GetSizer()->Fit(this);
}

// Loads the item into the controls, runs the dialog and copies the choice back. A kind other than
// gradient selects the plain colour button.
bool CEditEmptyItemDialog::edit(CEmptyItemData& item) {
    m_colour = item.getColour();
    if (item.getKind() == kEmptyItemGradient)
        m_gradientButton->SetValue(true);
    else
        m_colourButton->SetValue(true);
    // The layout runs before the preview is built because `updatePreview` takes the page's
    // proportions from the view's current size.
    Layout();
    updatePreview();
    if (ShowModal() != wxID_OK)
        return false;
    item.setKind(isColourKind() ? kEmptyItemColour : kEmptyItemGradient);
    item.setColour(m_colour);
    return true;
}

// Asks only the colour button, so whenever it is off the item counts as a gradient. This relies on
// one of the two always being selected.
bool CEditEmptyItemDialog::isColourKind() const {
    return m_colourButton->GetValue();
}

// Builds a new one-picture document from the current choice on each call and passes it to the view
// with a fade from 0 to 255.
void CEditEmptyItemDialog::updatePreview() {
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    const wxSize size = m_preview->GetClientSize();
    // A view that has no size yet uses the preset one, which also prevents a division by zero
    // below.
    const int width = size.GetWidth() > 0 ? size.GetWidth() : kPreviewWidth;
    const int height = size.GetHeight() > 0 ? size.GetHeight() : kPreviewHeight;
    // The page is always 100 units wide, with its height in proportion: 320 x 180 pixels give 180
    // * 100 / 320 = 56.25 units.
    const graphics::SRect page(0, 0, 100, height * 100.0 / width);
    std::unique_ptr<wxBitmap> picture =
        createPictureThumbnail(isColourKind() ? kThumbnailColour : kThumbnailGradient,
                               m_app.getAspectRatioValue(), wxFileName(), m_colour, m_skins);
    // Without a thumbnail the document stays empty but is still shown, so the previous look does
    // not linger.
    if (picture) {
        auto image = peru::newObject<graphics::CGraphicImage>(page, *picture);
        image->setStateFlag10(false);
        document->add(image.get());
    }
    document->setContentBox(page);
    auto fade = peru::newObject<graphics::components::CFastFadeTransitionController>(0, 255);
    m_preview->setNextDocument(document.get(), fade.get());
    // Uses the same rectangle as the content box, so the picture fills the view exactly.
    m_preview->setViewArea(page);
}

// Opens the colour dialog on the current colour. After a cancel `m_colour` and the application's
// custom colours stay as they were.
void CEditEmptyItemDialog::onSelectColour(wxCommandEvent&) {
    wxColourData data;
    data.SetColour(m_colour);
    for (int i = 0; i < kCustomColourCount; ++i)
        data.SetCustomColour(i, m_app.getCustomColour(i));
    if (chooseColour(this, data)) {
        m_colour = data.GetColour();
        updatePreview();
        for (int i = 0; i < kCustomColourCount; ++i)
            m_app.setCustomColour(i, data.GetCustomColour(i));
    }
    updatePreview();
}

}  // namespace med
