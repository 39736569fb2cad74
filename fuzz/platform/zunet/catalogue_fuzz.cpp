// Any bytes as the library's data file and as its product file: what cannot
// be read gives empty lists; crashes, sanitizer reports, hangs and leaks are
// faults. The files live in a private folder made once.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "zunet.h"

namespace {

std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

void freeWide(wchar_t* text) { zunet_FreeWideString(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    static const std::string folder = [] {
        char pattern[] = "/tmp/zunet-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern) ? pattern : "/tmp");
    }();
    writeFile(folder + "/zunet.xml", data, size);
    writeFile(folder + "/product.xml", data, size);
    zunet_Init(ZUNET_INTERFACE_VERSION);
    zunet_SetBaseFolder(wideOf(folder).c_str());
    zunet_SetProductFile(wideOf(folder + "/product.xml").c_str());
    for (int32_t i = 0, n = zunet_ChannelsGetCount(); i < n; ++i) {
        wchar_t* id = zunet_ChannelsGetID(i);
        freeWide(zunet_ChannelsGetName(id));
        zunet_ChannelsGetEnabled(id);
        freeWide(id);
    }
    for (int32_t menu = 0; menu < 3; ++menu)
        for (int32_t i = 0, n = zunet_GetMenuItemsCount(menu); i < n; ++i)
            freeWide(zunet_GetMenuItemsImagePNG(menu, i));
    zunet_FreeString(zunet_MakeLinkTargetURL(L"support", L"0866", L"3", L"", L"en", L"x y"));
    zunet_Destroy();
    return 0;
}
