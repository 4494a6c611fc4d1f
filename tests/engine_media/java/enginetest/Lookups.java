package enginetest;

// Methods for the JNI support's lookups: a static one, an instance one and one that throws.
public class Lookups {
    public static int answer() {
        return 42;
    }

    public int twice(int value) {
        return 2 * value;
    }

    public static int fail() {
        throw new IllegalStateException("host method failed");
    }
}
