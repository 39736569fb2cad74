// tolmerra/bdj/MasterXlet.java: the disc's menu application, started by the menu title. It
// reads "res/menu.xml" and the pictures of "res/img" below the disc's JAR folder, shows the
// first page over its looping background and answers the remote's arrow keys and OK; a
// menu it cannot read at all starts all movies instead of leaving the screen black.
package tolmerra.bdj;

import java.awt.event.KeyEvent;
import javax.tv.xlet.Xlet;
import javax.tv.xlet.XletContext;
import javax.tv.xlet.XletStateChangeException;
import org.dvb.event.EventManager;
import org.dvb.event.UserEvent;
import org.dvb.event.UserEventListener;
import org.dvb.event.UserEventRepository;
import org.havi.ui.HScene;
import org.havi.ui.HSceneFactory;

/** The Xlet; its life cycle is the player's, and keys arrive on the Xlet's event thread. */
public final class MasterXlet implements Xlet, UserEventListener {
    private XletContext context;
    private HScene scene;
    private DiscControl disc;
    private volatile MenuNavigator navigator;

    public void initXlet(XletContext xletContext) throws XletStateChangeException {
        context = xletContext;
        disc = new DiscControl(context);
    }

    public void startXlet() throws XletStateChangeException {
        if (scene != null) {
            scene.setVisible(true);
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
        MenuScreen screen = new MenuScreen(menu);
        scene.add(screen);
        screen.setPictures(new MenuPictures(menu, resources + "img/", screen));
        navigator = new MenuNavigator(menu, screen, disc);
        // The keys are taken before the page shows, so that a key pressed as soon as the
        // menu is seen is answered.
        UserEventRepository keys = new UserEventRepository("menu keys");
        keys.addAllArrowKeys();
        keys.addKey(KeyEvent.VK_ENTER);
        EventManager.getInstance().addUserEventListener(this, keys);
        scene.setVisible(true);
        navigator.showFirstPage();
    }

    public void pauseXlet() {
        if (scene != null)
            scene.setVisible(false);
    }

    public void destroyXlet(boolean unconditional) throws XletStateChangeException {
        EventManager.getInstance().removeUserEventListener(this);
        disc.stopBackground();
        if (scene != null) {
            scene.setVisible(false);
            HSceneFactory.getInstance().dispose(scene);
            scene = null;
        }
    }

    public void userEventReceived(UserEvent event) {
        if (event.getType() != KeyEvent.KEY_PRESSED || navigator == null)
            return;
        switch (event.getCode()) {
        case KeyEvent.VK_UP:
            navigator.press(MenuButton.UP);
            break;
        case KeyEvent.VK_DOWN:
            navigator.press(MenuButton.DOWN);
            break;
        case KeyEvent.VK_LEFT:
            navigator.press(MenuButton.LEFT);
            break;
        case KeyEvent.VK_RIGHT:
            navigator.press(MenuButton.RIGHT);
            break;
        case KeyEvent.VK_ENTER:
            navigator.press(MenuButton.SELECT);
            break;
        default:
            break;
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
