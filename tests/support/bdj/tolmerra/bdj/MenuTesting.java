// support/bdj/tolmerra/bdj/MenuTesting.java: the menu application's reading and navigation
// without a player, for its Java tests and its fuzz harness: a screen and a player that only
// record, a walk of every key on every page a menu reaches, and the checks' failure count.
package tolmerra.bdj;

import java.util.Vector;

/** Single-threaded helpers; the checks print each failure and count it. */
final class MenuTesting {
    private static int failures;

    private MenuTesting() {
    }

    /** The screen: the last page and focus shown. */
    static final class View implements MenuView {
        MenuPage page;
        MenuButton focused;
        int shows;

        public void show(MenuPage shown, MenuButton focus) {
            page = shown;
            focused = focus;
            ++shows;
        }
    }

    /** The player: what the menu started and the place it left, handed back on the return. */
    static final class Player implements MenuPlayer {
        final Vector<String> started = new Vector<String>();
        MenuPlace back;

        public void showBackground(String clip) {
        }

        public void play(int playlist, int mark, MenuPlace place) {
            started.addElement("play " + playlist + " " + mark);
            back = place;
        }

        public void playAll(MenuPlace place) {
            started.addElement("playall");
            back = place;
        }

        public MenuPlace returnPlace() {
            return back;
        }
    }

    /** The menu of the text, or null where the reader refuses it as a whole (MenuError). */
    static Menu read(String text) {
        try {
            return MenuLoader.read(text);
        } catch (MenuError e) {
            return null;
        }
    }

    /**
     * Presses `presses` keys from the first page, cycling through the five keys in the order
     * `seed` picks, and comes back from every movie the menu starts; returns the navigator's
     * player. Anything thrown is the navigator's fault and reaches the caller.
     */
    static Player walk(Menu menu, int presses, long seed) {
        View view = new View();
        Player player = new Player();
        MenuNavigator navigator = new MenuNavigator(menu, view, player);
        navigator.showFirstPage();
        long state = seed;
        for (int i = 0; i < presses; ++i) {
            state = state * 6364136223846793005L + 1442695040888963407L;
            int started = player.started.size();
            navigator.press((int) ((state >>> 33) % MenuButton.KEY_COUNT));
            if (player.started.size() > started) {  // the movie ended: a new application
                navigator = new MenuNavigator(menu, view, player);
                navigator.showFirstPage();
            }
        }
        return player;
    }

    static void check(boolean condition, String what) {
        if (!condition) {
            ++failures;
            System.out.println("FAILED: " + what);
        }
    }

    /** Ends the test program: 0 when every check held. */
    static void finish(String name) {
        System.out.println(name + (failures == 0 ? ": passed" : ": " + failures + " failed"));
        System.exit(failures == 0 ? 0 : 1);
    }
}
