// The thread sanitizer's built-in suppressions for the timeline's tests: the
// toolkit's libraries are not instrumented, so their own threads (GLib's
// workers, GIO and D-Bus, fontconfig) synchronise through futexes the
// sanitizer cannot see. Our code is instrumented and gets no suppression.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libgtk-3.so.0\n"
           "called_from_lib:libgdk-3.so.0\n"
           "race:libglib-2.0.so.0\n"
           "race:libgio-2.0.so.0\n"
           "race:libgobject-2.0.so.0\n"
           "race:libgtk-3.so.0\n"
           "race:libgdk-3.so.0\n"
           "race:libdconfsettings.so\n"
           "called_from_lib:libfontconfig.so.1\n"
           "race:libfontconfig.so.1\n"
           "mutex:libgdk_pixbuf-2.0.so.0\n"
           // FFmpeg's decoder threads, and the toolkit's own thread records
           // (made and freed inside its base library), behind the resolver's
           // real clips and detached workers.
           "called_from_lib:libavcodec.so.59\n"
           "race:libavcodec.so.59\n"
           "race:libavutil.so.57\n"
           "race:libwx_baseu-3.2.so.0\n"
           // Xlib's display lock and the toolkit's event lock, both taken on
           // the main thread in either order.
           "deadlock:libX11.so.6\n";
}

// Every race the sanitizer sees is first looked up in its list of addresses
// it reported on, a list that grows with each new address and is searched
// from its start. The decoder's frames, written by FFmpeg's threads and read
// by our instrumented code, are suppressed races on a new address each time,
// which made the search most of a test's time. Without the lookup a race is
// still reported; one already reported on the same address may be reported
// once more, as its stacks decide.
extern "C" const char* __tsan_default_options() {
    return "suppress_equal_addresses=0";
}
