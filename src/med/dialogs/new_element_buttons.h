// med/dialogs/new_element_buttons.h: the screen buttons over an embedded graphic
// editor that insert a new text, picture or shape, and the commands they
// send. The main window's clip editor and the credits editing pages show
// the same three.
#pragma once

#include <array>

#include "med_export.h"
#include "peru/p.h"

class wxWindow;

namespace graphics::components {
class CEditor;
class CGraphicScreenButton;
class CGraphicScreenControls;
}  // namespace graphics::components

namespace med {

class CSkinManager;

constexpr int kNewTextButtonId = 6204;
constexpr int kNewImageButtonId = 6205;
constexpr int kNewShapeButtonId = 6206;

/// The text, picture and shape buttons, in that order.
using CNewElementButtons = std::array<peru::P<graphics::components::CGraphicScreenButton>, 3>;

/// Adds the three buttons to `buttons`, stacked at the top left of the
/// editor window `editor` (which measures their labels), and answers them;
/// a click reaches `owner` as a button command with the button's id. Main
/// thread only; raises `CError` 4 for a missing skin picture.
MED_EXPORT CNewElementButtons
buildNewElementButtons(wxWindow* editor, wxWindow* owner,
                       graphics::components::CGraphicScreenControls& buttons, CSkinManager& skins);

/// Makes the three commands on `owner` insert into `editor` at a free
/// place: an empty text, a picture the user chooses, a shape. Each opens
/// the editor's own dialog for the new element.
MED_EXPORT void bindNewElementCommands(wxWindow& owner, graphics::components::CEditor& editor);

}  // namespace med
