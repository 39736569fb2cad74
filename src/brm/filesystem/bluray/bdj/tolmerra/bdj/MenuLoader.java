// tolmerra/bdj/MenuLoader.java: the menu of the disc from "menu.xml": what cannot be read is
// left out with one line in the log, so that the rest of the menu still shows.
package tolmerra.bdj;

import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

/** Reads a menu description; static, any thread. */
final class MenuLoader {
    static final int DEFAULT_WIDTH = 1920;
    static final int DEFAULT_HEIGHT = 1080;
    /** A menu of hundreds of pages stays far below this; a player's memory is small. */
    static final int MAX_BYTES = 4 << 20;

    private MenuLoader() {
    }

    /** The menu of the file; throws for a file that cannot be read or is no element tree. */
    static Menu load(String path) throws IOException, MenuError {
        return read(new String(readBytes(path), "UTF-8"));
    }

    static Menu read(String text) throws MenuError {
        MenuXml root = MenuXmlReader.read(text);
        Menu menu = displayOf(root.child("display-settings"));
        MenuXml pages = root.child("pages");
        if (pages == null)
            MenuLog.fault("the menu has no pages");
        else
            for (int i = 0; i < pages.childCount(); ++i)
                if (pages.child(i).name.equals("page"))
                    readPage(menu, pages.child(i));
        check(menu);
        return menu;
    }

