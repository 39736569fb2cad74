// tolmerra/bdj/MenuXmlReader.java: a small reader of the one XML form the disc's "menu.xml"
// has (elements, quoted attributes, the five named and the numeric character references, a
// declaration and comments); BD-J offers no XML library to lean on.
package tolmerra.bdj;

/** Reads a whole text into its root element; throws MenuError at the first fault. */
final class MenuXmlReader {
    /** Deeper nesting than a menu has is refused before it can exhaust the stack. */
    static final int MAX_DEPTH = 32;

    private final String text;
    private int at;
    private int depth;

    private MenuXmlReader(String text) {
        this.text = text;
    }

    static MenuXml read(String text) throws MenuError {
        MenuXmlReader reader = new MenuXmlReader(text);
        reader.skipMisc();
        if (!reader.startsWith("<"))
            throw new MenuError("the menu description holds no element");
        MenuXml root = reader.element();
        reader.skipMisc();
        if (reader.at < text.length())
            throw new MenuError("text after the menu element at offset " + reader.at);
        return root;
    }

    private boolean startsWith(String prefix) {
        return text.startsWith(prefix, at);
    }

    private void skipSpace() {
        while (at < text.length() && text.charAt(at) <= ' ')
            ++at;
    }

    /** Skips white space, the declaration, processing instructions and comments. */
    private void skipMisc() throws MenuError {
        for (;;) {
            skipSpace();
            if (startsWith("<?"))
                skipPast("?>");
            else if (startsWith("<!--"))
                skipPast("-->");
            else
                return;
        }
    }

    private void skipPast(String end) throws MenuError {
        int found = text.indexOf(end, at);
        if (found < 0)
            throw new MenuError("unterminated markup at offset " + at);
        at = found + end.length();
    }

    private String name() throws MenuError {
        int start = at;
        while (at < text.length()) {
            char c = text.charAt(at);
            if (c <= ' ' || c == '/' || c == '>' || c == '=' || c == '<')
                break;
            ++at;
        }
        if (at == start)
            throw new MenuError("a name is missing at offset " + start);
        return text.substring(start, at);
    }

    private void expect(char c) throws MenuError {
        if (at >= text.length() || text.charAt(at) != c)
            throw new MenuError("'" + c + "' expected at offset " + at);
        ++at;
    }

    /** An element from its '<' to the end of its closing tag. */
    private MenuXml element() throws MenuError {
        if (++depth > MAX_DEPTH)
            throw new MenuError("elements nested deeper than " + MAX_DEPTH + " at offset " + at);
        expect('<');
        MenuXml element = new MenuXml(name());
        for (;;) {
            skipSpace();
            if (startsWith("/>")) {
                at += 2;
                --depth;
                return element;
            }
            if (startsWith(">")) {
                ++at;
                break;
            }
            String key = name();
            skipSpace();
            expect('=');
            skipSpace();
            element.setAttribute(key, quoted());
        }
        for (;;) {
            int textEnd = text.indexOf('<', at);
            if (textEnd < 0)
                throw new MenuError("element " + element.name + " is not closed");
            at = textEnd;
            if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("</")) {
                at += 2;
                String closing = name();
                if (!closing.equals(element.name))
                    throw new MenuError("element " + element.name + " closed by " + closing);
                skipSpace();
                expect('>');
                --depth;
                return element;
            } else {
                element.addChild(element());
            }
        }
    }

    private String quoted() throws MenuError {
        if (at >= text.length() || (text.charAt(at) != '"' && text.charAt(at) != '\''))
            throw new MenuError("a quoted value is missing at offset " + at);
        char quote = text.charAt(at++);
        int end = text.indexOf(quote, at);
        if (end < 0)
            throw new MenuError("unterminated value at offset " + at);
        String value = decode(text.substring(at, end));
        at = end + 1;
        return value;
    }

    private static String decode(String raw) throws MenuError {
        if (raw.indexOf('&') < 0)
            return raw;
        StringBuffer out = new StringBuffer(raw.length());
        for (int i = 0; i < raw.length(); ++i) {
            char c = raw.charAt(i);
            if (c != '&') {
                out.append(c);
                continue;
            }
            int end = raw.indexOf(';', i);
            if (end < 0)
                throw new MenuError("unterminated character reference in " + raw);
            String entity = raw.substring(i + 1, end);
            if (entity.equals("amp"))
                out.append('&');
            else if (entity.equals("lt"))
                out.append('<');
            else if (entity.equals("gt"))
                out.append('>');
            else if (entity.equals("quot"))
                out.append('"');
            else if (entity.equals("apos"))
                out.append('\'');
            else if (entity.startsWith("#"))
                out.append(codePoint(entity));
            else
                throw new MenuError("unknown character reference &" + entity + ";");
            i = end;
        }
        return out.toString();
    }

    private static String codePoint(String entity) throws MenuError {
        try {
            int value = entity.startsWith("#x") || entity.startsWith("#X")
                            ? Integer.parseInt(entity.substring(2), 16)
                            : Integer.parseInt(entity.substring(1));
            return new String(Character.toChars(value));
        } catch (IllegalArgumentException e) {
            throw new MenuError("bad character reference &" + entity + ";");
        }
    }
}
