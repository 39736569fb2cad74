// tolmerra/bdj/MenuPlayer.java: what the navigator asks of the player: a page's looping
// background, the movies, and the place in the menu a movie leaves for its return.
package tolmerra.bdj;

/** DiscControl on a player; faults are logged there, never thrown. */
interface MenuPlayer {
    /** Plays the clip looped behind the page; the same clip keeps playing, null stops it. */
    void showBackground(String clip);

    /** Plays one movie from a chapter mark (0: its start); the menu comes back at `back`. */
    void play(int playlist, int mark, MenuPlace back);

    /** Plays all movies in order; the menu comes back at `back`. */
    void playAll(MenuPlace back);

    /** The place the last movie left for the menu's return, or null (first start, top menu). */
    MenuPlace returnPlace();
}
