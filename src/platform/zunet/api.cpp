// platform/zunet/api.cpp: the exported C functions, each a shell around the
// C++ body under the library's one lock; nothing thrown crosses the
// interface.
#include "zunet.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "peru/win32/registry_value_store.h"
#include "platform/zunet/library.h"
#include "platform/zunet/wide_text.h"

namespace {

using zunet::CLibrary;
using zunet::toUtf8;

class CNotInitialised : public std::exception {};
class CInvalidArgument : public std::exception {};

struct SProcess {
    std::mutex lock;                   // guards everything below
    std::unique_ptr<CLibrary> library;
    zunet_close_callback closeCallback = nullptr;
    void* closeContext = nullptr;
};

/// The process's session; a stand-in library's own state, reached only
/// through the functions below.
SProcess& process() {
    static SProcess* state = new SProcess;  // lives to the end; no exit-time order
    return *state;
}

CLibrary& library() {
    if (!process().library)
        throw CNotInitialised();
    return *process().library;
}

std::string required(const wchar_t* text) {
    if (!text)
        throw CInvalidArgument();
    return toUtf8(text);
}

/// Runs `body` under the lock; exceptions become codes.
template <class Body>
int32_t coded(Body body) {
    try {
        std::lock_guard<std::mutex> locked(process().lock);
        return body();
    } catch (const CNotInitialised&) {
        return ZUNET_E_NOT_INITIALISED;
    } catch (const CInvalidArgument&) {
        return ZUNET_E_INVALID_ARG;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zunet: %s\n", error.what());
        return ZUNET_E_INTERNAL;
    } catch (...) {
        // Errors of the base library (the registry) carry no text here.
        std::fprintf(stderr, "zunet: internal failure\n");
        return ZUNET_E_INTERNAL;
    }
}

/// Runs `body` under the lock; any failure answers `failed` (a count of 0,
/// no text, a failed answer).
template <class T, class Body>
T guarded(T failed, Body body) {
    T result = failed;
    const int32_t code = coded([&] {
        result = body();
        return int32_t(ZUNET_OK);
    });
    return code == ZUNET_OK ? result : failed;
}

/// The answer functions return answers, not codes: any failure is "failed".
template <class Body>
int32_t answered(Body body) {
    return guarded<int32_t>(ZUNET_ANSWER_FAILED, body);
}

wchar_t* wideCopy(const std::string& utf8) { return zunet::copyForCaller(zunet::toWide(utf8)); }

peru::win32::CRegistryHive hiveOf(uintptr_t hive) {
    if (hive == ZUNET_HKEY_CURRENT_USER)
        return peru::win32::hiveOf(peru::win32::ERegistryBaseKey::currentUser);
    if (hive == ZUNET_HKEY_LOCAL_MACHINE)
        return peru::win32::hiveOf(peru::win32::ERegistryBaseKey::localMachine);
    throw CInvalidArgument();
}

const zunet::SChannel* channelOf(const wchar_t* id) { return library().channel(required(id)); }

}  // namespace

