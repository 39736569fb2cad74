// tolmerra/bdj/MenuError.java: a fault of the menu description, with the menu's own text.
package tolmerra.bdj;

/** Thrown by the reader for text that is no well-formed element tree. */
final class MenuError extends Exception {
    private static final long serialVersionUID = 1L;

    MenuError(String text) {
        super(text);
    }
}
