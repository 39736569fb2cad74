// A shared object for the dynamic-library tests: one exported function.
extern "C" __attribute__((visibility("default"))) int peruTestLibraryAdd(int a, int b) {
    return a + b;
}
