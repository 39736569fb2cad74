// tolmerra/bdj/MenuView.java: where the navigator shows the page it is on.
package tolmerra.bdj;

/** The screen of the menu (MenuScreen on a player); called with the navigator's lock held. */
interface MenuView {
    /** Shows the page with the focus on the button (null: none). */
    void show(MenuPage page, MenuButton focused);
}
