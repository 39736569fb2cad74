// brm/filesystem/bluray/bdj/tolmerra/bdj/MenuNavigatorTest.java: the menu application's
// reader and navigator without a player: a table of hand-made and damaged menus (the fuzz
// harness's findings among them) each read and walked key by key without an exception, the
// reading of 40,000 buttons bounded by its lookups, a page without buttons, the place a
// movie leaves for the menu's return, and the keys of both roads run once.
package tolmerra.bdj;

import java.awt.Canvas;
import java.awt.event.KeyEvent;
import org.dvb.event.UserEvent;

public final class MenuNavigatorTest {
    private MenuNavigatorTest() {
    }

    static String button(String id, double y, String lists) {
        return "<button x=\"0.1\" y=\"" + y + "\" width=\"0.2\" height=\"0.1\" id=\"" + id
            + "\"><states><state name=\"normal\" src=\"1.png\"/><state name=\"hover\" "
            + "src=\"2.png\"/></states>" + lists + "</button>";
    }

    static String list(String key, String actions) {
        return "<" + key + ">" + actions + "</" + key + ">";
    }

    static String action(String type, String target) {
        return "<action type=\"" + type + "\" target=\"" + target + "\"/>";
    }

    static String page(String id, String focused, String buttons) {
        return "<page id=\"" + id + "\" focused-id=\"" + focused + "\"><background "
            + "infile-id=\"00002\"/>" + buttons + "</page>";
    }

    static String menu(String pages) {
        return "<menu><display-settings format=\"bluray\" aspect=\"169\" displayformat=\"pal\" "
            + "width=\"1280\" height=\"720\"/><pages>" + pages + "</pages></menu>";
    }

    static String repeated(String text, int times) {
        StringBuilder result = new StringBuilder();
        for (int i = 0; i < times; ++i)
            result.append(text);
        return result.toString();
    }

    /**
     * A first page of `count` buttons as a hand-made menu within the reader's limit holds
     * them: short ids, every other button's Up selecting the next one, the last focused.
     */
    static String bigMenu(int count) {
        StringBuilder buttons = new StringBuilder();
        for (int i = 0; i < count; ++i) {
            buttons.append("<button x=\"0\" y=\"0\" width=\"1\" height=\"1\" id=\"")
                .append(Integer.toString(i, 36)).append("\">");
            if (i % 2 == 0)
                buttons.append("<onUp><action type=\"select\" target=\"")
                    .append(Integer.toString(Math.min(i + 1, count - 1), 36))
                    .append("\"/></onUp>");
            buttons.append("</button>");
        }
        return menu("<page id=\"mainpage\" focused-id=\"" + Integer.toString(count - 1, 36)
                    + "\">" + buttons + "</page>");
    }

    static final String TWO_PAGES = menu(
        page("mainpage", "open",
             button("open", 0.1, list("onSelect", action("page", "second"))
                                     + list("onDown", action("select", "all"))))
        + page("second", "again",
               button("again", 0.1, list("onSelect", action("back", ""))
                                        + list("onDown", action("select", "movie")))
               + button("movie", 0.3, list("onSelect", "<action type=\"play\" "
                                                       + "infile-id=\"00001\" chapter=\"2\"/>")
                                          + list("onUp", action("select", "again")))));

