// quorvane/last_error.cpp: reference-counted error objects, one current per thread.
#include "platform/moviedisc/core/last_error.h"

#include <atomic>

#include "quorvane.h"

namespace quorvane {

namespace {

// Keeps one error object per thread behind a C-style function table, its lifetime ruled by a
// reference count. Setting an error builds a fresh object whose first reference belongs to the
// thread's slot, and gives up the slot's reference to the one before. Reading it adds a reference
// for the caller, and whoever drops the last one deletes the object.
struct ErrorObject {
    // Stays the first member: self casts a pointer to it straight back to the whole object.
    quorvane_error base;
    std::atomic<int> refs{1};
    int code = 0;
    std::string text;
    std::string what;
    std::string xml;
};

ErrorObject* self(quorvane_error* e) { return reinterpret_cast<ErrorObject*>(e); }

void errorAddRef(quorvane_error* e) { ++self(e)->refs; }
void errorRelease(quorvane_error* e) {
    if (--self(e)->refs == 0)
        delete self(e);
}
int errorCode(quorvane_error* e) { return self(e)->code; }
const char* errorString(quorvane_error* e) { return self(e)->text.c_str(); }
const char* errorWhat(quorvane_error* e) { return self(e)->what.c_str(); }
int errorAdditionalCode(quorvane_error*) { return 0; }
const char* errorXml(quorvane_error* e) { return self(e)->xml.c_str(); }

const quorvane_error_vtbl kErrorVtbl = {errorRelease,        errorCode, errorString, errorWhat,
                                        errorAdditionalCode, errorXml,  errorAddRef};

/// Releases the thread's error when the thread ends.
struct ThreadError {
    ErrorObject* error = nullptr;
    ~ThreadError() {
        if (error)
            errorRelease(&error->base);
    }
};
thread_local ThreadError t_lastError;

}  // namespace

void setLastError(int code, const std::string& what, const std::string& xml) {
    setLastErrorTexts(code, what, what,
                      xml.empty() ? "<error code=\"" + std::to_string(code) + "\"/>" : xml);
}

void setLastErrorTexts(int code, const std::string& text, const std::string& what,
                       const std::string& xml) {
    auto* e = new ErrorObject;
    e->base.vtbl = &kErrorVtbl;
    e->code = code;
    e->text = text;
    e->what = what;
    e->xml = xml;
    if (t_lastError.error)
        errorRelease(&t_lastError.error->base);
    t_lastError.error = e;
}

quorvane_error* lastError() {
    ErrorObject* e = t_lastError.error;
    if (!e)
        return nullptr;
    // The caller owns this reference and must release it; until then the object outlives a newer
    // error or the thread's end.
    errorAddRef(&e->base);
    return &e->base;
}

}  // namespace quorvane
