// tolmerra/bdj/MenuNavigator.java: the remote's keys on the shown page: a key runs the
// focused button's list for it (select, page, back, play, play all); OK that can run nothing
// plays all movies, so that a menu read only in part, or a page without buttons, still leads
// to the movies. A movie started from the menu leaves the page history and the focused button
// behind, so that the menu comes back where it was when the movie ends.
package tolmerra.bdj;

import java.util.Vector;

/**
 * The menu's state: shown page, focus and the pages shown before. The first page opens on the
 * Xlet's start thread while keys may already arrive on its event threads: all lock the
 * navigator.
 */
final class MenuNavigator {
    private final Menu menu;
    private final MenuView screen;
    private final MenuPlayer disc;
    private final Vector<MenuPage> history = new Vector<MenuPage>();
    private MenuPage page;
    private MenuButton focused;
    private boolean opened;

    MenuNavigator(Menu menu, MenuView screen, MenuPlayer disc) {
        this.menu = menu;
        this.screen = screen;
        this.disc = disc;
    }

    /** Shows the place a movie left for the menu's return, else the first page. */
    synchronized void showFirstPage() {
        opened = true;
        history.removeAllElements();
        MenuPlace back = disc.returnPlace();
        if (back == null || !restore(back))
            open(menu.firstPage());
    }

    /** Runs the focused button's list of the key (MenuButton.SELECT for OK, LEFT ...). */
    synchronized void press(int key) {
        if (!opened)
            return;  // the first page is not shown yet
        // The list is the one of the button the key came to, whatever its actions focus.
        MenuButton button = focused;
        boolean ran = false;
        for (int i = 0; button != null && !ran && i < button.actionCount(key); ++i)
            ran = run(button.action(key, i));
        if (!ran && key == MenuButton.SELECT)
            disc.playAll(place());
    }

    /** Runs one action; true when it did something that ends the key's list. */
    private boolean run(MenuAction action) {
        switch (action.type) {
        case MenuAction.SELECT: {
            MenuButton target = page.findButton(action.target);
            if (target == null)
                return false;
            focused = target;
            screen.show(page, focused);
            return true;
        }
        case MenuAction.PAGE: {
            MenuPage target = menu.findPage(action.target);
            if (target == null)
                return false;
            if (history.size() >= MenuPlace.MAX_PAGES - 1)
                history.removeElementAt(0);  // a page that opens itself again and again
            history.addElement(page);
            open(target);
            return true;
        }
        case MenuAction.BACK:
            if (history.isEmpty())
                return false;
            MenuPage previous = history.lastElement();
            history.removeElementAt(history.size() - 1);
            open(previous);
            return true;
        case MenuAction.PLAY: {
            int playlist = MenuLoader.playlistOf(action.clip);
            if (playlist < 0)
                return false;
            disc.play(playlist, action.chapter > 0 ? action.chapter : 0, place());
            return true;
        }
        case MenuAction.PLAYALL:
            disc.playAll(place());
            return true;
        default:
            return false;
        }
    }

    private void open(MenuPage shown) {
        show(shown, shown == null ? null : shown.firstFocus());
    }

    private void show(MenuPage shown, MenuButton focus) {
        page = shown;
        focused = focus;
        screen.show(page, focused);
        disc.showBackground(shown == null ? null : shown.backgroundClip);
    }

    /** Where the menu is now; null while it shows no page. */
    private MenuPlace place() {
        if (page == null)
            return null;
        int[] pages = new int[history.size() + 1];
        for (int i = 0; i < history.size(); ++i)
            pages[i] = menu.indexOf(history.elementAt(i));
        pages[history.size()] = menu.indexOf(page);
        return new MenuPlace(pages, focused == null ? -1 : page.indexOf(focused));
    }

    /** Shows the place; false, showing nothing, when it is not one of this menu. */
    private boolean restore(MenuPlace back) {
        for (int i = 0; i < back.pageCount(); ++i)
            if (back.page(i) < 0 || back.page(i) >= menu.pageCount())
                return false;
        MenuPage shown = menu.page(back.page(back.pageCount() - 1));
        if (back.button >= shown.buttonCount())
            return false;
        for (int i = 0; i + 1 < back.pageCount(); ++i)
            history.addElement(menu.page(back.page(i)));
        show(shown, back.button < 0 ? shown.firstFocus() : shown.button(back.button));
        return true;
    }
}