    /** The inputs that showed faults or stress the reader; true where the menu is read. */
    static final Object[][] INPUTS = {
        {"a page action to a page without buttons",
         menu(page("mainpage", "b", button("b", 0.1, list("onSelect", action("page", "empty"))))
              + page("empty", "", "")), Boolean.TRUE},
        {"a button whose every list names itself and its page",
         menu(page("mainpage", "b",
                   button("b", 0.1, list("onSelect", action("page", "mainpage"))
                                        + list("onLeft", action("select", "b"))
                                        + list("onRight", action("select", "b")
                                                              + action("select", "b"))
                                        + list("onUp", action("page", "mainpage")
                                                           + action("back", ""))
                                        + list("onDown", action("back", "")
                                                             + action("select", "b"))))),
         Boolean.TRUE},
        {"two pages and a movie", TWO_PAGES, Boolean.TRUE},
        {"40,000 buttons", bigMenu(40000), Boolean.TRUE},
        {"no XML", "<menu><pages>", Boolean.FALSE},
        {"nothing", "", Boolean.FALSE},
        {"nested deeper than any menu", "<menu>" + repeated("<pages>", 100000), Boolean.FALSE},
        {"cut inside an attribute", TWO_PAGES.substring(0, TWO_PAGES.indexOf("second") + 3),
         Boolean.FALSE},
        {"no pages, no display settings", "<menu/>", Boolean.TRUE},
        {"pages and buttons without ids, sizes out of range, unknown names",
         menu("<page><button x=\"1e400\" y=\"NaN\" width=\"-0\" height=\"Infinity\"/></page>"
              + "<page id=\"mainpage\" focused-id=\"nobody\"><button x=\"0\" y=\"0\" width=\"1\""
              + " height=\"1\"><onSelect><action/><action type=\"jump\"/><action type=\"play\""
              + " infile-id=\"123456\" chapter=\"99999999999\"/><action type=\"play\" "
              + "infile-id=\"-1\"/></onSelect><states><state/><state name=\"hover\"/></states>"
              + "</button><hover/><nonsense/></page>"), Boolean.TRUE},
        {"two pages and two buttons of one id",
         menu(page("mainpage", "b", button("b", 0.1, list("onSelect", action("page", "mainpage")))
                                        + button("b", 0.3, ""))
              + page("mainpage", "", "")), Boolean.TRUE},
        {"bytes that are no text between the elements",
         "<menu>\u0000\uFFFD\uD800<pages a=\"\u0001\"/></menu>", Boolean.TRUE},
    };

    static void inputsAreReadAndWalkedWithoutAnException() {
        for (int i = 0; i < INPUTS.length; ++i) {
            String name = (String) INPUTS[i][0];
            Menu menu = MenuTesting.read((String) INPUTS[i][1]);
            MenuTesting.check((menu != null) == ((Boolean) INPUTS[i][2]).booleanValue(),
                              name + ": read as expected");
            if (menu == null)
                continue;
            for (long seed = 1; seed <= 3; ++seed) {
                try {
                    MenuTesting.walk(menu, 300, seed);
                } catch (RuntimeException e) {
                    MenuTesting.check(false, name + ": walked without " + e);
                    e.printStackTrace(System.out);
                }
            }
        }
    }

    static void readingABigMenuCostsOneLookupPerName() {
        int count = 40000;
        String text = bigMenu(count);
        MenuTesting.check(text.length() <= MenuLoader.MAX_BYTES, "40,000 buttons fit the reader");
        long before = MenuIndex.probesForTesting();
        Menu menu = MenuTesting.read(text);
        long probes = MenuIndex.probesForTesting() - before;
        MenuTesting.check(menu != null && menu.page(0).buttonCount() == count, "all buttons read");
        // A select action on every other button and the page's own names: a lookup each, where
        // a walk through the page's buttons for each would take 400 million comparisons.
        MenuTesting.check(probes <= 2L * count, "reading took " + probes + " lookups");
    }

    static void aPageWithoutButtonsLeavesNothingFocusedAndOkPlaysAll() {
        Menu menu = MenuTesting.read((String) INPUTS[0][1]);
        MenuTesting.View view = new MenuTesting.View();
        MenuTesting.Player player = new MenuTesting.Player();
        MenuNavigator navigator = new MenuNavigator(menu, view, player);
        navigator.showFirstPage();
        navigator.press(MenuButton.SELECT);
        MenuTesting.check(view.page != null && view.page.id.equals("empty") && view.focused == null,
                          "the page without buttons shows, nothing focused");
        navigator.press(MenuButton.DOWN);
        navigator.press(MenuButton.SELECT);
        MenuTesting.check(player.started.size() == 1 && player.started.elementAt(0).equals("playall"),
                          "OK on it plays all");
    }

