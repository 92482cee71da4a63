package qx.utils;

import java.util.ArrayList;
import java.util.List;

/** The Java end of the command channel. This one notes what it gets, as Java's own escapes, and echoes it. */
public final class QXUtils {
    private static final List<String> calls = new ArrayList<>();

    public static native void cppcallback(int result, String text, int type);

    public static void cpp_actionvoid(int action, String text) {
        note(action, text);
        if (text.equals("throw"))
            throw new IllegalStateException();
        if (action == 1)
            cppcallback(0, "opened," + text, 56);
    }

    public static String cpp_action_retstring(int action, String text) {
        note(action, text);
        if (text.equals("throw"))
            throw new IllegalStateException();
        return text.isEmpty() ? null : text + "\uD83E\uDD84";
    }

    public static void cpp_actionvoid_callback(int action, int tag, String text) {
        note(action, text);
        cppcallback(tag, text, action);
    }

    public static String takeCalls() {
        String all = String.join("; ", calls);
        calls.clear();
        return all;
    }

    private static void note(int action, String text) {
        StringBuilder line = new StringBuilder(action + " ");
        text.chars().forEach(c -> line.append(c < 128 ? Character.toString(c) : String.format("\\u%04X", c)));
        calls.add(line.toString());
    }
}
