// tolmerra/bdj/Menu.java: the whole menu of a disc: its display size and pages.
package tolmerra.bdj;

import java.util.Vector;

/** The menu read by MenuLoader; read only afterwards, shared by the screen and navigator. */
final class Menu {
    static final String MAIN_PAGE = "mainpage";

    final int width, height;
    private final Vector<MenuPage> pages = new Vector<MenuPage>();

    Menu(int width, int height) {
        this.width = width;
        this.height = height;
    }

    void addPage(MenuPage page) {
        pages.addElement(page);
    }

    int pageCount() {
        return pages.size();
    }

    MenuPage page(int index) {
        return pages.elementAt(index);
    }

    /** The page of that id, or null. */
    MenuPage findPage(String pageId) {
        for (int i = 0; i < pages.size(); ++i)
            if (page(i).id.equals(pageId))
                return page(i);
        return null;
    }

    /** The page the disc opens with: "mainpage", else the first page; null without pages. */
    MenuPage firstPage() {
        MenuPage main = findPage(MAIN_PAGE);
        if (main == null && pages.size() > 0)
            return page(0);
        return main;
    }
}
