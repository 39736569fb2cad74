// tolmerra/bdj/MenuIndex.java: the pages of a menu or the buttons of a page by their ids,
// indexed as they are added, so that reading and checking a hand-made menu of tens of
// thousands of buttons costs one lookup per name, not a walk through all of them.
package tolmerra.bdj;

import java.util.Hashtable;

/** Filled by MenuLoader's thread, then read only; the probe count is shared and locked. */
final class MenuIndex<T> {
    private static long probes;
    private final Hashtable<String, T> entries = new Hashtable<String, T>();

    /** The first entry of an id is the one found, as in the order of the description. */
    void add(String id, T entry) {
        if (!entries.containsKey(id))
            entries.put(id, entry);
    }

    /** The entry of that id, or null (also for a null id). */
    T find(String id) {
        synchronized (MenuIndex.class) {
            ++probes;
        }
        return id == null ? null : entries.get(id);
    }

    /** The lookups made so far by all indexes, for the tests' bound on the reading's work. */
    static long probesForTesting() {
        synchronized (MenuIndex.class) {
            return probes;
        }
    }
}
