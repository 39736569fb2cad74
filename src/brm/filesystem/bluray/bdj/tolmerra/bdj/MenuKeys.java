// tolmerra/bdj/MenuKeys.java: the remote's keys by both roads a player may use: the event
// manager's listener and the AWT key events of the focused component. A player that uses
// both (libbluray does) hands every key twice, on two threads; the twin of a key the other
// road already brought, of the same code and pressed at the same moment, is dropped, so that
// each key runs once whichever road comes first.
package tolmerra.bdj;

import java.awt.event.KeyEvent;
import java.awt.event.KeyListener;
import java.util.Vector;
import org.dvb.event.UserEvent;
import org.dvb.event.UserEventListener;

/** Called on the Xlet's event threads (the listener's and the toolkit's); locks itself. */
final class MenuKeys implements UserEventListener, KeyListener {
    static final int LISTENER = 0;
    static final int FOCUS = 1;
    /** Twins carry press times this close; keys of a person's hand lie farther apart. */
    static final long TWIN_MS = 400;
    /** Keys of one road kept for their twins: a player's queue holds no more. */
    private static final int KEPT = 16;

    private final MenuNavigator navigator;
    /** Per road, the press times and codes of the keys whose twin has not come (oldest first). */
    private final Vector<long[]> byListener = new Vector<long[]>();
    private final Vector<long[]> byFocus = new Vector<long[]>();

    MenuKeys(MenuNavigator navigator) {
        this.navigator = navigator;
    }

    public void userEventReceived(UserEvent event) {
        if (event.getType() == KeyEvent.KEY_PRESSED)
            key(LISTENER, event.getCode(), event.getWhen());
    }

    public void keyPressed(KeyEvent event) {
        if (key(FOCUS, event.getKeyCode(), event.getWhen()))
            event.consume();
    }

    public void keyReleased(KeyEvent event) {
    }

    public void keyTyped(KeyEvent event) {
    }

    /** A key pressed at `when` by the road; true when it is one of the menu's keys. */
    boolean key(int road, int code, long when) {
        int key = keyOf(code);
        if (key < 0)
            return false;
        if (firstOfTwins(road, code, when))
            navigator.press(key);
        return true;
    }

    /** True for a key whose twin has not come by the other road yet. */
    private synchronized boolean firstOfTwins(int road, int code, long when) {
        Vector<long[]> own = road == LISTENER ? byListener : byFocus;
        Vector<long[]> other = road == LISTENER ? byFocus : byListener;
        forget(other, when);
        forget(own, when);
        for (int i = 0; i < other.size(); ++i) {
            long[] key = other.elementAt(i);
            if (key[1] == code) {
                other.removeElementAt(i);
                return false;
            }
        }
        if (own.size() >= KEPT)
            own.removeElementAt(0);
        own.addElement(new long[] {when, code});
        return true;
    }

    /** Leaves out the keys pressed too long before `when` to be its twin. */
    private static void forget(Vector<long[]> keys, long when) {
        while (!keys.isEmpty() && Math.abs(when - keys.elementAt(0)[0]) > TWIN_MS)
            keys.removeElementAt(0);
    }

    private static int keyOf(int code) {
        switch (code) {
        case KeyEvent.VK_UP:
            return MenuButton.UP;
        case KeyEvent.VK_DOWN:
            return MenuButton.DOWN;
        case KeyEvent.VK_LEFT:
            return MenuButton.LEFT;
        case KeyEvent.VK_RIGHT:
            return MenuButton.RIGHT;
        case KeyEvent.VK_ENTER:
            return MenuButton.SELECT;
        default:
            return -1;
        }
    }
}
