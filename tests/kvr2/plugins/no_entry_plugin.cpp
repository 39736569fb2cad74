// A library that exports no plug-in entry point.
extern "C" __attribute__((visibility("default"))) int kvr2_somethingElse() {
    return 1;
}
