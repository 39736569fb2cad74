// tolmerra/bdj/MenuButton.java: a button of a menu page: its place, its two pictures and
// the action lists of the five keys.
package tolmerra.bdj;

import java.util.Vector;

/** A button read from the menu description; filled by MenuLoader, then read only. */
final class MenuButton {
    static final int SELECT = 0;
    static final int LEFT = 1;
    static final int RIGHT = 2;
    static final int UP = 3;
    static final int DOWN = 4;
    static final int KEY_COUNT = 5;

    /** The key list elements, in key order. */
    static final String[] LIST_NAMES = {"onSelect", "onLeft", "onRight", "onUp", "onDown"};

    final String id;
    /** Place and size as fractions of the display. */
    final double x, y, width, height;
    /** Picture names below "res/img", or null where the button has none. */
    String normalPicture, hoverPicture;
    private final Vector<Vector<MenuAction>> actions = new Vector<Vector<MenuAction>>();

    MenuButton(String id, double x, double y, double width, double height) {
        this.id = id;
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
        for (int key = 0; key < KEY_COUNT; ++key)
            actions.addElement(new Vector<MenuAction>());
    }

    void addAction(int key, MenuAction action) {
        actions.elementAt(key).addElement(action);
    }

    int actionCount(int key) {
        return actions.elementAt(key).size();
    }

    MenuAction action(int key, int index) {
        return actions.elementAt(key).elementAt(index);
    }
}
