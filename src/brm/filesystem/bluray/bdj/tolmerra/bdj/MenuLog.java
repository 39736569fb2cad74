// tolmerra/bdj/MenuLog.java: the application's lines in the player's log.
package tolmerra.bdj;

/** Writes one line per fault or event; any thread (System.err is synchronised). */
final class MenuLog {
    /** A hand-made menu of thousands of faulty buttons gets this many lines, then one more. */
    static final int MAX_FAULTS = 100;
    private static int faults;

    private MenuLog() {
    }

    /** A fault of the disc's menu: one line, which players built on libbluray log. */
    static void fault(String text) {
        int count;
        synchronized (MenuLog.class) {
            count = ++faults;
        }
        if (count <= MAX_FAULTS)
            System.err.println("menu fault: " + text);
        else if (count == MAX_FAULTS + 1)
            System.err.println("menu fault: more faults of the menu are not logged");
    }

    static void info(String text) {
        System.out.println("menu: " + text);
    }
}
