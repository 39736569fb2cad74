// med/dialogs/new_element_buttons.cpp
#include "med/dialogs/new_element_buttons.h"

#include <wx/window.h>

#include "graphics/components/editor.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text.h"
#include "med/core/localize.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

// Builds three on-screen buttons from a fixed table and connects their commands to a graphic
// editor. buildNewElementButtons stacks them downwards, hands them to the screen controls and
// returns them; bindNewElementCommands separately ties the same ids on the owner window to the
// editor's add calls. The ids are the only link between the two halves.
struct SNewElementButton {
    int id;
    const char* picture;
    const char* key;
    const char* label;
};

// The loop below indexes this table by the size of CNewElementButtons, so the rows must match its
// length and its text, picture, shape order.
const SNewElementButton kNewElementButtons[] = {
    {kNewTextButtonId, "TextButton.png", "med.CSlideshowVideoEditorPanelEditor.newtext",
     "New text"},
    {kNewImageButtonId, "Imagebutton.png", "med.CSlideshowVideoEditorPanelEditor.newimage",
     "New image"},
    {kNewShapeButtonId, "Shapebutton.png", "med.CSlideshowVideoEditorPanelEditor.newshape",
     "New shape"},
};

// Dark and flat, picture above the label, a fixed width, 5 pixels apart
// from the window's top left corner.
constexpr int kFlatButton = 3;
constexpr int kPictureOverLabel = 1;
constexpr double kButtonWidth = 80;
constexpr double kButtonGap = 5;
constexpr double kButtonInset = 4;
constexpr int kButtonSkinColour = 9;
constexpr int32_t kOpaque = 255;
constexpr int kRectangleShape = 0;

}  // namespace

CNewElementButtons buildNewElementButtons(wxWindow* editor, wxWindow* owner,
                                          graphics::components::CGraphicScreenControls& buttons,
                                          CSkinManager& skins) {
    const wxColour face = skins.getColour(kButtonSkinColour);
    CNewElementButtons made;
    double top = kButtonInset;
    for (size_t i = 0; i < made.size(); ++i) {
        const SNewElementButton& entry = kNewElementButtons[i];
        auto button = peru::newObject<graphics::components::CGraphicScreenButton>(owner, entry.id,
                                                                                  kFlatButton);
        // Without a bitmap the button keeps its label alone.
        if (const wxBitmap* picture = skins.getBitmap(entry.picture)->getBitmap())
            button->setBitmap(*picture);
        button->setLabel(localizeToWx(entry.key, entry.label));
        button->setStyle(kPictureOverLabel);
        button->setFill(graphics::SFill(face, face, 0));
        button->setOpacity(kOpaque);
        // Sizing follows the bitmap, label and style, and comes before getSize is read for the
        // next top.
        button->fitSize(editor, kButtonWidth, 0);
        button->setTopLeft(graphics::SPoint(kButtonInset, top));
        // With buttons 40 pixels high the tops come to 4, 49 and 94.
        top += button->getSize().y + kButtonGap;
        buttons.add(button.get());
        made[i] = button;
    }
    return made;
}

void bindNewElementCommands(wxWindow& owner, graphics::components::CEditor& editor) {
    // The handlers hold the editor by reference, so it must live as long as owner can still
    // receive these commands.
    owner.Bind(
        wxEVT_BUTTON, [&editor](wxCommandEvent&) { editor.addText(-1, -1, wxString(), true); },
        kNewTextButtonId);
    owner.Bind(
        wxEVT_BUTTON, [&editor](wxCommandEvent&) { editor.addImage(-1, -1, nullptr, true); },
        kNewImageButtonId);
    owner.Bind(
        wxEVT_BUTTON,
        [&editor](wxCommandEvent&) { editor.addShape(-1, -1, kRectangleShape, nullptr, true); },
        kNewShapeButtonId);
}

}  // namespace med
