// authed/data/authoring_enums.cpp: texts of the disc-menu enumerations.
#include "authed/data/authoring_enums.h"

#include <iterator>

#include "peru/exception.h"

namespace authed::data {

namespace {

// Index equals enum value in these three tables, so their order must follow the enums in the
// header.
const char* const kScreenTypes[] = {"16:9", "4:3"};
const char* const kPageUsages[] = {"none", "mainmenu", "submenu", "chapter"};
const char* const kScaleModes[] = {"scale-width", "scale-height", "scale-fitting"};

// The fallback does not survive a round trip: page usage 7 is written as "unknown", which valueOf
// reads back as 0, kUsageNone.
template <size_t N>
wxString textOf(const char* const (&texts)[N], int32_t value) {
    if (value < 0 || size_t(value) >= N)
        return "unknown";
    return texts[value];
}

// A miss and a match of the first entry both give 0, so callers cannot tell them apart. Case
// counts: "MainMenu" gives 0, "mainmenu" gives 1.
template <size_t N>
int32_t valueOf(const char* const (&texts)[N], const wxString& text) {
    for (size_t i = 0; i < N; ++i) {
        if (text == texts[i])
            return int32_t(i);
    }
    return 0;
}

}  // namespace

wxString ScreenTypeToXml(int32_t screenType) {
    // Raises where the other two writers fall back to "unknown", a text that would read back as
    // 16:9.
    if (screenType < 0 || size_t(screenType) >= std::size(kScreenTypes))
        throw peru::CException(peru::String("Unkown Screen Type"), peru::String(peru::SNull()));
    return kScreenTypes[screenType];
}

int32_t ScreenTypeFromXml(const wxString& text) { return valueOf(kScreenTypes, text); }

wxString PageUsageToXml(int32_t usage) { return textOf(kPageUsages, usage); }

int32_t PageUsageFromXml(const wxString& text) { return valueOf(kPageUsages, text); }

wxString ScaleModeToXml(int32_t mode) { return textOf(kScaleModes, mode); }

int32_t ScaleModeFromXml(const wxString& text) { return valueOf(kScaleModes, text); }

double ScreenTypeHeightRatio(int32_t screenType) {
    switch (screenType) {
    case kScreen16To9:
        return 0.5625;
    case kScreen4To3:
        return 0.75;
    default:
        return 1.0;
    }
}

// A width of 720 at 4:3 gives a height of 540; 1920 at 16:9 gives 1080.
graphics::SRect ScreenTypeRect(int32_t screenType, double width) {
    return graphics::SRect(0, 0, width, width * ScreenTypeHeightRatio(screenType));
}

}  // namespace authed::data
