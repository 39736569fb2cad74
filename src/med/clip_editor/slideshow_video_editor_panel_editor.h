// med/clip_editor/slideshow_video_editor_panel_editor.h: the slideshow's clip editor, the panel the main
// window creates: the embedded graphic editor with the overlay buttons for new texts, images
// and shapes, rotation, the transition, Ken Burns and saving the view as a theme.
#pragma once

#include <wx/gdicmn.h>

#include "med/clip_editor/video_editor_panel_editor.h"
#include "med/dialogs/new_element_buttons.h"

namespace graphics::components {
class CGraphicScreenButton;
}

namespace med {

class CSkinManager;

/// A wx window owned by its parent (the main window), which also receives the buttons' ids as
/// button events. The buttons are made with the first picture shown; until then the setters
/// change nothing. GUI thread only; raises `CError` kMissingResource when the layout or a
/// button's skin picture is missing.
class MED_EXPORT CSlideshowVideoEditorPanelEditor : public CVideoEditorPanelEditor {
public:
    /// Ids of the overlay buttons.
    enum EButtonId : int {
        kNewTextButton = kNewTextButtonId,
        kNewImageButton = kNewImageButtonId,
        kNewShapeButton = kNewShapeButtonId,
        kRotateLeftButton = 6213,
        kRotateRightButton = 6214,
        kTransitionButton = 6220,
        kKenBurnsButton = 6221,
        kThemeButton = 6223,
    };

    /// Over the application's skin.
    CSlideshowVideoEditorPanelEditor(wxWindow* parent,
                                     IVideoEditorPanelEditorListenerBridge* listener);
    CSlideshowVideoEditorPanelEditor(wxWindow* parent,
                                     IVideoEditorPanelEditorListenerBridge* listener,
                                     peru::P<CSkinManager> skin);
    ~CSlideshowVideoEditorPanelEditor() override;

    /// Shows "Change Transition" while there is an icon.
    void setTransitionIcon(const wxBitmap* bitmap) override;
    /// Each shows "Save view as theme" when an element was made.
    peru::P<graphics::CGraphicElement> newText() override;
    peru::P<graphics::CGraphicElement> newImage() override;
    peru::P<graphics::CGraphicElement> newShape() override;
    /// "Save view as theme" only for a document with elements.
    void setDocument(graphics::CGraphicContainer* document) override;
    void createOverlayControls(graphics::components::CGraphicScreenControls* layer) override;

    /// Left and bottom edge of "Change Transition" in the editor window's pixels.
    wxPoint getTransitionButtonPosition();
    void setRotationButtonsVisible(bool visible);
    void setKenBurnsButtonVisible(bool visible);
    void setThemeButtonVisible(bool visible);
    /// Null before the first picture or for an id without a button.
    graphics::components::CGraphicScreenButton* getButton(int id) const;

private:
    struct SOverlayButton;
    peru::P<graphics::components::CGraphicScreenButton> makeButton(const SOverlayButton& look);
    void showButton(graphics::components::CGraphicScreenButton* button, bool visible);
    peru::P<graphics::CGraphicElement> showThemeButtonFor(peru::P<graphics::CGraphicElement> made);

    peru::P<CSkinManager> m_skin;
    peru::P<graphics::components::CGraphicScreenButton> m_transitionButton;
    peru::P<graphics::components::CGraphicScreenButton> m_themeButton;
    peru::P<graphics::components::CGraphicScreenButton> m_rotateRightButton;
    peru::P<graphics::components::CGraphicScreenButton> m_rotateLeftButton;
    peru::P<graphics::components::CGraphicScreenButton> m_kenBurnsButton;
    peru::P<graphics::components::CGraphicScreenButton> m_newTextButton;
    peru::P<graphics::components::CGraphicScreenButton> m_newImageButton;
    peru::P<graphics::components::CGraphicScreenButton> m_newShapeButton;
};

}  // namespace med
