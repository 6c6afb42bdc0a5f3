// Compiled into the programs of the sanitizer build only. On a real display Qt's accessibility bridge talks
// to the session bus, and libdbus keeps a buffer of its own until the process ends.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
