// tolmerra/bdj/MenuScreen.java: the graphics of one menu page over its background video:
// every button in its "normal" picture where it has one, the focused one in its "hover"
// picture, the rest of the plane transparent.
package tolmerra.bdj;

import java.awt.Component;
import java.awt.Graphics;
import java.awt.Image;
import org.dvb.ui.DVBAlphaComposite;
import org.dvb.ui.DVBColor;
import org.dvb.ui.DVBGraphics;
import org.dvb.ui.UnsupportedDrawingOperationException;

/**
 * The component in the Xlet's scene, sized to the menu's display. show() is called on the
 * Xlet's event thread, paint() on the toolkit's; the shown state is swapped under the lock.
 */
final class MenuScreen extends Component implements MenuView {
    private static final long serialVersionUID = 1L;
    /** A picture whose size is within this many pixels of its rectangle's is drawn as it is:
     *  the editor renders the pictures at the rounded button size. */
    private static final int SIZE_SLACK = 2;

    private final Menu menu;
    private MenuPictures pictures;
    private final Object lock = new Object();
    private MenuPage page;      // guarded by lock
    private MenuButton focused; // guarded by lock

    MenuScreen(Menu menu) {
        this.menu = menu;
        setBounds(0, 0, menu.width, menu.height);
    }

    void setPictures(MenuPictures pictures) {
        this.pictures = pictures;
    }

    /** Shows the page with the focus on the button (null: none) and repaints. */
    public void show(MenuPage shown, MenuButton focus) {
        synchronized (lock) {
            page = shown;
            focused = focus;
        }
        repaint();
    }

    public void update(Graphics g) {
        paint(g);
    }

    public void paint(Graphics g) {
        MenuPage shown;
        MenuButton focus;
        synchronized (lock) {
            shown = page;
            focus = focused;
        }
        // Pictures replace what was drawn before, so that a button left by the focus shows
        // its own picture again and the video shows through transparent pixels.
        if (g instanceof DVBGraphics) {
            try {
                ((DVBGraphics) g).setDVBComposite(DVBAlphaComposite.Src);
            } catch (UnsupportedDrawingOperationException e) {
                // the player composes only over: the cleared plane below gives the same
            }
        }
        g.setColor(new DVBColor(0, 0, 0, 0));
        g.fillRect(0, 0, menu.width, menu.height);
        if (shown == null || pictures == null)
            return;
        for (int i = 0; i < shown.buttonCount(); ++i) {
            MenuButton button = shown.button(i);
            Image picture = pictures.get(button == focus ? button.hoverPicture
                                                         : button.normalPicture);
            if (picture != null)
                draw(g, picture, button);
        }
    }

    private void draw(Graphics g, Image picture, MenuButton button) {
        int x = (int) Math.round(button.x * menu.width);
        int y = (int) Math.round(button.y * menu.height);
        int width = (int) Math.round(button.width * menu.width);
        int height = (int) Math.round(button.height * menu.height);
        int pictureWidth = picture.getWidth(null), pictureHeight = picture.getHeight(null);
        if (Math.abs(pictureWidth - width) <= SIZE_SLACK
            && Math.abs(pictureHeight - height) <= SIZE_SLACK)
            g.drawImage(picture, x, y, null);
        else
            g.drawImage(picture, x, y, width, height, null);
    }
}
