// med/inet/fake_zunet.h: a library table whose functions record their calls
// ("name(arguments)") and answer what the test set.
#pragma once

#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "med/inet/zunet_entry_points.h"

namespace med_test {

/// The fake's state: one test at a time (the functions are plain C).
struct SFakeZunet {
    // Calls in the order they were made, one string each. Tests compare the whole list or its last
    // entry, so a function that records nothing leaves no trace there.
    std::vector<std::string> calls;
    // Returned by processMenuItem, processInAppMessage, problemReportSend and canContactSupport.
    // The setup functions return 0 whatever is set here.
    int32_t answer = 0;
    // The text makeLinkTargetUrl hands out, whatever arguments it receives.
    std::string address;
    std::vector<std::wstring> channelIds;
    // Both maps are keyed by channel id and read with operator[], so an id that was never set
    // reads as 0 and gains an entry.
    std::map<std::wstring, int32_t> allowed;
    std::map<std::wstring, int32_t> enabled;
    // The last registered callback and its context. A test plays the library's close request by
    // calling the callback with this context.
    zunet_close_callback callback = nullptr;
    void* context = nullptr;
    // Raised by both free functions, for a null argument too.
    int freedTexts = 0;
};

// The table's functions are lambdas without captures, so they carry no object and reach their
// state here. The static outlives a single test, so a fixture has to assign a fresh SFakeZunet
// before each one.
inline SFakeZunet& fakeZunet() {
    static SFakeZunet state;
    return state;
}

inline std::string narrow(const wchar_t* text) {
    if (!text)
        return "null";
    std::string out;
    for (; *text; ++text)
        out += *text < 128 ? char(*text) : '?';
    return out;
}

inline void record(const std::string& call) { fakeZunet().calls.push_back(call); }

// The caller owns the copy and must give it back through freeWideString, which uses std::free;
// hence malloc and not new. The terminator is counted in: L"Tutorials" takes 9 + 1 units.
inline wchar_t* wideCopy(const std::wstring& text) {
    auto* copy = static_cast<wchar_t*>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

/// A table whose every function is the fake's.
inline tlm_manager2::SZunetEntryPoints fakeZunetEntryPoints() {
    tlm_manager2::SZunetEntryPoints e{};
    e.init = [](int32_t v) { record("Init(" + std::to_string(v) + ")"); return int32_t(0); };
    e.destroy = [] { record("Destroy()"); return int32_t(0); };
    e.shutdown = [](int32_t a) { record("Shutdown(" + std::to_string(a) + ")"); return int32_t(0); };
    e.setBaseFolder = [](const wchar_t* t) { record("SetBaseFolder(" + narrow(t) + ")"); return int32_t(0); };
    e.setRegistryKey = [](uintptr_t h, const wchar_t* t) {
        // The handle is written in decimal, so 0x80000002 appears as 2147483650.
        record("SetRegistryKey(" + std::to_string(h) + "," + narrow(t) + ")");
        return int32_t(0);
    };
    e.setUserRegistryKey = [](uintptr_t h, const wchar_t* t) {
        record("SetUserRegistryKey(" + std::to_string(h) + "," + narrow(t) + ")");
        return int32_t(0);
    };
    e.setProductFile = [](const wchar_t* t) { record("SetProductFile(" + narrow(t) + ")"); return int32_t(0); };
    e.setProductId = [](const wchar_t* t) { record("SetProductID(" + narrow(t) + ")"); return int32_t(0); };
    e.setProductName = [](const wchar_t* t) { record("SetProductName(" + narrow(t) + ")"); return int32_t(0); };
    e.setProductEdition = [](const wchar_t* t) { record("SetProductEdition(" + narrow(t) + ")"); return int32_t(0); };
    e.setProductVersion = [](const wchar_t* t) { record("SetProductVersion(" + narrow(t) + ")"); return int32_t(0); };
    e.setProductLang = [](const wchar_t* t) { record("SetProductLang(" + narrow(t) + ")"); return int32_t(0); };
    // Leaves no record, so calls to it do not show up in the lists that tests compare.
    e.setOption = [](int32_t, int32_t) { return int32_t(0); };
    e.setOnCloseApplicationCallback = [](zunet_close_callback c, void* x) {
        record("SetOnCloseApplicationCallback()");
        fakeZunet().callback = c;
        fakeZunet().context = x;
        return int32_t(0);
    };
    e.makeLinkTargetUrl = [](const wchar_t* key, const wchar_t* id, const wchar_t* version,
                             const wchar_t* edition, const wchar_t* language, const wchar_t* extra) {
        // Recorded before the answer is built, with the six arguments in parameter order, so a
        // test can check them even when the address is then refused.
        record("MakeLinkTargetURL(" + narrow(key) + "," + narrow(id) + "," + narrow(version) + "," +
               narrow(edition) + "," + narrow(language) + "," + narrow(extra) + ")");
        const std::string& address = fakeZunet().address;
        // std::string::copy writes no terminator, so one more byte is reserved and zeroed by hand.
        // An empty address therefore still yields an allocated one-byte text, not null. The memory
        // comes from malloc because freeString releases it with std::free.
        char* copy = static_cast<char*>(std::malloc(address.size() + 1));
        address.copy(copy, address.size());
        copy[address.size()] = 0;
        return copy;
    };
    // Answers null so that tests can see how the caller reads a missing text; the other getters
    // returning nullptr serve the same way.
    e.getProductDisplayVersion = [](const wchar_t*) -> wchar_t* { return nullptr; };
    e.getMenuItemsCount = [](int32_t) { return int32_t(0); };
    e.getMenuItemsId = [](int32_t, int32_t) { return int32_t(0); };
    e.getMenuItemsText = [](int32_t, int32_t) -> wchar_t* { return nullptr; };
    e.getMenuItemsImagePng = [](int32_t, int32_t) -> wchar_t* { return nullptr; };
    e.getMenuItemsTextByMenuId = [](int32_t) { return wideCopy(L"Tutorials"); };
    e.processMenuItem = [](void*, int32_t) { return fakeZunet().answer; };
    e.channelsGetCount = [] { return int32_t(fakeZunet().channelIds.size()); };
    // An index outside channelIds makes at() throw std::out_of_range; a negative one does too,
    // since it turns into a huge size_t.
    e.channelsGetId = [](int32_t i) { return wideCopy(fakeZunet().channelIds.at(size_t(i))); };
    // The id is put into a std::wstring and so must not be null. L"a" gives L"a name".
    e.channelsGetName = [](const wchar_t* id) { return wideCopy(std::wstring(id) + L" name"); };
    e.channelsGetDescription = [](const wchar_t* id) { return wideCopy(std::wstring(id) + L" description"); };
    e.channelsGetHint = [](const wchar_t* id) { return wideCopy(std::wstring(id) + L" hint"); };
    e.channelsGetEnabled = [](const wchar_t* id) { return fakeZunet().enabled[id]; };
    e.channelsSettingsAllowed = [](const wchar_t* id) { return fakeZunet().allowed[id]; };
    e.channelsEnable = [](const wchar_t* id, int32_t on) {
        record("ChannelsEnable(" + narrow(id) + "," + std::to_string(on) + ")");
        // Kept so that channelsGetEnabled reports the new value afterwards; the allowed map is not
        // consulted.
        fakeZunet().enabled[id] = on;
        return int32_t(0);
    };
    e.getInAppMessageCount = [] { return int32_t(0); };
    e.getInAppMessageType = [](int32_t) { return int32_t(0); };
    e.getInAppMessageText = [](int32_t) -> wchar_t* { return nullptr; };
    e.processInAppMessage = [](void*, int32_t) { return fakeZunet().answer; };
    e.languageSupportIsEnabled = [] { return int32_t(0); };
    e.problemReportAddFile = [](const wchar_t* t) { record("ProblemReportAddFile(" + narrow(t) + ")"); return int32_t(0); };
    e.problemReportSend = [](void*) { record("ProblemReportSend()"); return fakeZunet().answer; };
    e.canContactSupport = [](void*) { return fakeZunet().answer; };
    e.freeWideString = [](wchar_t* t) { ++fakeZunet().freedTexts; std::free(t); };
    e.freeString = [](char* t) { ++fakeZunet().freedTexts; std::free(t); };
    return e;
}

}  // namespace med_test
