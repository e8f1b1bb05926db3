/// The system's font library keeps its configuration in a way that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

/// The checker guesses the bounds of a library's thread-local block from its address. For one address in a few hundred
/// the guess is wild, and the check crashes after the test has passed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
