// fuzz/brm/bdj/tolmerra/bdj/MenuLoaderFuzz.java: a random-mutation fuzzer of the disc menu
// application's reader (MenuLoader, with MenuXmlReader below it) and of the navigation over
// what it reads, for the JDK (the menu is Java, libFuzzer is not). Each input is read as the
// bytes of "menu.xml" and, where a menu comes out, walked with keys from the first page;
// MenuError is the expected refusal, anything else thrown and an input that takes longer
// than a second are findings. Usage:
//   MenuLoaderFuzz replay FILE|FOLDER...          every file once; exit 1 on a finding
//   MenuLoaderFuzz fuzz SEEDS SCRATCH SECONDS [N]  mutate for SECONDS (seed N), keeping
//                                                  inputs of new outcomes in SCRATCH and
//                                                  findings as SCRATCH/crash-* and slow-*
package tolmerra.bdj;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;
import java.util.HashSet;
import java.util.Random;
import java.util.Vector;

public final class MenuLoaderFuzz {
    /** The reader's own limit on "menu.xml" is 4 MiB; mutants stay at the targets' 1 MiB. */
    static final int MAX_INPUT = 1 << 20;
    static final long SLOW_MS = 1000;
    /** Pieces of menus that random bytes seldom make. */
    static final String[] TOKENS = {
        "<menu>", "</menu>", "<pages>", "</pages>", "<page id=\"mainpage\" focused-id=\"b\">",
        "<page id=\"p\">", "</page>", "<button x=\"0.1\" y=\"0.1\" width=\"0.2\" height=\"0.1\" "
        + "id=\"b\">", "</button>", "<states><state name=\"hover\" src=\"1.png\"/></states>",
        "<onSelect>", "</onSelect>", "<onUp>", "</onUp>", "<onDown>", "</onDown>",
        "<action type=\"page\" target=\"p\"/>", "<action type=\"select\" target=\"b\"/>",
        "<action type=\"back\"/>", "<action type=\"play\" infile-id=\"00001\" chapter=\"1\"/>",
        "<action type=\"playall\"/>", "<background infile-id=\"00002\"/>",
        "<display-settings width=\"1280\" height=\"720\"/>", "<!--", "-->", "<![CDATA[", "]]>",
        "&amp;", "&#0;", "&#x10FFFF;", "<?xml version=\"1.0\"?>", "\"", "=", "/>", " id=\"\"",
        "-1", "1e400", "NaN", "99999999999", "\u00e9", "\uFFFF"};

    private MenuLoaderFuzz() {
    }

    /** Runs one input; the finding's text, or null for a clean run. */
    static String exercise(byte[] input) {
        long started = System.currentTimeMillis();
        try {
            String text = new String(input, "UTF-8");
            Menu menu = MenuTesting.read(text);
            if (menu != null)
                MenuTesting.walk(menu, 64, input.length);
        } catch (Throwable e) {  // every escape from the reader or navigator is a finding
            ByteArrayOutputStream trace = new ByteArrayOutputStream();
            e.printStackTrace(new PrintStream(trace));
            return "crash: " + trace;
        }
        long took = System.currentTimeMillis() - started;
        return took > SLOW_MS ? "slow: " + took + " ms" : null;
    }

    /** What a clean run came to, coarsely: new outcomes make an input worth mutating on. */
    static String outcome(byte[] input) {
        try {
            Menu menu = MenuTesting.read(new String(input, "UTF-8"));
            if (menu == null)
                return "refused";
            StringBuilder shape = new StringBuilder();
            shape.append(Math.min(menu.pageCount(), 4));
            for (int p = 0; p < Math.min(menu.pageCount(), 4); ++p) {
                MenuPage page = menu.page(p);
                shape.append('/').append(Math.min(page.buttonCount(), 4));
                for (int b = 0; b < Math.min(page.buttonCount(), 2); ++b)
                    for (int key = 0; key < MenuButton.KEY_COUNT; ++key)
                        shape.append(page.button(b).actionCount(key) > 0
                                         ? (char) ('a' + page.button(b).action(key, 0).type)
                                         : '-');
            }
            shape.append(' ').append(MenuTesting.walk(menu, 64, input.length).started.size() > 0);
            return shape.toString();
        } catch (Throwable e) {
            return "thrown";
        }
    }

