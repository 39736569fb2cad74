// med/clip_editor/slideshow_video_editor_panel_editor.cpp: the overlay buttons, their places and when they
// show.
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"

#include "graphics/components/editor.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/graphic_container.h"
#include "med/core/localize.h"
#include "med/dialogs/new_element_buttons.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

/// Anchors: rotation centred at the view's top, the others at its top-right (the new
/// buttons keep the default, its top-left).
constexpr int32_t kTopRightAnchor = 6;
// Positions given with an anchor are offsets from that point, so a negative x lies to its left;
// createOverlayControls() places its own buttons this way.
constexpr int32_t kTopCentreAnchor = 20;
constexpr int kGreyButton = 0;
// Each rotation button keeps this distance from the centre line, which leaves 10 between the two;
// the theme button keeps it below the transition button.
constexpr double kGap = 5;

}  // namespace

/// One grey overlay button: a skin picture before (or after) the label.
struct CSlideshowVideoEditorPanelEditor::SOverlayButton {
    // Command id the main window receives; getButton() searches by it.
    int id;
    // Null for a button without a picture; the skin is not asked then.
    const char* picture;
    bool pictureAfterLabel;
    // Null leaves the label empty, as on the two rotation buttons, which show just their picture.
    const char* labelKey;
    const char* label;
    // Handed to fitSize() together with a height of -1; the rows below all give -1 here too.
    int width;
    int32_t anchor;
};

CSlideshowVideoEditorPanelEditor::CSlideshowVideoEditorPanelEditor(
    wxWindow* parent, IVideoEditorPanelEditorListenerBridge* listener)
    : CSlideshowVideoEditorPanelEditor(parent, listener, getSkinManager()) {}

// No button is made here. createOverlayControls() is virtual and reads m_skin, so it can run only
// once this constructor has set the skin.
CSlideshowVideoEditorPanelEditor::CSlideshowVideoEditorPanelEditor(
    wxWindow* parent, IVideoEditorPanelEditorListenerBridge* listener, peru::P<CSkinManager> skin)
    : CVideoEditorPanelEditor(parent, listener), m_skin(std::move(skin)) {}

// Defined here because the header only forward-declares the skin and button types that the members
// refer to.
CSlideshowVideoEditorPanelEditor::~CSlideshowVideoEditorPanelEditor() = default;

// Builds a button without placing it or adding it to a layer. The caller reads getSize() from the
// result to compute the centre, so picture and label have to be set before fitSize() is called.
peru::P<graphics::components::CGraphicScreenButton>
CSlideshowVideoEditorPanelEditor::makeButton(const SOverlayButton& look) {
    // The main window handles the buttons' commands.
    auto button = peru::newObject<graphics::components::CGraphicScreenButton>(GetParent(), look.id,
                                                                              kGreyButton);
    if (look.picture) {
        const wxBitmap& picture = *m_skin->getBitmap(look.picture)->getBitmap();
        if (look.pictureAfterLabel)
            button->setSecondBitmap(picture);
        else
            button->setBitmap(picture);
    }
    button->setLabel(look.labelKey ? localizeToWx(look.labelKey, look.label) : wxString());
    button->fitSize(this, look.width, -1);
    button->setAnchor(look.anchor);
    return button;
}

void CSlideshowVideoEditorPanelEditor::createOverlayControls(
    graphics::components::CGraphicScreenControls* layer) {
    using graphics::SPoint;
    // Buttons are positioned by their centre, so this converts a wanted top-left corner. With a
    // size of 120 x 24 and x = -120, y = 0 the centre becomes (-60, 12), which puts the right edge
    // exactly on the anchor.
    const auto placeTopLeft = [](graphics::components::CGraphicScreenButton& button, double x,
                                 double y) {
        const SPoint size = button.getSize();
        button.setCenter(SPoint(x + size.x / 2, y + size.y / 2));
    };

    m_rotateLeftButton = makeButton(
        {kRotateLeftButton, "rotate_left.png", false, nullptr, nullptr, -1, kTopCentreAnchor});
    m_rotateRightButton = makeButton(
        {kRotateRightButton, "rotate_right.png", false, nullptr, nullptr, -1, kTopCentreAnchor});
    const SPoint rotate = m_rotateLeftButton->getSize();
    // Mirrors the pair around the centre line, using the left button's size for both. With 24 x 24
    // buttons the centres are (-17, 12) and (17, 12): the left one spans -29 to -5, the right one
    // 5 to 29.
    m_rotateLeftButton->setCenter(SPoint(-rotate.x / 2 - kGap, rotate.y / 2));
    m_rotateRightButton->setCenter(SPoint(rotate.x / 2 + kGap, rotate.y / 2));

    // The main window handles the new buttons' commands too.
    const CNewElementButtons made = buildNewElementButtons(this, GetParent(), *layer, *m_skin);
    // Kept so that getButton() can find them by id. The builder was given the layer itself, and
    // the adding loop below leaves these three out.
    m_newTextButton = made[0];
    m_newImageButton = made[1];
    m_newShapeButton = made[2];

    m_transitionButton = makeButton({kTransitionButton, "16x16_dropdown.png", true,
                                     "med.CSlideshowVideoEditorPanelEditor.edittransition",
                                     "Change Transition", -1, kTopRightAnchor});
    m_themeButton = makeButton({kThemeButton, nullptr, false,
                                "med.CSlideshowVideoEditorPanelEditor.addASUserTheme",
                                "Save view as theme", -1, kTopRightAnchor});
    m_kenBurnsButton = makeButton({kKenBurnsButton, nullptr, false,
                                   "med.CSlideshowVideoEditorPanelEditor.editkenburns",
                                   "Edit KenBurns effect", -1, kTopRightAnchor});
    // Passing minus the button's own width as x aligns each right edge with the view's, whatever
    // the length of the translated label. Transition and Ken Burns both start at y = 0; with a
    // transition button 24 high the theme button's top is at 29.
    placeTopLeft(*m_transitionButton, -m_transitionButton->getSize().x, 0);
    placeTopLeft(*m_themeButton, -m_themeButton->getSize().x,
                 m_transitionButton->getSize().y + kGap);
    placeTopLeft(*m_kenBurnsButton, -m_kenBurnsButton->getSize().x, 0);

    for (auto* button : {m_rotateLeftButton.get(), m_rotateRightButton.get(),
                         m_transitionButton.get(), m_themeButton.get(), m_kenBurnsButton.get()})
        layer->add(button);
    // These three wait for their setters: a transition icon, a document with elements or a new
    // element, and setKenBurnsButtonVisible().
    m_transitionButton->setVisible(false);
    m_themeButton->setVisible(false);
    m_kenBurnsButton->setVisible(false);
}

