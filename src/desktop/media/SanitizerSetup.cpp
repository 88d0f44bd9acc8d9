// Linked into sanitizer builds only, to keep the leak checker from blaming us for the system's graphics libraries.

extern "C" {

/// What the build names to the linker to bring this file in.
int plimbo_sanitizer_setup = 0;

/// Mesa holds memory in its globals, which would look leaked once its driver were unloaded.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
