// A scripted engine library for the media-information tests (libmed_fake_media_engine.so):
// the test sets the media-info text, the file types and the loudness gain it answers; display
// queries for norm 99 are refused with a recognisable last error.
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorvane.h"

namespace {

// These globals link the two halves of the library: the fake_ functions set them, and the engine
// functions and tables answer from them. They last as long as the library stays loaded, so a test
// has to set what it depends on.
std::string g_xml;
bool g_noResult = false;
// Number of entries handed out before the enumerator throws. A negative value turns this off, and
// 0 throws on the first call.
int g_typesThrowAfter = -1;
double g_gain = 1.0;
std::string g_lastAnalysedPath;

// The base has to stay the first member, because the callbacks cast the engine's pointer straight
// back to the whole struct. The other two fakes rely on the same layout.
struct FakeInfo {
    quorvane_media_info base;
};
// Info objects are not counted: adding a reference does nothing, and the first release deletes the
// object.
void infoRelease(quorvane_media_info* i) { delete reinterpret_cast<FakeInfo*>(i); }
void infoAddRef(quorvane_media_info*) {}
const quorvane_picture* infoThumbnail(quorvane_media_info*) { return nullptr; }
// The pointer leads into g_xml, so the text is valid only until fake_setMediaInfoXml is called
// again.
const char* infoXml(quorvane_media_info*) { return g_xml.c_str(); }
const quorvane_media_info_vtbl kInfoVtbl = {infoRelease, infoAddRef, infoThumbnail, infoXml};

struct FakeTypes {
    quorvane_file_types base;
    // ".avi" is listed twice on purpose of the data itself: a caller meets the same extension with
    // the same kind again at the end.
    std::vector<std::pair<std::u16string, int>> entries{
        {u".avi", 1}, {u".mp3", 2}, {u".mkv", 1}, {u".flac", 2}, {u".png", 3}, {u".avi", 1}};
    size_t next = 0;
};
FakeTypes* typesOf(quorvane_file_types* t) { return reinterpret_cast<FakeTypes*>(t); }
void typesRelease(quorvane_file_types* t) { delete typesOf(t); }
void typesReset(quorvane_file_types* t) { typesOf(t)->next = 0; }
// Returns 1 with both outputs set, or 0 at the end with them untouched. The extension points into
// this object's own list and is gone after the release.
int typesNext(quorvane_file_types* t, const uint16_t** extension, int* kind) {
    FakeTypes* types = typesOf(t);
    // Tested before the end of the list. With 2 the caller gets ".avi" and ".mp3" and then the
    // exception; with 6 the exception comes in place of the end.
    if (g_typesThrowAfter >= 0 && int(types->next) == g_typesThrowAfter)
        throw std::runtime_error("enumerator failed");
    if (types->next >= types->entries.size())
        return 0;
    const auto& entry = types->entries[types->next++];
    *extension = reinterpret_cast<const uint16_t*>(entry.first.c_str());
    *kind = entry.second;
    return 1;
}
const quorvane_file_types_vtbl kTypesVtbl = {typesRelease, typesReset, typesNext};

struct FakeError {
    quorvane_error base;
    // Starts at 1 for the caller who receives the error, so one release without further references
    // deletes it.
    int refs = 1;
};
void errRelease(quorvane_error* e) {
    if (--reinterpret_cast<FakeError*>(e)->refs == 0)
        delete reinterpret_cast<FakeError*>(e);
}
void errAddRef(quorvane_error* e) { ++reinterpret_cast<FakeError*>(e)->refs; }
int errCode(quorvane_error*) { return 77; }
const char* errString(quorvane_error*) { return "no such display"; }
const char* errWhat(quorvane_error*) { return "fake media engine"; }
int errAdditional(quorvane_error*) { return 0; }
const char* errXml(quorvane_error*) { return "<error code=\"77\"/>"; }
const quorvane_error_vtbl kErrorVtbl = {errRelease,    errCode, errString, errWhat,
                                        errAdditional, errXml,  errAddRef};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void fake_setMediaInfoXml(const char* xml, int noResult) {
    g_xml = xml ? xml : "";
    g_noResult = noResult != 0;
}

__attribute__((visibility("default"))) void fake_setFileTypesThrowAfter(int entries) {
    g_typesThrowAfter = entries;
}

__attribute__((visibility("default"))) quorvane_media_info*
MovieDisc_readMediaInfoEx(const quorvane_media_info_params* params) {
    // A parameter block with the wrong size is refused like a null one, so the caller has to fill
    // in the size field first.
    if (g_noResult || !params || params->size != int32_t(sizeof *params))
        return nullptr;
    auto* info = new FakeInfo;
    info->base.vtbl = &kInfoVtbl;
    return &info->base;
}

// Also forgets the last path, so fake_lastAnalysedPath then tells whether an analysis has run
// since the gain was set.
__attribute__((visibility("default"))) void fake_setGain(double gain) {
    g_gain = gain;
    g_lastAnalysedPath.clear();
}

__attribute__((visibility("default"))) const char* fake_lastAnalysedPath(void) {
    return g_lastAnalysedPath.c_str();
}

__attribute__((visibility("default"))) double MovieDisc_NormalizeAnalyze(const char* path, int,
                                                                         int) {
    g_lastAnalysedPath = path ? path : "";
    return g_gain;
}

__attribute__((visibility("default"))) quorvane_file_types* MovieDisc_enumerateFileTypes(void) {
    // The position is set to 3, at ".flac". A caller that skips the reset would miss the first
    // three entries.
    auto* types = new FakeTypes;
    types->base.vtbl = &kTypesVtbl;
    types->next = 3;  // the caller resets first
    return &types->base;
}

__attribute__((visibility("default"))) quorvane_display_info*
MovieDisc_queryDisplayInfo(int, int, int) {
    return nullptr;
}

// Each call makes a new error with one reference, which the caller has to release. The answer is
// the same whether or not a call failed before.
__attribute__((visibility("default"))) quorvane_error* MovieDisc_getLastError(void) {
    auto* error = new FakeError;
    error->base.vtbl = &kErrorVtbl;
    return &error->base;
}

}  // extern "C"