extern "C" {

int32_t zunet_Init(int32_t interfaceVersion) {
    return coded([&] {
        if (interfaceVersion != ZUNET_INTERFACE_VERSION)
            throw CInvalidArgument();
        process().library = std::make_unique<CLibrary>();
        process().closeCallback = nullptr;
        process().closeContext = nullptr;
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_Destroy(void) {
    return coded([] {
        process().library.reset();
        process().closeCallback = nullptr;
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_Shutdown(int32_t) {
    return coded([] {
        library().dropReportFiles();
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_SetBaseFolder(const wchar_t* folder) {
    return coded([&] {
        library().setBaseFolder(required(folder));
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_SetRegistryKey(uintptr_t hive, const wchar_t* key) {
    // The machine's key holds nothing the offline library reads; it is
    // checked all the same, so that a caller's mistake shows.
    return coded([&] {
        library();
        hiveOf(hive);
        required(key);
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_SetUserRegistryKey(uintptr_t hive, const wchar_t* key) {
    return coded([&] {
        library().setUserKey(hiveOf(hive), required(key));
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_SetProductFile(const wchar_t* path) {
    return coded([&] {
        library().setProductFile(required(path));
        return int32_t(ZUNET_OK);
    });
}

#define ZUNET_HEADER_SETTER(function, field)                       \
    int32_t function(const wchar_t* text) {                        \
        return coded([&] {            \
            library().header().field = required(text);             \
            return int32_t(ZUNET_OK);                              \
        });                                                        \
    }
ZUNET_HEADER_SETTER(zunet_SetProductID, productId)
ZUNET_HEADER_SETTER(zunet_SetProductName, productName)
ZUNET_HEADER_SETTER(zunet_SetProductEdition, edition)
ZUNET_HEADER_SETTER(zunet_SetProductVersion, version)
ZUNET_HEADER_SETTER(zunet_SetProductLang, language)
#undef ZUNET_HEADER_SETTER

int32_t zunet_SetOption(int32_t, int32_t) {
    return coded([] {
        library();
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_SetOnCloseApplicationCallback(zunet_close_callback callback, void* context) {
    return coded([&] {
        library();
        process().closeCallback = callback;
        process().closeContext = context;
        return int32_t(ZUNET_OK);
    });
}

char* zunet_MakeLinkTargetURL(const wchar_t* key, const wchar_t* productId, const wchar_t* version,
                              const wchar_t* edition, const wchar_t* language,
                              const wchar_t* extra) {
    return guarded<char*>(nullptr, [&] {
        return zunet::copyForCaller(library().makeLinkTargetUrl(
            toUtf8(key), toUtf8(productId), toUtf8(version), toUtf8(edition), toUtf8(language),
            toUtf8(extra)));
    });
}

wchar_t* zunet_GetProductDisplayVersion(const wchar_t* version) {
    return guarded<wchar_t*>(nullptr,
                             [&] { return wideCopy(library().displayVersion(toUtf8(version))); });
}

int32_t zunet_GetMenuItemsCount(int32_t menu) {
    return guarded<int32_t>(0, [&] {
        const auto& menus = library().data().menus;
        return menu >= 0 && menu < zunet::kMenuCount ? int32_t(menus[size_t(menu)].size()) : 0;
    });
}

int32_t zunet_GetMenuItemsID(int32_t menu, int32_t index) {
    return guarded<int32_t>(0, [&] {
        const zunet::SMenuItem* item = library().menuItem(menu, index);
        return item ? item->id : 0;
    });
}

wchar_t* zunet_GetMenuItemsText(int32_t menu, int32_t index) {
    return guarded<wchar_t*>(nullptr, [&]() -> wchar_t* {
        const zunet::SMenuItem* item = library().menuItem(menu, index);
        return item ? wideCopy(item->text) : nullptr;
    });
}

wchar_t* zunet_GetMenuItemsImagePNG(int32_t menu, int32_t index) {
    return guarded<wchar_t*>(nullptr, [&]() -> wchar_t* {
        const zunet::SMenuItem* item = library().menuItem(menu, index);
        if (!item)
            return nullptr;
        const std::string path = library().menuImagePath(*item);
        return path.empty() ? nullptr : wideCopy(path);
    });
}

wchar_t* zunet_GetMenuItemsTextByMenuID(int32_t id) {
    return guarded<wchar_t*>(nullptr, [&]() -> wchar_t* {
        const zunet::SMenuItem* item = library().menuItemById(id);
        return item ? wideCopy(item->text) : nullptr;
    });
}

int32_t zunet_ProcessMenuItem(void*, int32_t id) {
    return answered([&] {
        return int32_t(library().menuItemById(id) ? ZUNET_ANSWER_DONE : ZUNET_ANSWER_FAILED);
    });
}

int32_t zunet_ChannelsGetCount(void) {
    return guarded<int32_t>(0, [] { return int32_t(library().data().channels.size()); });
}

wchar_t* zunet_ChannelsGetID(int32_t index) {
    return guarded<wchar_t*>(nullptr, [&]() -> wchar_t* {
        const auto& channels = library().data().channels;
        if (index < 0 || size_t(index) >= channels.size())
            return nullptr;
        return wideCopy(channels[size_t(index)].id);
    });
}

#define ZUNET_CHANNEL_TEXT(function, field)                                \
    wchar_t* function(const wchar_t* id) {                                 \
        return guarded<wchar_t*>(nullptr, [&]() -> wchar_t* {              \
            const zunet::SChannel* channel = channelOf(id);                \
            return channel ? wideCopy(channel->field) : nullptr;           \
        });                                                                \
    }
ZUNET_CHANNEL_TEXT(zunet_ChannelsGetName, name)
ZUNET_CHANNEL_TEXT(zunet_ChannelsGetDescription, description)
ZUNET_CHANNEL_TEXT(zunet_ChannelsGetHint, hint)
#undef ZUNET_CHANNEL_TEXT

int32_t zunet_ChannelsGetEnabled(const wchar_t* id) {
    return guarded<int32_t>(0, [&] {
        const zunet::SChannel* channel = channelOf(id);
        return int32_t(channel && library().isChannelEnabled(*channel) ? 1 : 0);
    });
}

int32_t zunet_ChannelsSettingsAllowed(const wchar_t* id) {
    return guarded<int32_t>(0, [&] {
        const zunet::SChannel* channel = channelOf(id);
        return int32_t(channel && channel->configurable ? 1 : 0);
    });
}

int32_t zunet_ChannelsEnable(const wchar_t* id, int32_t on) {
    return coded([&] {
        const zunet::SChannel* channel = channelOf(id);
        if (!channel)
            throw CInvalidArgument();
        library().enableChannel(*channel, on != 0);
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_GetInAppMessageCount(void) {
    return guarded<int32_t>(0, [] { return int32_t(library().data().messages.size()); });
}

int32_t zunet_GetInAppMessageType(int32_t index) {
    return guarded<int32_t>(0, [&] {
        const auto& messages = library().data().messages;
        return index >= 0 && size_t(index) < messages.size() ? messages[size_t(index)].type : 0;
    });
}

wchar_t* zunet_GetInAppMessageText(int32_t index) {
    return guarded<wchar_t*>(nullptr, [&]() -> wchar_t* {
        const auto& messages = library().data().messages;
        if (index < 0 || size_t(index) >= messages.size())
            return nullptr;
        return wideCopy(messages[size_t(index)].text);
    });
}

int32_t zunet_ProcessInAppMessage(void*, int32_t index) {
    return answered([&] {
        const auto& messages = library().data().messages;
        return int32_t(index >= 0 && size_t(index) < messages.size() ? ZUNET_ANSWER_DONE
                                                                      : ZUNET_ANSWER_FAILED);
    });
}

int32_t zunet_LanguageSupportIsEnabled(void) {
    return guarded<int32_t>(0, [] { return int32_t(library().data().languageSupport ? 1 : 0); });
}

int32_t zunet_ProblemReportAddFile(const wchar_t* path) {
    return coded([&] {
        library().addReportFile(required(path));
        return int32_t(ZUNET_OK);
    });
}

int32_t zunet_ProblemReportSend(void*) {
    return answered([] {
        library().sendReport();
        return int32_t(ZUNET_ANSWER_DONE);
    });
}

wchar_t* zunet_ProblemReportGetLastArchive(void) {
    return guarded<wchar_t*>(nullptr, []() -> wchar_t* {
        const std::string& path = library().lastReport();
        return path.empty() ? nullptr : wideCopy(path);
    });
}

int32_t zunet_CanContactSupport(void*) {
    return answered([] {
        library();
        return int32_t(ZUNET_ANSWER_SUPPORT_REACHABLE);
    });
}

void zunet_FreeWideString(wchar_t* text) { std::free(text); }

void zunet_FreeString(char* text) { std::free(text); }

const char* zunet_strerror(int32_t code) {
    switch (code) {
    case ZUNET_OK:
        return "Success";
    case ZUNET_E_NOT_INITIALISED:
        return "The library is not initialised";
    case ZUNET_E_INVALID_ARG:
        return "Invalid argument";
    case ZUNET_E_INTERNAL:
        return "Internal failure";
    default:
        return "Unknown error";
    }
}

}  // extern "C"