    static void aMovieLeavesItsPlaceForTheMenusReturn() {
        Menu menu = MenuTesting.read(TWO_PAGES);
        MenuTesting.View view = new MenuTesting.View();
        MenuTesting.Player player = new MenuTesting.Player();
        MenuNavigator navigator = new MenuNavigator(menu, view, player);
        navigator.showFirstPage();
        navigator.press(MenuButton.SELECT);
        navigator.press(MenuButton.DOWN);
        navigator.press(MenuButton.SELECT);
        MenuTesting.check(player.started.size() == 1 && player.started.elementAt(0).equals("play 1 2"),
                          "OK on the movie plays it from its chapter");
        // The movie ended: the player starts a new application on the same registers.
        navigator = new MenuNavigator(menu, view, player);
        navigator.showFirstPage();
        MenuTesting.check(view.page.id.equals("second") && view.focused.id.equals("movie"),
                          "the menu comes back on the page and button of the movie");
        navigator.press(MenuButton.UP);
        navigator.press(MenuButton.SELECT);
        MenuTesting.check(view.page.id.equals("mainpage") && view.focused.id.equals("open"),
                          "back leads to the page shown before the movie's");
        // The top menu clears the place; a place of another menu is not taken.
        player.back = null;
        new MenuNavigator(menu, view, player).showFirstPage();
        MenuTesting.check(view.page.id.equals("mainpage"), "without a place: the first page");
        player.back = new MenuPlace(new int[] {0, 7}, 0);
        new MenuNavigator(menu, view, player).showFirstPage();
        MenuTesting.check(view.page.id.equals("mainpage") && view.focused.id.equals("open"),
                          "a place outside the menu: the first page");
        // A page that opens itself again and again keeps a bounded history.
        Menu itself = MenuTesting.read((String) INPUTS[1][1]);
        navigator = new MenuNavigator(itself, view, player);
        navigator.showFirstPage();
        for (int i = 0; i < 100; ++i)
            navigator.press(MenuButton.UP);
        navigator.press(MenuButton.LEFT);
        navigator.press(MenuButton.SELECT);  // a movie-less OK that plays all
        navigator.press(MenuButton.DOWN);
        MenuTesting.check(player.back == null || player.back.pageCount() <= MenuPlace.MAX_PAGES,
                          "the history stays bounded");
    }

    static void keysOfBothRoadsRunOnce() {
        Menu menu = MenuTesting.read(TWO_PAGES);
        Canvas focusOwner = new Canvas();
        // Which roads deliver: the listener's only, the focus's only, both (twins at one time).
        int[][] cases = {{1, 0}, {0, 1}, {1, 1}};
        for (int c = 0; c < cases.length; ++c) {
            MenuTesting.View view = new MenuTesting.View();
            MenuNavigator navigator = new MenuNavigator(menu, view, new MenuTesting.Player());
            navigator.showFirstPage();
            MenuKeys keys = new MenuKeys(navigator);
            // OK opens the second page, then Down, Up, Down: a key run twice would open the
            // second page again or go back to the first, or leave the wrong button focused.
            long when = 1000000;
            int[] codes = {KeyEvent.VK_ENTER, KeyEvent.VK_DOWN, KeyEvent.VK_UP, KeyEvent.VK_DOWN};
            String[] expected = {"again", "movie", "again", "movie"};
            for (int k = 0; k < codes.length; ++k, when += 1000) {
                if (cases[c][1] == 1)
                    keys.keyPressed(new KeyEvent(focusOwner, KeyEvent.KEY_PRESSED, when, 0,
                                                 codes[k], KeyEvent.CHAR_UNDEFINED));
                if (cases[c][0] == 1)
                    keys.userEventReceived(new UserEvent(focusOwner, UserEvent.UEF_KEY_EVENT,
                                                         KeyEvent.KEY_PRESSED, codes[k], 0, when));
                MenuTesting.check(view.focused != null && view.focused.id.equals(expected[k]),
                                  "roads " + c + ", key " + k + ": " + expected[k] + " focused");
            }
            // Two quick presses of one key run twice: twins pair one to one. Left on the
            // self-naming button shows it again each time it runs.
            navigator = new MenuNavigator(MenuTesting.read((String) INPUTS[1][1]), view,
                                          new MenuTesting.Player());
            navigator.showFirstPage();
            keys = new MenuKeys(navigator);
            int shows = view.shows;
            for (int road = 0; road < 2; ++road)
                for (int k = 0; k < 2 && cases[c][road] == 1; ++k)
                    keys.key(road, KeyEvent.VK_LEFT, when + k);
            MenuTesting.check(view.shows == shows + 2,
                              "roads " + c + ": two quick Lefts run " + (view.shows - shows));
        }
    }

    public static void main(String[] args) {
        inputsAreReadAndWalkedWithoutAnException();
        readingABigMenuCostsOneLookupPerName();
        aPageWithoutButtonsLeavesNothingFocusedAndOkPlaysAll();
        aMovieLeavesItsPlaceForTheMenusReturn();
        keysOfBothRoadsRunOnce();
        MenuTesting.finish("MenuNavigatorTest");
    }
}
