// tolmerra/bdj/Menu.java: the whole menu of a disc: its display size and pages.
package tolmerra.bdj;

import java.util.Vector;

/** The menu read by MenuLoader; read only afterwards, shared by the screen and navigator. */
final class Menu {
    static final String MAIN_PAGE = "mainpage";

    final int width, height;
    private final Vector<MenuPage> pages = new Vector<MenuPage>();
    private final MenuIndex<MenuPage> byId = new MenuIndex<MenuPage>();

    Menu(int width, int height) {
        this.width = width;
        this.height = height;
    }

    void addPage(MenuPage page) {
        pages.addElement(page);
        byId.add(page.id, page);
    }

    int pageCount() {
        return pages.size();
    }

    MenuPage page(int index) {
        return pages.elementAt(index);
    }

    /** The first page of that id, or null. */
    MenuPage findPage(String pageId) {
        return byId.find(pageId);
    }

    /** The position of the page in the menu, or -1. */
    int indexOf(MenuPage page) {
        return pages.indexOf(page);
    }

    /** The page the disc opens with: "mainpage", else the first page; null without pages. */
    MenuPage firstPage() {
        MenuPage main = findPage(MAIN_PAGE);
        if (main == null && pages.size() > 0)
            return page(0);
        return main;
    }
}
