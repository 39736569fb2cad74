// tolmerra/bdj/MenuPlace.java: a place in the menu as positions: the pages shown on the way
// (the page history, the shown page last) and the focused button. It outlives the menu
// application, which the player ends while a movie plays, in the player's registers.
package tolmerra.bdj;

/** Immutable. */
final class MenuPlace {
    /** The deepest history kept: a person goes back a few pages, never dozens. */
    static final int MAX_PAGES = 32;

    private final int[] pages;
    /** The focused button's position on the shown page, -1 for none. */
    final int button;

    /** `pages` oldest first, at least one; only the last MAX_PAGES are kept. */
    MenuPlace(int[] pages, int button) {
        int kept = Math.min(pages.length, MAX_PAGES);
        this.pages = new int[kept];
        System.arraycopy(pages, pages.length - kept, this.pages, 0, kept);
        this.button = button;
    }

    int pageCount() {
        return pages.length;
    }

    int page(int index) {
        return pages[index];
    }
}
