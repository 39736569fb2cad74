// platform/twain/api.cpp: the exported C functions, each a shell around its
// C++ body; nothing thrown crosses the interface.
#include "twain_32.h"

#include <new>
#include <string>

#include "platform/twain/scan_source.h"
#include "platform/twain/source_manager.h"
#include "platform/twain/twain_error.h"

// The opaque handle type of the C interface. It holds the manager by value, so deleting the handle
// also destroys the manager.
struct twain32_manager_s {
    twain::CSourceManager impl;
};

namespace twain {

namespace {

/// Runs `body` and maps what it throws to a code.
template <class FBody> int guarded(FBody&& body) {
    // Bodies hand their results out through captured references, so the return value is free for
    // the code. A CTwainError keeps its own code; the last handler makes sure that nothing passes
    // through.
    try {
        body();
        return TWAIN32_OK;
    } catch (const CTwainError& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return TWAIN32_E_NO_MEMORY;
    } catch (...) {
        // Whatever else escaped the inside is a device failure to the caller.
        return TWAIN32_E_DEVICE;
    }
}

CSourceManager& managerOf(twain32_manager manager) {
    // Only null is detected. Any other handle must come from twain32_manager_open and must not
    // have been closed.
    if (!manager)
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    return manager->impl;
}

CScanSource& sourceOf(twain32_source source) {
    if (!source)
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    // The source handle is the CScanSource pointer itself under another type, cast in
    // twain32_source_open. Both casts have to name the same class.
    return *reinterpret_cast<CScanSource*>(source);
}

// Turns a null result pointer into the invalid argument code. The functions below call it before
// the real work, so a bad pointer has no effect on the device.
template <class T> T& outOf(T* out) {
    if (!out)
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    return *out;
}

}  // namespace

}  // namespace twain

using twain::guarded;

extern "C" {

int twain32_manager_open(twain32_manager* manager) {
    return guarded([&] {
        // Nulled first, so that the caller holds null and no stray value if the construction
        // throws.
        twain::outOf(manager) = nullptr;
        *manager = new twain32_manager_s();
    });
}

int twain32_manager_close(twain32_manager manager) {
    // Closing null succeeds, since delete ignores it.
    return guarded([&] { delete manager; });
}

int twain32_source_count(twain32_manager manager, int32_t* count) {
    return guarded([&] {
        int32_t& out = twain::outOf(count);
        // Written only when listSources returns normally; after a failure *count keeps its old
        // value.
        out = twain::managerOf(manager).listSources();
    });
}

int twain32_source_name(twain32_manager manager, int32_t index, const char** name) {
    return guarded([&] {
        const char*& out = twain::outOf(name);
        // The caller gets the string's own buffer and no copy: it must not free it, and the
        // pointer lasts only as long as that string stays unchanged.
        out = twain::managerOf(manager).sourceName(index).c_str();
    });
}

int twain32_default_source(twain32_manager manager, const char** name) {
    return guarded([&] {
        // The same borrowing as in twain32_source_name applies to this pointer.
        const char*& out = twain::outOf(name);
        out = twain::managerOf(manager).defaultSource().c_str();
    });
}

int twain32_set_default_source(twain32_manager manager, const char* name) {
    return guarded([&] {
        twain::CSourceManager& impl = twain::managerOf(manager);
        // Here outOf works as the null check and yields the first character. A null name is thus
        // an invalid argument, while an empty one is passed on as an empty string.
        impl.setDefaultSource(std::string(twain::outOf(name) ? name : ""));
    });
}

int twain32_source_open(twain32_manager manager, const char* name, twain32_source* source) {
    return guarded([&] {
        twain32_source& out = twain::outOf(source);
        // Cleared before the manager is checked, so *source is null after any later failure.
        out = nullptr;
        twain::CSourceManager& impl = twain::managerOf(manager);
        // Unlike in twain32_set_default_source, a null name is allowed and counts as an empty one.
        out = reinterpret_cast<twain32_source>(impl.openSource(name ? name : ""));
    });
}

int twain32_source_close(twain32_source source) {
    return guarded([&] {
        // Null is accepted and does nothing, whereas the other source functions reject it.
        if (source) {
            twain::CScanSource& impl = twain::sourceOf(source);
            // The source is closed through the manager that owns it, so that manager must still be
            // open at this point.
            impl.owner()->closeSource(&impl);
        }
    });
}

int twain32_set_transfer_count(twain32_source source, int32_t count) {
    // The count is not checked here; a refusal has to come out of setTransferCount as an
    // exception, which guarded maps to a code. The same holds for max_bytes in twain32_enable.
    return guarded([&] { twain::sourceOf(source).setTransferCount(count); });
}

int twain32_enable(twain32_source source, int64_t max_bytes) {
    return guarded([&] { twain::sourceOf(source).enable(max_bytes); });
}

int twain32_disable(twain32_source source) {
    return guarded([&] { twain::sourceOf(source).disable(); });
}

int twain32_cancel(twain32_source source) {
    return guarded([&] { twain::sourceOf(source).cancel(); });
}

int twain32_poll_event(twain32_source source, int32_t* event) {
    return guarded([&] {
        int32_t& out = twain::outOf(event);
        // The event is written only on success, so look at the return code before reading it.
        out = twain::sourceOf(source).pollEvent();
    });
}

int twain32_image_info_get(twain32_source source, twain32_image_info* info) {
    return guarded([&] {
        twain32_image_info& out = twain::outOf(info);
        out = twain::sourceOf(source).imageInfo();
    });
}

int twain32_transfer(twain32_source source, const uint8_t** pixels, twain32_image_info* info) {
    return guarded([&] {
        const uint8_t*& out = twain::outOf(pixels);
        // Cleared before info is checked: a null info gives the invalid argument code and leaves
        // *pixels null.
        out = nullptr;
        twain32_image_info& outInfo = twain::outOf(info);
        // The info is filled by reference during the call, so its content counts only when the
        // result is TWAIN32_OK. The pixels are handed out as a plain pointer, without a copy.
        out = twain::sourceOf(source).transfer(outInfo);
    });
}

int twain32_end_transfer(twain32_source source, int32_t* pending) {
    return guarded([&] {
        int32_t& out = twain::outOf(pending);
        // The value endTransfer returns goes to *pending, and only if it does not throw.
        out = twain::sourceOf(source).endTransfer();
    });
}

const char* twain32_strerror(int code) {
    // The texts are literals, valid for the whole run and not to be freed. An unlisted code gets
    // the default text, so the result is never null.
    switch (code) {
    case TWAIN32_OK:
        return "Success";
    case TWAIN32_E_UNAVAILABLE:
        return "Scanner access could not be initialised";
    case TWAIN32_E_NO_SOURCE:
        return "No such scanner or camera";
    case TWAIN32_E_DEVICE:
        return "The scanner reported an error";
    case TWAIN32_E_CANCELLED:
        return "The scan was cancelled";
    case TWAIN32_E_TOO_LARGE:
        return "The picture is too large";
    case TWAIN32_E_UNSUPPORTED:
        return "The scanner delivered a picture format that cannot be read";
    case TWAIN32_E_STATE:
        return "The call does not fit the scanner's state";
    case TWAIN32_E_INVALID_ARG:
        return "Invalid argument";
    case TWAIN32_E_NO_MEMORY:
        return "Out of memory";
    default:
        return "Unknown error";
    }
}

}  // extern "C"
