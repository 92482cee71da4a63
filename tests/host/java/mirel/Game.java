package mirel;

/** What a Java host drives the game with. Every call is made on the same thread. */
public final class Game {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;
    public static final int KEY_BACK = 6, KEY_MENU = 18;

    static {
        System.loadLibrary("mirel");
    }

    /** Null when the game runs, else why not. */
    public static native String launch(String assetFolder, String dataFolder, int width, int height, boolean offScreen);

    /** False once the game wants to end. */
    public static native boolean frame();

    /** In pixels from the top left. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void key(int code);

    /** "\b" deletes backward and "\n" closes the keyboard. */
    public static native void text(String typed);

    public static native void enterBackground();

    public static native void enterForeground();

    public static native void close();
}
