// A library for the loader's tests: one function, found by its name.
extern "C" __attribute__((visibility("default"))) int TorvexLoadableAnswer() {
    return 42;
}
