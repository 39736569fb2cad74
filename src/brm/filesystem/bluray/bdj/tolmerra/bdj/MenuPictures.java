// tolmerra/bdj/MenuPictures.java: the buttons' pictures, loaded from "res/img" on the disc
// before the first page shows; a picture that is missing or unreadable is logged once and
// left out.
package tolmerra.bdj;

import java.awt.Component;
import java.awt.Image;
import java.awt.MediaTracker;
import java.awt.Toolkit;
import java.io.File;
import java.util.Enumeration;
import java.util.Hashtable;

/** The decoded pictures by name; loaded on the Xlet's thread, then read by the painter. */
final class MenuPictures {
    private final Hashtable<String, Image> pictures = new Hashtable<String, Image>();

    /** Loads every picture the menu names from the folder (its path ends in a separator). */
    MenuPictures(Menu menu, String folder, Component owner) {
        MediaTracker tracker = new MediaTracker(owner);
        Hashtable<String, Object> loading = new Hashtable<String, Object>();
        for (int p = 0; p < menu.pageCount(); ++p)
            for (int b = 0; b < menu.page(p).buttonCount(); ++b) {
                MenuButton button = menu.page(p).button(b);
                start(button.normalPicture, folder, tracker, loading);
                start(button.hoverPicture, folder, tracker, loading);
            }
        try {
            tracker.waitForAll();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        for (Enumeration<String> names = loading.keys(); names.hasMoreElements();) {
            String name = names.nextElement();
            Object loaded = loading.get(name);
            if (!(loaded instanceof Image))
                continue;  // missing, logged when it was looked for
            Image image = (Image) loaded;
            if (image.getWidth(null) <= 0 || image.getHeight(null) <= 0)
                MenuLog.fault("the picture res/img/" + name + " cannot be read");
            else
                pictures.put(name, image);
        }
    }

    private static void start(String name, String folder, MediaTracker tracker,
                              Hashtable<String, Object> loading) {
        if (name == null || loading.containsKey(name))
            return;
        String path = folder + name;
        if (!new File(path).isFile()) {
            MenuLog.fault("the picture res/img/" + name + " is missing");
            loading.put(name, Boolean.FALSE);
            return;
        }
        Image image = Toolkit.getDefaultToolkit().createImage(path);
        tracker.addImage(image, 0);
        loading.put(name, image);
    }

    /** The picture of that name, or null where there is none. */
    Image get(String name) {
        return name == null ? null : pictures.get(name);
    }
}
