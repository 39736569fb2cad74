// tolmerra/bdj/MenuPage.java: a menu page: its background clip, focused button and buttons.
package tolmerra.bdj;

import java.util.Vector;

/** A page read from the menu description; filled by MenuLoader, then read only. */
final class MenuPage {
    final String id;
    final String focusedId;
    /** The clip name of the looping background, or null. */
    String backgroundClip;
    private final Vector<MenuButton> buttons = new Vector<MenuButton>();
    private final MenuIndex<MenuButton> byId = new MenuIndex<MenuButton>();

    MenuPage(String id, String focusedId) {
        this.id = id;
        this.focusedId = focusedId;
    }

    void addButton(MenuButton button) {
        buttons.addElement(button);
        byId.add(button.id, button);
    }

    int buttonCount() {
        return buttons.size();
    }

    MenuButton button(int index) {
        return buttons.elementAt(index);
    }

    /** The first button of that id, or null. */
    MenuButton findButton(String buttonId) {
        return byId.find(buttonId);
    }

    /** The position of the button on the page, or -1. */
    int indexOf(MenuButton button) {
        return buttons.indexOf(button);
    }

    /** The button that has the focus when the page opens: the focused id, else the first. */
    MenuButton firstFocus() {
        MenuButton focused = findButton(focusedId);
        if (focused == null && buttons.size() > 0)
            return button(0);
        return focused;
    }
}
