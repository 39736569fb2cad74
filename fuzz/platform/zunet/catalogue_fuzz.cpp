// Any bytes as the library's data file and as its product file: what cannot
// be read gives empty lists; crashes, sanitizer reports, hangs and leaks are
// faults. The files live in the process's own folder, removed at its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/fuzz_file.h"
#include "zunet.h"

namespace {

std::wstring wideOf(const std::string& text) { return std::wstring(text.begin(), text.end()); }

void freeWide(wchar_t* text) { zunet_FreeWideString(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    const std::string& folder = lumi_fuzz::inputFolder();
    lumi_fuzz::writeInputFile(data, size, "zunet.xml");
    lumi_fuzz::writeInputFile(data, size, "product.xml");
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
