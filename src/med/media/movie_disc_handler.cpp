// med/media/movie_disc_handler.cpp: loading the engine library and calling its entry points.
#include "med/media/movie_disc_handler.h"

#include <algorithm>

#include "med/core/error.h"
#include "med/media/movie_disc_error.h"
#include "med/media/movie_disc_handler_display_system_info.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "peru/dynamic_library_loader.h"
#include "peru/wxutil/wx_string.h"
#include "quorvane.h"

namespace med {

namespace {

// The engine's errors carry no id name of their own.
constexpr int32_t kMovieDiscErrorId = 9;

/// Releases an engine media-information object.
struct SMediaInfoReleaser {
    // Needs no null test, since `unique_ptr` calls its deleter for non-null pointers only.
    void operator()(quorvane_media_info* info) const { info->vtbl->release(info); }
};

/// The defaults of an asked kind and the engine's media kind for it.
struct SExtensionKind {
    int engineKind;
    std::vector<const char*> defaults;
};

// Translates the editor's kinds into the engine's, which are numbered differently: 0 becomes 2, 1
// stays 1, 2 becomes 3. An unknown kind has no defaults.
SExtensionKind extensionKind(int kind) {
    switch (kind) {
    case 0:
        return {2, {".mp3", ".wma", ".wav", ".tlmaudio"}};
    case 1:
        return {1, {".wmv", ".avi", ".mpeg", ".mpg", ".vob", ".asf"}};
    case 2:
        // No ".psd": the picture reader refuses Photoshop files (its decoder writes past
        // its rows on damaged ones), and a person should not be offered what is refused.
        return {3,
                {".bmp", ".ico", ".jpg", ".jif", ".jpeg", ".jpe", ".png", ".tga", ".tif", ".tiff",
                 ".gif"}};
    default:
        return {0, {}};
    }
}

// The engine may answer with a null text, which becomes an empty string.
wxString fromEngineText(const char* text) { return text ? wxString::FromUTF8(text) : wxString(); }

// Counts 16-bit units up to the terminating zero, but the converting constructor wants bytes,
// hence the doubling: ".mp3" is 4 units and 8 bytes.
wxString fromUtf16(const uint16_t* text) {
    size_t length = 0;
    while (text && text[length])
        ++length;
    return wxString(reinterpret_cast<const char*>(text), wxMBConvUTF16(), length * 2);
}

THeld<CMovieDiscHandler> createHandler() {
    return THeld<CMovieDiscHandler>::of(peru::newObject<CMovieDiscHandler>());
}

// The application's own value serves only when there is no handler. If the handler exists and the
// engine refuses, the exception passes on to the caller.
double queryAspect(const CMovieEditorApp& app) {
    if (CMovieDiscHandler* handler = app.getMovieDiscHandler())
        return handler->queryDisplayInfo(app)->getAspectRatio();
    return app.getAspectRatioValue();
}

}  // namespace

void SFileTypesReleaser::operator()(quorvane_file_types* types) const {
    types->vtbl->release(types);
}

// Both a null result and a library object that is not loaded are refused here, so the other
// methods can use `m_library` without testing it.
CMovieDiscHandler::CMovieDiscHandler(const wxString& libraryName)
    : m_library(peru::getDynamicLibraryLoader()->loadLibrary(wxutil::fromWxString(libraryName))) {
    if (!m_library || !m_library->isLoaded())
        throw CError(kMovieDiscErrorId, wxString::Format("Could not load %s", libraryName));
}

CMovieDiscHandler::CMovieDiscHandler(peru::P<peru::IDynamicLibrary> library)
    : m_library(std::move(library)) {
    // Tests the member, not the parameter, which has been moved from by now.
    if (!m_library || !m_library->isLoaded())
        throw CError(kMovieDiscErrorId, wxString::Format("Could not load %s", "quorvane.dll"));
}

CMovieDiscHandler::~CMovieDiscHandler() = default;

// Never returns null, so `function<F>` can cast and call the result directly. The cast is
// unchecked: the signature written at each call must match the engine's declaration exactly.
void* CMovieDiscHandler::getFunction(const char* name) {
    void* address = m_library->getSymbol(peru::String(name));
    if (!address)
        throw CError(kMovieDiscErrorId,
                     wxString::Format("Could not find function in dll: Functionname: %s",
                                      wxString(name, wxConvISO8859_1)));
    return address;
}

// The error object passes into the exception, which releases it. If the library lacks even this
// entry point, `getFunction` throws its `CError` instead.
void CMovieDiscHandler::raiseLastError() {
    throw CMovieDiscError(function<quorvane_error* (*)()>("MovieDisc_getLastError")());
}

void CMovieDiscHandler::setFocusWindow(void* window) {
    function<int (*)(void*)>("MovieDisc_setFocusWindow")(window);
}

void CMovieDiscHandler::setGraphicsAdapter(int adapter) {
    function<int (*)(int)>("MovieDisc_setGraphicsAdapter")(adapter);
}

int CMovieDiscHandler::checkGraphicsAdapter() {
    return function<int (*)()>("MovieDisc_checkGraphicsAdapter")();
}

wxString CMovieDiscHandler::getGraphicsInfo() {
    return fromEngineText(function<const char* (*)()>("MovieDisc_getGraphicsInfo")());
}

wxString CMovieDiscHandler::getDecodeInfoStoreXMLDebugInfo() {
    return fromEngineText(
        function<const char* (*)(int)>("MovieDisc_getDecodeInfoStoreXMLDebugInfo")(0));
}

double CMovieDiscHandler::NormalizeAnalyze(const char* utf8Path, int reserved1, int reserved2) {
    return function<double (*)(const char*, int, int)>("MovieDisc_NormalizeAnalyze")(
        utf8Path, reserved1, reserved2);
}

peru::P<CMovieDiscHandlerDisplaySystemInfo>
CMovieDiscHandler::queryDisplayInfo(const CMovieEditorApp& app) {
    return queryDisplayInfo(app.getDisplayType(), app.getVideoNorm(), app.getAspectRatio());
}

peru::P<CMovieDiscHandlerDisplaySystemInfo>
CMovieDiscHandler::queryDisplayInfo(int displayType, int videoNorm, int aspectRatio) {
    quorvane_display_info* info = function<quorvane_display_info* (*)(int, int, int)>(
        "MovieDisc_queryDisplayInfo")(displayType, videoNorm, aspectRatio);
    // A null answer becomes an exception here, so callers may use the result without a test, as
    // `queryAspect` does.
    if (!info)
        raiseLastError();
    // The library is passed along so that the engine's code stays loaded as long as the result
    // lives, even if this handler goes first.
    return peru::newObject<CMovieDiscHandlerDisplaySystemInfo>(info, m_library);
}

// `kind` goes to the engine unchanged, so it uses the engine's numbering and not that of
// `getValidExtensions`: sound is 2 here but 0 there.
peru::P<CMovieDiscHandlerMovieInfo>
CMovieDiscHandler::readMediaInfoEx(const wxString& path, int thumbnailWidth, int thumbnailHeight,
                                   double time, int kind, quorvane_decoder_progress* listener) {
    auto read = function<quorvane_media_info* (*)(const quorvane_media_info_params*)>(
        "MovieDisc_readMediaInfoEx");
    // Kept in a named variable because `params.path` only points into it; a temporary would be
    // gone before the engine reads the path.
    const wxScopedCharBuffer utf8Path = path.utf8_str();
    // The braces zero every field, so those not set below reach the engine as 0.
    quorvane_media_info_params params{};
    params.size = sizeof params;
    params.path = utf8Path.data();
    params.thumbnailWidth = thumbnailWidth;
    params.thumbnailHeight = thumbnailHeight;
    params.mediaKind = kind;
    params.thumbnailTime = time;
    params.progress = listener;
    std::unique_ptr<quorvane_media_info, SMediaInfoReleaser> info(read(&params));
    // No exception here, unlike `queryDisplayInfo`: the caller has to test for null.
    if (!info)
        return nullptr;
    // The XML and the thumbnail are obtained from `info`, which is released only after the new
    // object has been constructed.
    return peru::newObject<CMovieDiscHandlerMovieInfo>(info->vtbl->getXML(info.get()),
                                                       info->vtbl->getThumbnail(info.get()),
                                                       thumbnailWidth, thumbnailHeight);
}

std::unique_ptr<quorvane_file_types, SFileTypesReleaser> CMovieDiscHandler::enumerateFileTypes() {
    quorvane_file_types* types =
        function<quorvane_file_types* (*)()>("MovieDisc_enumerateFileTypes")();
    if (!types)
        raiseLastError();
    return std::unique_ptr<quorvane_file_types, SFileTypesReleaser>(types);
}

// The defaults come first and the engine's additions after them, so entries from index
// `defaultCount` on are the engine's.
void CMovieDiscHandler::getValidExtensions(int kind, int& defaultCount, wxArrayString& extensions) {
    extensions.Clear();
    const SExtensionKind wanted = extensionKind(kind);
    for (const char* extension : wanted.defaults)
        extensions.Add(extension);
    // Set before the engine is asked, so the count is right even when the enumeration throws.
    defaultCount = int(wanted.defaults.size());
    try {
        auto types = enumerateFileTypes();
        // Puts the enumerator at its start before the first `next`, which returns 0 when there are
        // no more entries.
        types->vtbl->reset(types.get());
        const uint16_t* extension = nullptr;
        int mediaKind = 0;
        while (types->vtbl->next(types.get(), &extension, &mediaKind)) {
            wxString text = fromUtf16(extension);
            // For kind 0 the engine kind is 2: an engine entry ".mp3" of that kind is already
            // among the defaults and is not added twice. The comparison is case-sensitive.
            if (mediaKind == wanted.engineKind && extensions.Index(text, true) == wxNOT_FOUND)
                extensions.Add(text);
        }
    } catch (...) {
        // The defaults (and what came before the failure) still open the common files.
        if (const peru::P<CMovieEditorApp>& app = getMovieEditorApp())
            app->writeLog("exception during fetching of filetypes in moviedisc");
    }
}

// Only stores two function pointers; the library is loaded when the application calls
// `createMovieDiscHandler`, so any loading error appears there.
void registerMovieDiscHandler() {
    SAppHooks& hooks = getAppHooks();
    hooks.createMovieDiscHandler = &createHandler;
    hooks.queryDisplayAspect = &queryAspect;
}

}  // namespace med
