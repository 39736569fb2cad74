// tolmerra/bdj/DiscControl.java: what the menu asks of the player: the looping background
// playlist of a page, and the movie titles (play one through two registers, play all); the
// place the menu comes back to after a movie waits in registers of its own, which the disc's
// top-menu object clears.
package tolmerra.bdj;

import javax.media.Controller;
import javax.media.ControllerEvent;
import javax.media.ControllerListener;
import javax.media.EndOfMediaEvent;
import javax.media.Manager;
import javax.media.MediaLocator;
import javax.media.Player;
import javax.tv.service.SIManager;
import javax.tv.service.selection.ServiceContextFactory;
import javax.tv.xlet.XletContext;
import org.bluray.net.BDLocator;
import org.bluray.system.RegisterAccess;
import org.bluray.ti.Title;
import org.bluray.ti.selection.TitleContext;

/**
 * The player side of the menu; made by MasterXlet for its context. Called on the Xlet's
 * threads; the background's player is guarded by the object's lock.
 * Faults are logged, never thrown: a menu that cannot start something stays on screen.
 */
final class DiscControl implements ControllerListener, MenuPlayer {
    /** The title whose movie object plays all movies in order. */
    static final int PLAY_ALL_TITLE = 2;
    /** The title whose movie object plays the playlist of PLAYLIST_REGISTER from the mark of
     *  MARK_REGISTER. */
    static final int PLAY_ONE_TITLE = 3;
    static final int PLAYLIST_REGISTER = 1983;
    static final int MARK_REGISTER = 1602;
    /** 0 unless a movie started from the menu: then 2 + the focused button's position (1:
     *  none focused); the next register holds the number of pages on the way, the following
     *  ones their positions. */
    static final int RETURN_REGISTER = 1984;
    static final int RETURN_PAGES_REGISTER = 1985;

    private final XletContext context;
    private Player background;
    private String backgroundClip;

    DiscControl(XletContext context) {
        this.context = context;
    }

    /** Plays the clip looped behind the menu; the same clip keeps playing, null stops it. */
    public synchronized void showBackground(String clip) {
        if (clip != null && clip.equals(backgroundClip))
            return;
        stopBackground();
        int playlist = MenuLoader.playlistOf(clip);
        if (playlist < 0) {
            return;
        }
        try {
            Player player = Manager.createPlayer(new MediaLocator(playlistLocator(playlist)));
            player.addControllerListener(this);
            player.start();
            background = player;
            backgroundClip = clip;
        } catch (Exception e) {
            MenuLog.fault("the background " + clip + " cannot play: " + e);
        }
    }

    synchronized void stopBackground() {
        Player player = background;
        background = null;
        backgroundClip = null;
        if (player != null) {
            player.removeControllerListener(this);
            player.stop();
            player.close();
        }
    }

    /**
     * Loops the background: at its end the playlist starts again, in a player of its own (a
     * player only learns the end of its first run). The player's event thread is left at
     * once.
     */
    public void controllerUpdate(final ControllerEvent event) {
        if (!(event instanceof EndOfMediaEvent))
            return;
        new Thread(new Runnable() {
            public void run() {
                restart(event.getSourceController());
            }
        }, "menu background").start();
    }

    private synchronized void restart(Controller ended) {
        if (ended != background)
            return;  // another page's background took over meanwhile
        String clip = backgroundClip;
        stopBackground();
        showBackground(clip);
    }

    /** Plays one movie from a chapter mark (0: its start), through the play-one title. */
    public void play(int playlist, int mark, MenuPlace back) {
        RegisterAccess registers = RegisterAccess.getInstance();
        registers.setGPR(PLAYLIST_REGISTER, playlist);
        registers.setGPR(MARK_REGISTER, mark);
        keep(back);
        startTitle(PLAY_ONE_TITLE);
    }

    public void playAll(MenuPlace back) {
        keep(back);
        startTitle(PLAY_ALL_TITLE);
    }

    /** Plays all movies where the menu cannot show (it comes back to its first page). */
    void playAll() {
        playAll(null);
    }

    public MenuPlace returnPlace() {
        try {
            RegisterAccess registers = RegisterAccess.getInstance();
            int button = registers.getGPR(RETURN_REGISTER) - 2;
            int count = registers.getGPR(RETURN_PAGES_REGISTER);
            if (button < -1 || count < 1 || count > MenuPlace.MAX_PAGES)
                return null;  // cleared by the top menu, or never set
            int[] pages = new int[count];
            for (int i = 0; i < count; ++i)
                pages[i] = registers.getGPR(RETURN_PAGES_REGISTER + 1 + i);
            return new MenuPlace(pages, button);
        } catch (Exception e) {
            MenuLog.fault("the menu's place cannot be read: " + e);
            return null;
        }
    }

    private static void keep(MenuPlace back) {
        RegisterAccess registers = RegisterAccess.getInstance();
        if (back == null) {
            registers.setGPR(RETURN_REGISTER, 0);
            return;
        }
        registers.setGPR(RETURN_PAGES_REGISTER, back.pageCount());
        for (int i = 0; i < back.pageCount(); ++i)
            registers.setGPR(RETURN_PAGES_REGISTER + 1 + i, back.page(i));
        registers.setGPR(RETURN_REGISTER, back.button + 2);
    }

    private void startTitle(int number) {
        MenuLog.info("title " + number);
        stopBackground();
        try {
            Title title = (Title) SIManager.createInstance().getService(
                new BDLocator("bd://" + Integer.toHexString(number)));
            TitleContext titles =
                (TitleContext) ServiceContextFactory.getInstance().getServiceContext(context);
            titles.start(title, true);
        } catch (Exception e) {
            MenuLog.fault("title " + number + " cannot start: " + e);
        }
    }

    private static String playlistLocator(int playlist) {
        String digits = Integer.toString(playlist);
        while (digits.length() < 5)
            digits = "0" + digits;
        return "bd://PLAYLIST:" + digits;
    }
}