    static byte[] readFile(File file) throws IOException {
        FileInputStream in = new FileInputStream(file);
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            byte[] buffer = new byte[65536];
            for (int n; (n = in.read(buffer)) > 0;)
                bytes.write(buffer, 0, n);
            return bytes.toByteArray();
        } finally {
            in.close();
        }
    }

    static void writeFile(File file, byte[] bytes) throws IOException {
        OutputStream out = new FileOutputStream(file);
        try {
            out.write(bytes);
        } finally {
            out.close();
        }
    }

    static void collect(File file, Vector<File> files) {
        File[] children = file.listFiles();
        if (children == null) {
            files.addElement(file);
            return;
        }
        java.util.Arrays.sort(children);
        for (int i = 0; i < children.length; ++i)
            collect(children[i], files);
    }

    static byte[] mutate(byte[] input, Vector<byte[]> pool, Random random) {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] data = input;
        for (int round = 1 + random.nextInt(4); round > 0; --round) {
            int at = data.length == 0 ? 0 : random.nextInt(data.length + 1);
            out.reset();
            switch (random.nextInt(7)) {
            case 0: {  // flip a bit
                if (data.length == 0)
                    break;
                data = data.clone();
                int i = random.nextInt(data.length);
                data[i] ^= (byte) (1 << random.nextInt(8));
                continue;
            }
            case 1: {  // a random byte
                if (data.length == 0)
                    break;
                data = data.clone();
                data[random.nextInt(data.length)] = (byte) random.nextInt(256);
                continue;
            }
            case 2: {  // delete a run
                int length = Math.min(data.length - at, 1 + random.nextInt(64));
                out.write(data, 0, at);
                out.write(data, at + length, data.length - at - length);
                break;
            }
            case 3: {  // copy a run elsewhere, sometimes many times
                if (data.length == 0)
                    break;
                int from = random.nextInt(data.length);
                int length = Math.min(data.length - from, 1 + random.nextInt(256));
                int times = random.nextInt(8) == 0 ? 1 + random.nextInt(2000) : 1;
                out.write(data, 0, at);
                for (int t = 0; t < times && out.size() < MAX_INPUT; ++t)
                    out.write(data, from, length);
                out.write(data, at, data.length - at);
                break;
            }
            case 4: {  // splice another input in
                byte[] other = pool.elementAt(random.nextInt(pool.size()));
                int from = other.length == 0 ? 0 : random.nextInt(other.length);
                int length = Math.min(other.length - from, random.nextInt(512));
                out.write(data, 0, at);
                out.write(other, from, length);
                out.write(data, at, data.length - at);
                break;
            }
            default: {  // a token
                byte[] token;
                try {
                    token = TOKENS[random.nextInt(TOKENS.length)].getBytes("UTF-8");
                } catch (IOException e) {
                    throw new IllegalStateException(e);
                }
                out.write(data, 0, at);
                out.write(token, 0, token.length);
                out.write(data, at, data.length - at);
                break;
            }
            }
            data = out.toByteArray();
        }
        if (data.length > MAX_INPUT) {
            byte[] cut = new byte[MAX_INPUT];
            System.arraycopy(data, 0, cut, 0, MAX_INPUT);
            data = cut;
        }
        return data;
    }

    static int replay(String[] paths) throws IOException {
        Vector<File> files = new Vector<File>();
        for (int i = 1; i < paths.length; ++i)
            collect(new File(paths[i]), files);
        int findings = 0;
        for (int i = 0; i < files.size(); ++i) {
            String finding = exercise(readFile(files.elementAt(i)));
            if (finding != null) {
                ++findings;
                System.out.println(files.elementAt(i) + ": " + finding);
            }
        }
        System.out.println("replayed " + files.size() + " inputs, " + findings + " findings");
        return findings == 0 ? 0 : 1;
    }

    static int fuzz(String[] args) throws IOException {
        File scratch = new File(args[2]);
        scratch.mkdirs();
        long seconds = Long.parseLong(args[3]);
        Random random = new Random(args.length > 4 ? Long.parseLong(args[4]) : 1);
        Vector<File> files = new Vector<File>();
        collect(new File(args[1]), files);
        collect(scratch, files);
        Vector<byte[]> pool = new Vector<byte[]>();
        HashSet<String> outcomes = new HashSet<String>();
        for (int i = 0; i < files.size(); ++i) {
            if (files.elementAt(i).getName().startsWith("crash-")
                || files.elementAt(i).getName().startsWith("slow-"))
                continue;
            byte[] input = readFile(files.elementAt(i));
            pool.addElement(input);
            outcomes.add(outcome(input));
        }
        if (pool.isEmpty())
            pool.addElement(new byte[0]);
        long end = System.currentTimeMillis() + seconds * 1000;
        long executions = 0;
        int findings = 0;
        long reported = System.currentTimeMillis();
        while (System.currentTimeMillis() < end) {
            byte[] input = mutate(pool.elementAt(random.nextInt(pool.size())), pool, random);
            ++executions;
            String finding = exercise(input);
            if (finding != null) {
                ++findings;
                String kind = finding.startsWith("slow") ? "slow-" : "crash-";
                File file = new File(scratch, kind + executions);
                writeFile(file, input);
                System.out.println(file + ": " + finding);
                continue;
            }
            String seen = outcome(input);
            if (outcomes.add(seen)) {
                pool.addElement(input);
                writeFile(new File(scratch, "new-" + executions), input);
            }
            if (System.currentTimeMillis() - reported > 60000) {
                reported = System.currentTimeMillis();
                System.out.println("#" + executions + " pool " + pool.size() + " findings "
                                   + findings);
            }
        }
        System.out.println("done: " + executions + " executions, " + pool.size()
                           + " inputs in the pool, " + findings + " findings");
        return findings == 0 ? 0 : 1;
    }

    public static void main(String[] args) throws IOException {
        // The reader's fault lines are the menu's log, not the fuzzer's.
        System.setErr(new PrintStream(new OutputStream() {
            public void write(int b) {
            }
        }));
        if (args.length >= 2 && args[0].equals("replay"))
            System.exit(replay(args));
        if (args.length >= 4 && args[0].equals("fuzz"))
            System.exit(fuzz(args));
        System.out.println("usage: MenuLoaderFuzz replay FILE|FOLDER... | "
                           + "fuzz SEEDS SCRATCH SECONDS [SEED]");
        System.exit(2);
    }
}
