// tolmerra/bdj/MenuLog.java: the application's lines in the player's log.
package tolmerra.bdj;

/** Writes one line per fault or event; any thread (System.err is synchronised). */
final class MenuLog {
    private MenuLog() {
    }

    /** A fault of the disc's menu: one line, which players built on libbluray log. */
    static void fault(String text) {
        System.err.println("menu fault: " + text);
    }

    static void info(String text) {
        System.out.println("menu: " + text);
    }
}
