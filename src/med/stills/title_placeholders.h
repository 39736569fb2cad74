// med/stills/title_placeholders.h: the title texts of theme documents in the user's language:
// the raw placeholders and the English default titles alike.
#pragma once

#include "med_export.h"

namespace graphics {
class CGraphicContainer;
class CGraphicElementTextReplacer;
}  // namespace graphics

namespace med {

/// Adds four pairs: "$$INSERTTITLE$$" and "Click here to edit title" become the
/// localised "med.theme.inserttitle", "$$INSERTSUBTITLE$$" and "Click here to edit
/// subtitle" the localised "med.theme.insertsubtitle".
MED_EXPORT void addTitlePlaceholders(graphics::CGraphicElementTextReplacer& replacer);

/// Replaces those texts in every element of `document`. The main window calls it on each
/// document of a theme it applies. Main thread.
MED_EXPORT void localizeTitlePlaceholders(graphics::CGraphicContainer& document);

}  // namespace med
