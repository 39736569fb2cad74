// tolmerra/bdj/MasterXlet.java: the disc's menu application, started by the menu title. It
// reads "res/menu.xml" and the pictures of "res/img" below the disc's JAR folder, shows the
// first page (or the place a movie left) over its looping background and answers the
// remote's arrow keys and OK, by the event manager and by the focus its screen takes; a menu
// it cannot read at all starts all movies instead of leaving the screen black.
package tolmerra.bdj;

import java.awt.event.KeyEvent;
import javax.tv.xlet.Xlet;
import javax.tv.xlet.XletContext;
import javax.tv.xlet.XletStateChangeException;
import org.dvb.event.EventManager;
import org.dvb.event.UserEventRepository;
import org.havi.ui.HScene;
import org.havi.ui.HSceneFactory;

/** The Xlet; its life cycle is the player's, and keys arrive on the Xlet's event threads. */
public final class MasterXlet implements Xlet {
    private XletContext context;
    private HScene scene;
    private MenuScreen screen;
    private DiscControl disc;
    private MenuKeys keys;

    public void initXlet(XletContext xletContext) throws XletStateChangeException {
        context = xletContext;
        disc = new DiscControl(context);
    }

    public void startXlet() throws XletStateChangeException {
        if (scene != null) {
            scene.setVisible(true);
            takeFocus();
            return;
        }
        String resources = discRoot() + "BDMV/JAR/res/";
        Menu menu;
        try {
            menu = MenuLoader.load(resources + "menu.xml");
        } catch (Exception e) {
            MenuLog.fault("the menu cannot be read (" + e.getMessage() + "); all movies play");
            disc.playAll();
            return;
        }
        scene = HSceneFactory.getInstance().getDefaultHScene();
        scene.setBackgroundMode(HScene.NO_BACKGROUND_FILL);
        screen = new MenuScreen(menu);
        scene.add(screen);
        screen.setPictures(new MenuPictures(menu, resources + "img/", screen));
        MenuNavigator navigator = new MenuNavigator(menu, screen, disc);
        // The keys are taken before the page shows, so that a key pressed as soon as the
        // menu is seen is answered.
        keys = new MenuKeys(navigator);
        UserEventRepository repository = new UserEventRepository("menu keys");
        repository.addAllArrowKeys();
        repository.addKey(KeyEvent.VK_ENTER);
        EventManager.getInstance().addUserEventListener(keys, repository);
        screen.setFocusable(true);
        screen.addKeyListener(keys);
        scene.setVisible(true);
        // The focus is asked for before the page is drawn, so that the player has granted it
        // by the time a person sees the page and presses a key.
        takeFocus();
        navigator.showFirstPage();
    }

    /** The scene and its screen take the focus, for players that hand keys to its owner. */
    private void takeFocus() {
        scene.requestFocus();
        screen.requestFocus();
    }

    public void pauseXlet() {
        if (scene != null)
            scene.setVisible(false);
    }

    public void destroyXlet(boolean unconditional) throws XletStateChangeException {
        if (keys != null)
            EventManager.getInstance().removeUserEventListener(keys);
        disc.stopBackground();
        if (scene != null) {
            scene.setVisible(false);
            HSceneFactory.getInstance().dispose(scene);
            scene = null;
        }
    }

    /** The disc's root folder with a trailing separator. */
    private static String discRoot() {
        String root = System.getProperty("bluray.vfs.root");
        if (root == null || root.length() == 0)
            return "";
        return root.endsWith("/") ? root : root + "/";
    }
}
