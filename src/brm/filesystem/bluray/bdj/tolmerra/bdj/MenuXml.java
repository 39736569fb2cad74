// tolmerra/bdj/MenuXml.java: one element of the menu description, with its attributes and
// child elements in document order. Text between elements is not kept: the menu has none.
package tolmerra.bdj;

import java.util.Hashtable;
import java.util.Vector;

/** An element read by MenuXmlReader; confined to the thread that read it. */
final class MenuXml {
    final String name;
    private final Hashtable<String, String> attributes = new Hashtable<String, String>();
    private final Vector<MenuXml> children = new Vector<MenuXml>();

    MenuXml(String name) {
        this.name = name;
    }

    void setAttribute(String key, String value) {
        attributes.put(key, value);
    }

    void addChild(MenuXml child) {
        children.addElement(child);
    }

    /** The attribute's text, or null when the element has none of that name. */
    String attribute(String key) {
        return attributes.get(key);
    }

    int childCount() {
        return children.size();
    }

    MenuXml child(int index) {
        return children.elementAt(index);
    }

    /** The first child element of that name, or null. */
    MenuXml child(String childName) {
        for (int i = 0; i < children.size(); ++i)
            if (child(i).name.equals(childName))
                return child(i);
        return null;
    }
}