    private static byte[] readBytes(String path) throws IOException {
        InputStream in = new FileInputStream(path);
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] buffer = new byte[8192];
            for (int n; (n = in.read(buffer)) > 0;) {
                bytes.write(buffer, 0, n);
                if (bytes.size() > MAX_BYTES)
                    throw new IOException("the menu description is larger than " + MAX_BYTES
                                          + " bytes");
            }
            return bytes.toByteArray();
        } finally {
            in.close();
        }
    }

    private static Menu displayOf(MenuXml display) {
        if (display == null) {
            MenuLog.fault("display-settingsnode is missing");
            return new Menu(DEFAULT_WIDTH, DEFAULT_HEIGHT);
        }
        int width = integer(display.attribute("width"), 0);
        int height = integer(display.attribute("height"), 0);
        if (width <= 0 || height <= 0) {
            MenuLog.fault("the display settings give no size; " + DEFAULT_WIDTH + "x"
                          + DEFAULT_HEIGHT + " is used");
            return new Menu(DEFAULT_WIDTH, DEFAULT_HEIGHT);
        }
        return new Menu(width, height);
    }

    private static void readPage(Menu menu, MenuXml element) {
        String id = element.attribute("id");
        if (id == null || id.length() == 0) {
            MenuLog.fault("no id was set for page");
            return;
        }
        String focused = element.attribute("focused-id");
        MenuPage page = new MenuPage(id, focused == null ? "" : focused);
        for (int i = 0; i < element.childCount(); ++i) {
            MenuXml child = element.child(i);
            if (child.name.equals("button")) {
                MenuButton button = readButton(child);
                if (button != null)
                    page.addButton(button);
            } else if (child.name.equals("background")) {
                String clip = child.attribute("infile-id");
                if (clip == null || clip.length() == 0)
                    MenuLog.fault("no infile was set for background tag");
                else
                    page.backgroundClip = clip;
            } else if (!child.name.equals("hover") && !child.name.equals("dvd-palette")
                       && !child.name.equals("dvd-action-palette")) {
                MenuLog.fault("unknown childnode in page");
            }
        }
        menu.addPage(page);
    }

    private static MenuButton readButton(MenuXml element) {
        String[] sizes = {"x", "y", "width", "height"};
        double[] values = new double[4];
        for (int i = 0; i < sizes.length; ++i) {
            String text = element.attribute(sizes[i]);
            try {
                values[i] = Double.parseDouble(text);
            } catch (RuntimeException e) {  // absent (null) or no number
                MenuLog.fault("size constraints were not set in button element");
                return null;
            }
        }
        String id = element.attribute("id");
        MenuButton button =
            new MenuButton(id == null ? "" : id, values[0], values[1], values[2], values[3]);
        MenuXml states = element.child("states");
        for (int i = 0; states != null && i < states.childCount(); ++i)
            readState(button, states.child(i));
        for (int key = 0; key < MenuButton.KEY_COUNT; ++key) {
            MenuXml list = element.child(MenuButton.LIST_NAMES[key]);
            for (int i = 0; list != null && i < list.childCount(); ++i) {
                MenuAction action = readAction(list.child(i));
                if (action != null)
                    button.addAction(key, action);
            }
        }
        return button;
    }

    private static void readState(MenuButton button, MenuXml element) {
        String name = element.attribute("name");
        String source = element.attribute("src");
        if (name == null || name.length() == 0)
            MenuLog.fault("statename was not set");
        else if (!name.equals("normal") && !name.equals("hover"))
            MenuLog.fault("unknown state name");
        else if (source == null || source.length() == 0)
            MenuLog.fault("sourcefile not set in state node");
        else if (name.equals("normal") && button.normalPicture == null)
            button.normalPicture = source;
        else if (name.equals("hover") && button.hoverPicture == null)
            button.hoverPicture = source;
    }

    private static MenuAction readAction(MenuXml element) {
        String typeName = element.attribute("type");
        if (typeName == null) {
            MenuLog.fault("no type is set for action");
            return null;
        }
        int type = MenuAction.typeOf(typeName);
        if (type < 0) {
            MenuLog.fault("unknown action type");
            return null;
        }
        String target = element.attribute("target");
        String clip = element.attribute("infile-id");
        return new MenuAction(type, target == null || type == MenuAction.PLAYALL ? "" : target,
                              clip == null ? "" : clip,
                              integer(element.attribute("chapter"), 0));
    }

    /** Faults that show only with the whole menu read: one line each, logged here once. */
    private static void check(Menu menu) {
        if (menu.pageCount() == 0)
            MenuLog.fault("the menu has no page; OK plays all movies");
        for (int p = 0; p < menu.pageCount(); ++p) {
            MenuPage page = menu.page(p);
            if (page.buttonCount() == 0)
                MenuLog.fault("page \"" + page.id + "\" has no buttons; OK plays all movies");
            else if (page.focusedId.length() > 0 && page.findButton(page.focusedId) == null)
                MenuLog.fault("page \"" + page.id + "\" focuses the unknown button \""
                              + page.focusedId + "\"");
            for (int b = 0; b < page.buttonCount(); ++b)
                checkButton(menu, page, page.button(b));
        }
    }

    private static void checkButton(Menu menu, MenuPage page, MenuButton button) {
        String where = "button \"" + button.id + "\" of page \"" + page.id + "\"";
        if (button.hoverPicture == null)
            MenuLog.fault(where + " has no hover picture");
        for (int key = 0; key < MenuButton.KEY_COUNT; ++key)
            for (int i = 0; i < button.actionCount(key); ++i) {
                MenuAction action = button.action(key, i);
                if (action.type == MenuAction.SELECT && page.findButton(action.target) == null)
                    MenuLog.fault(where + " selects the unknown button \"" + action.target
                                  + "\"");
                else if (action.type == MenuAction.PAGE && menu.findPage(action.target) == null)
                    MenuLog.fault(where + " opens the unknown page \"" + action.target + "\"");
                else if (action.type == MenuAction.PLAY && playlistOf(action.clip) < 0)
                    MenuLog.fault(where + " plays the unknown movie \"" + action.clip + "\"");
            }
    }

    /** The playlist number of a clip name (five decimal digits), or -1. */
    static int playlistOf(String clip) {
        if (clip == null || clip.length() == 0 || clip.length() > 5)
            return -1;
        for (int i = 0; i < clip.length(); ++i)
            if (clip.charAt(i) < '0' || clip.charAt(i) > '9')
                return -1;
        return Integer.parseInt(clip);
    }

    private static int integer(String text, int otherwise) {
        if (text == null)
            return otherwise;
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return otherwise;
        }
    }
}
