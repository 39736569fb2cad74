// A stand-in engine library for the binding's and the disc creators' tests
// (libquorvane_fake.so): a few entry points with recognisable answers, refusals of one
// context mode and of a sample rate of 0, no node entry points, and a DVD encoding that
// records every call with its arguments, plays scripted statuses through the call-back,
// writes named files into its temporary folder and fails on request.
#include <cstdio>
#include <string>
#include <vector>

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
/// Which call failed last: the texts of its error.
enum EFailure { FAILURE_NONE, FAILURE_CONTEXT, FAILURE_ENCODE };
EFailure g_failure = FAILURE_NONE;

int errCode(quorvane_error*) { return 42; }
const char* errString(quorvane_error*) {
    return g_failure == FAILURE_ENCODE ? "encode refused" : "context refused: mode 99";
}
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
/// Every recorded call: its name, then its arguments as text.
std::vector<std::vector<std::string>> g_calls;

void record(std::vector<std::string> call) { g_calls.push_back(std::move(call)); }

int ctxRegister(quorvane_context*, const char* id, const char* text) {
    record({"registerInfile", id, text});
    return 1;
}
int ctxRegisterAudio(quorvane_context*, const char* id, const char* text) {
    record({"registerAudioInfile", id, text});
    return 1;
}
void ctxFlag(quorvane_context*, int) {}
const char* ctxSerialize(quorvane_context*) { return "<fakecontext/>"; }
int ctxRead(quorvane_context*, const char*) { return 1; }
void ctxOption(quorvane_context*, int) {}
const quorvane_context_vtbl kContextVtbl = {ctxAddRef, ctxRelease,   ctxRegister, ctxRegisterAudio,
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

// The scripted DVD encoding.
std::vector<quorvane_status> g_statuses;
std::vector<std::string> g_outputFiles;
bool g_failEncode = false;
void (*g_encodeHook)(void*) = nullptr;
void* g_encodeHookUser = nullptr;

std::string textOf(const char* text) { return text ? text : "(null)"; }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) quorvane_context* MovieDisc_createContext(void*, int mode) {
    g_failed = mode == 99;
    g_failure = g_failed ? FAILURE_CONTEXT : FAILURE_NONE;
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
    g_failure = g_failed ? FAILURE_CONTEXT : FAILURE_NONE;
    if (g_failed)
        return nullptr;
    auto* x = new FakeAudioExtractor;
    x->base.vtbl = &kAudioExtractorVtbl;
    return &x->base;
}

/// Records its arguments, calls the hook, plays the scripted statuses (recording each answer
/// of the call-back as "callback" and stopping at 0) and writes the named files into tempPath.
__attribute__((visibility("default"))) int
MovieDisc_encode(const char* authoring, const char* baseUri, const char* tempPath,
                 const char* filterPath, const char* animationsPath, const char* themesPath,
                 int32_t availableLow, int32_t availableHigh, quorvane_status_callback callback,
                 void* user, quorvane_context* context) {
    char pointers[64];
    std::snprintf(pointers, sizeof pointers, "%p %p", user, static_cast<void*>(context));
    record({"encode", textOf(authoring), textOf(baseUri), textOf(tempPath), textOf(filterPath),
            textOf(animationsPath), textOf(themesPath), std::to_string(availableLow),
            std::to_string(availableHigh), callback ? "callback" : "(null)", pointers});
    if (g_encodeHook)
        g_encodeHook(g_encodeHookUser);
    g_failed = g_failEncode;
    for (const quorvane_status& status : g_statuses) {
        int answer = callback(user, &status);
        record({"callback", std::to_string(answer)});
        if (answer == 0) {
            g_failed = true;
            break;
        }
    }
    g_failure = g_failed ? FAILURE_ENCODE : FAILURE_NONE;
    if (g_failed)
        return 0;
    for (const std::string& name : g_outputFiles) {
        std::string path = std::string(tempPath) + "/" + name;
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fputs(name.c_str(), file);
            std::fclose(file);
        }
    }
    return 1;
}

/// Records its arguments; answers the seconds in kilobytes plus the mini flag.
__attribute__((visibility("default"))) int64_t
MovieDisc_getTempSpaceBytesNeeded(int mini, double* seconds, int count, int32_t availableLow,
                                  int32_t availableHigh) {
    char total[32];
    std::snprintf(total, sizeof total, "%g", *seconds);
    record({"getTempSpaceBytesNeeded", std::to_string(mini), total, std::to_string(count),
            std::to_string(availableLow), std::to_string(availableHigh)});
    return int64_t(*seconds * 1000) + mini;
}

/// For the tests: forgets every call and script.
__attribute__((visibility("default"))) void fake_reset(void) {
    g_calls.clear();
    g_statuses.clear();
    g_outputFiles.clear();
    g_failEncode = false;
    g_encodeHook = nullptr;
    g_encodeHookUser = nullptr;
}

/// For the tests: the number of recorded calls, and argument `arg` of call `index` (0 is the
/// call's name); null outside the record.
__attribute__((visibility("default"))) int fake_callCount(void) { return int(g_calls.size()); }
__attribute__((visibility("default"))) const char* fake_call(int index, int arg) {
    if (index < 0 || size_t(index) >= g_calls.size() || arg < 0 ||
        size_t(arg) >= g_calls[size_t(index)].size())
        return nullptr;
    return g_calls[size_t(index)][size_t(arg)].c_str();
}

/// For the tests: the statuses the next encodings play (their texts must outlive them).
__attribute__((visibility("default"))) void fake_scriptStatuses(const quorvane_status* statuses,
                                                                int count) {
    g_statuses.assign(statuses, statuses + count);
}

/// For the tests: a file name the encodings write into their temporary folder.
__attribute__((visibility("default"))) void fake_addOutputFile(const char* name) {
    g_outputFiles.push_back(name);
}

/// For the tests: encodings fail with the error "encode refused".
__attribute__((visibility("default"))) void fake_failEncode(int fail) { g_failEncode = fail != 0; }

/// For the tests: called by each encoding before its statuses; may throw.
__attribute__((visibility("default"))) void fake_setEncodeHook(void (*hook)(void*), void* user) {
    g_encodeHook = hook;
    g_encodeHookUser = user;
}

/// For the tests: how often sound extractors were released.
__attribute__((visibility("default"))) int fake_audioExtractorReleases(void) {
    return g_audioReleases;
}

/// For the tests: the window last handed over.
__attribute__((visibility("default"))) void* fake_focusWindow(void) { return g_window; }

}  // extern "C"
