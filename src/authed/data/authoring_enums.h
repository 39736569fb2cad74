// authed/data/authoring_enums.h: the screen types, page usages and scale
// modes of disc menus, with their XML texts.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "authed_data_export.h"
#include "graphics/rect.h"

namespace authed::data {

enum EScreenType : int32_t { kScreen16To9 = 0, kScreen4To3 = 1 };
enum EPageUsage : int32_t { kUsageNone = 0, kUsageMainMenu = 1, kUsageSubMenu = 2, kUsageChapter = 3 };
enum EScaleMode : int32_t { kScaleWidth = 0, kScaleHeight = 1, kScaleFitting = 2 };

/// "16:9" and "4:3"; any other value raises `peru::CException` "Unkown Screen Type".
AUTHED_DATA_EXPORT wxString ScreenTypeToXml(int32_t screenType);
/// Exact text match; any other text gives 0.
AUTHED_DATA_EXPORT int32_t ScreenTypeFromXml(const wxString& text);
/// "none", "mainmenu", "submenu", "chapter"; other values "unknown".
AUTHED_DATA_EXPORT wxString PageUsageToXml(int32_t usage);
/// Exact text match; any other text gives 0.
AUTHED_DATA_EXPORT int32_t PageUsageFromXml(const wxString& text);
/// "scale-width", "scale-height", "scale-fitting"; other values "unknown".
AUTHED_DATA_EXPORT wxString ScaleModeToXml(int32_t mode);
/// Exact text match; any other text gives 0.
AUTHED_DATA_EXPORT int32_t ScaleModeFromXml(const wxString& text);

/// Height over width: 0.5625 for 16:9, 0.75 for 4:3, 1.0 otherwise.
AUTHED_DATA_EXPORT double ScreenTypeHeightRatio(int32_t screenType);
/// (0, 0, width, width x the height ratio).
AUTHED_DATA_EXPORT graphics::SRect ScreenTypeRect(int32_t screenType, double width);

}  // namespace authed::data
