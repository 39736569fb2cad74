// tolmerra/bdj/MenuAction.java: one action of a button's key list.
package tolmerra.bdj;

/** An action as the menu description gives it; immutable. */
final class MenuAction {
    static final int PLAY = 0;
    static final int SELECT = 1;
    static final int BACK = 2;
    static final int PAGE = 3;
    static final int PLAYALL = 4;

    private static final String[] NAMES = {"play", "select", "back", "page", "playall"};

    final int type;
    /** The button (select) or page (page) the action leads to; empty for the others. */
    final String target;
    /** For play: the clip name of the movie, its playlist number in decimal. */
    final String clip;
    /** For play: the chapter to start at, 0 for the movie's start. */
    final int chapter;

    MenuAction(int type, String target, String clip, int chapter) {
        this.type = type;
        this.target = target;
        this.clip = clip;
        this.chapter = chapter;
    }

    /** The type code of an action name, or -1 for a name the menu does not know. */
    static int typeOf(String name) {
        for (int i = 0; i < NAMES.length; ++i)
            if (NAMES[i].equals(name))
                return i;
        return -1;
    }
}
