// SDL loads and unloads video drivers (EGL, mesa) that keep allocations to the end; with them gone the
// leak checker cannot tell whose they are. Our own code's leaks are checked in the model tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