graphics::components::CGraphicScreenButton*
CSlideshowVideoEditorPanelEditor::getButton(int id) const {
    // The loop runs over the members' addresses, so no reference is copied. Each pointer is tested
    // because all of them are null until createOverlayControls() has run.
    for (const auto* button :
         {&m_rotateLeftButton, &m_rotateRightButton, &m_newTextButton, &m_newImageButton,
          &m_newShapeButton, &m_transitionButton, &m_themeButton, &m_kenBurnsButton})
        if (*button && (*button)->getId() == id)
            return button->get();
    return nullptr;
}

void CSlideshowVideoEditorPanelEditor::showButton(
    graphics::components::CGraphicScreenButton* button, bool visible) {
    // Setters may come before the buttons exist, and often repeat the current state; neither case
    // costs a repaint.
    if (!button || button->isVisible() == visible)
        return;
    button->setVisible(visible);
    getEditor()->Refresh(false);
}

void CSlideshowVideoEditorPanelEditor::setTransitionIcon(const wxBitmap* bitmap) {
    CVideoEditorPanelEditor::setTransitionIcon(bitmap);
    // Follows only the presence of the icon; swapping one icon for another leaves the button as it
    // is.
    showButton(m_transitionButton.get(), bitmap != nullptr);
}

peru::P<graphics::CGraphicElement>
CSlideshowVideoEditorPanelEditor::showThemeButtonFor(peru::P<graphics::CGraphicElement> made) {
    // A null result changes nothing instead of hiding the button, since the document may already
    // hold elements that can be saved.
    if (made)
        setThemeButtonVisible(true);
    return made;
}

// The base class makes the element and the result is passed through unchanged, so the caller still
// sees null when none was made.
peru::P<graphics::CGraphicElement> CSlideshowVideoEditorPanelEditor::newText() {
    return showThemeButtonFor(CVideoEditorPanelEditor::newText());
}

peru::P<graphics::CGraphicElement> CSlideshowVideoEditorPanelEditor::newImage() {
    return showThemeButtonFor(CVideoEditorPanelEditor::newImage());
}

peru::P<graphics::CGraphicElement> CSlideshowVideoEditorPanelEditor::newShape() {
    return showThemeButtonFor(CVideoEditorPanelEditor::newShape());
}

void CSlideshowVideoEditorPanelEditor::setDocument(graphics::CGraphicContainer* document) {
    CVideoEditorPanelEditor::setDocument(document);
    // Judged by the caller's own pointer, so both null and an empty container hide the button.
    setThemeButtonVisible(document && document->getCount() > 0);
}

wxPoint CSlideshowVideoEditorPanelEditor::getTransitionButtonPosition() {
    // Before the first picture there is no button to measure, and the result is (0, 0).
    if (!m_transitionButton)
        return wxPoint();
    const wxPoint topLeft = getEditor()->getControlPosition(m_transitionButton.get());
    const wxSize size = getEditor()->getControlSize(m_transitionButton.get());
    // With the button at (300, 10) and a size of 120 x 24 this gives (300, 34), the point just
    // below its left edge.
    return wxPoint(topLeft.x, topLeft.y + size.y);
}

void CSlideshowVideoEditorPanelEditor::setRotationButtonsVisible(bool visible) {
    showButton(m_rotateLeftButton.get(), visible);
    showButton(m_rotateRightButton.get(), visible);
}

void CSlideshowVideoEditorPanelEditor::setKenBurnsButtonVisible(bool visible) {
    showButton(m_kenBurnsButton.get(), visible);
}

void CSlideshowVideoEditorPanelEditor::setThemeButtonVisible(bool visible) {
    showButton(m_themeButton.get(), visible);
}

}  // namespace med
