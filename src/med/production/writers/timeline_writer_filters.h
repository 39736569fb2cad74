// med/production/writers/timeline_writer_filters.h: the pieces both timeline writers put into
// the movie description: catalogue plug-ins by their full path, and the blank slide.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include "med_production_export.h"
#include "peru/p.h"

namespace moviedisc::infilexml {
class CFilter;
}

namespace med {

class CEmptyItemData;
class CPluginItem;

/// The plug-in's file as a full path with "/" separators: how the timeline writers
/// name a plug-in in a filter.
MED_PRODUCTION_EXPORT wxString pluginFilePath(const CPluginItem& item);

/// The "#RRGGBB" text the picture and blank filters take a colour in.
MED_PRODUCTION_EXPORT wxString htmlColourText(const wxColour& colour);

/// A filter of `length` seconds over `plugin` (filter 106) that paints `blank`:
/// "skinpath" (the authoring data's first folder), "backgroundType" and "color".
MED_PRODUCTION_EXPORT peru::P<moviedisc::infilexml::CFilter>
createBlankFilter(const CPluginItem& plugin, const CEmptyItemData& blank, double length);

/// Writes "<what> skipped: no plug-in with special use <n> in the catalogue" to the
/// log under "med": a timeline writer leaves such an item out of the description.
MED_PRODUCTION_EXPORT void logMissingPlugin(const char* what, int specialUse);

}  // namespace med
