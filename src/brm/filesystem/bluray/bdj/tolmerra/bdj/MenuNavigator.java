// tolmerra/bdj/MenuNavigator.java: the remote's keys on the shown page: a key runs the
// focused button's list for it (select, page, back, play, play all); OK that can run nothing
// plays all movies, so that a menu read only in part still leads to the movies.
package tolmerra.bdj;

import java.util.Vector;

/**
 * The menu's state: shown page, focus and the pages shown before. The first page opens on the
 * Xlet's start thread while keys may already arrive on its event thread: both lock the
 * navigator.
 */
final class MenuNavigator {
    private final Menu menu;
    private final MenuScreen screen;
    private final DiscControl disc;
    private final Vector<MenuPage> history = new Vector<MenuPage>();
    private MenuPage page;
    private MenuButton focused;
    private boolean opened;

    MenuNavigator(Menu menu, MenuScreen screen, DiscControl disc) {
        this.menu = menu;
        this.screen = screen;
        this.disc = disc;
    }

    synchronized void showFirstPage() {
        opened = true;
        history.removeAllElements();
        open(menu.firstPage());
    }

    /** Runs the focused button's list of the key (MenuButton.SELECT for OK, LEFT ...). */
    synchronized void press(int key) {
        if (!opened)
            return;  // the first page is not shown yet
        boolean ran = false;
        if (focused != null)
            for (int i = 0; i < focused.actionCount(key) && !ran; ++i)
                ran = run(focused.action(key, i));
        if (!ran && key == MenuButton.SELECT)
            disc.playAll();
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
            disc.play(playlist, action.chapter > 0 ? action.chapter : 0);
            return true;
        }
        case MenuAction.PLAYALL:
            disc.playAll();
            return true;
        default:
            return false;
        }
    }

    private void open(MenuPage shown) {
        page = shown;
        focused = shown == null ? null : shown.firstFocus();
        screen.show(page, focused);
        disc.showBackground(shown == null ? null : shown.backgroundClip);
    }
}
