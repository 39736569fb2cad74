// Options of the sanitizer builds of the platform tests.
//
// GIO keeps the shared MIME database it loads on the first content-type
// call for the rest of the process in a form LeakSanitizer cannot trace
// (about 100 bytes, once); that is GIO's own bookkeeping, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgio-2.0.so\n"; }
