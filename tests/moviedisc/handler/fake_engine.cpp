// A stand-in engine library for the binding's tests (libquorvane_fake.so): a few entry
// points with recognisable answers, refusals of one context mode and of a sample rate of 0,
// and no node entry points.
#include <string>

#include "quorvane.h"

namespace {

struct FakeError {
    quorvane_error base;
    int refs = 1;
};

void errRelease(quorvane_error* e) {
    if (--reinterpret_cast<FakeError*>(e)->refs == 0)
        delete reinterpret_cast<FakeError*>(e);
}
void errAddRef(quorvane_error* e) { ++reinterpret_cast<FakeError*>(e)->refs; }
int errCode(quorvane_error*) { return 42; }
const char* errString(quorvane_error*) { return "context refused: mode 99"; }
const char* errWhat(quorvane_error*) { return "fake engine"; }
int errAdditional(quorvane_error*) { return 0; }
const char* errXml(quorvane_error*) { return "<error code=\"42\"/>"; }
const quorvane_error_vtbl kErrorVtbl = {errRelease,    errCode, errString, errWhat,
                                        errAdditional, errXml,  errAddRef};

struct FakeContext {
    quorvane_context base;
    int refs = 1;
};
void ctxAddRef(quorvane_context* c) { ++reinterpret_cast<FakeContext*>(c)->refs; }
void ctxRelease(quorvane_context* c) {
    if (--reinterpret_cast<FakeContext*>(c)->refs == 0)
        delete reinterpret_cast<FakeContext*>(c);
}
int ctxRegister(quorvane_context*, const char*, const char*) { return 1; }
void ctxFlag(quorvane_context*, int) {}
const char* ctxSerialize(quorvane_context*) { return "<fakecontext/>"; }
int ctxRead(quorvane_context*, const char*) { return 1; }
void ctxOption(quorvane_context*, int) {}
const quorvane_context_vtbl kContextVtbl = {ctxAddRef, ctxRelease,   ctxRegister, ctxRegister,
                                            ctxFlag,   ctxSerialize, ctxRead,     ctxOption};

struct FakeAudioExtractor {
    quorvane_audio_extractor base;
    int refs = 1;
};
int g_audioReleases = 0;
void axRelease(quorvane_audio_extractor* x) {
    ++g_audioReleases;
    if (--reinterpret_cast<FakeAudioExtractor*>(x)->refs == 0)
        delete reinterpret_cast<FakeAudioExtractor*>(x);
}
void axAddRef(quorvane_audio_extractor* x) { ++reinterpret_cast<FakeAudioExtractor*>(x)->refs; }
const quorvane_audio_extractor_vtbl kAudioExtractorVtbl = {axRelease, nullptr, nullptr, nullptr,
                                                           nullptr,   nullptr, nullptr, nullptr,
                                                           nullptr,   nullptr, nullptr, axAddRef};

bool g_failed = false;
void* g_window = nullptr;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) quorvane_context* MovieDisc_createContext(void*, int mode) {
    g_failed = mode == 99;
    if (g_failed)
        return nullptr;
    auto* c = new FakeContext;
    c->base.vtbl = &kContextVtbl;
    return &c->base;
}

__attribute__((visibility("default"))) quorvane_error* MovieDisc_getLastError(void) {
    if (!g_failed)
        return nullptr;
    auto* e = new FakeError;
    e->base.vtbl = &kErrorVtbl;
    return &e->base;
}

__attribute__((visibility("default"))) int MovieDisc_setFocusWindow(void* window) {
    g_window = window;
    return 1;
}

__attribute__((visibility("default"))) int MovieDisc_getCurrentGraphicsAdapter(void) { return 7; }

__attribute__((visibility("default"))) int MovieDisc_setGraphicsAdapter(int adapter) {
    return adapter + 1;
}

/// Refuses a sample rate of 0 (like a context of mode 99).
__attribute__((visibility("default"))) quorvane_audio_extractor*
MovieDisc_getAudioExtractor(void*, quorvane_context*, const quorvane_audio_extractor_params* p, int,
                            int) {
    g_failed = p->sampleRate == 0;
    if (g_failed)
        return nullptr;
    auto* x = new FakeAudioExtractor;
    x->base.vtbl = &kAudioExtractorVtbl;
    return &x->base;
}

/// For the tests: how often sound extractors were released.
__attribute__((visibility("default"))) int fake_audioExtractorReleases(void) {
    return g_audioReleases;
}

/// For the tests: the window last handed over.
__attribute__((visibility("default"))) void* fake_focusWindow(void) { return g_window; }

}  // extern "C"
