// med/production/writers/timeline_writer_filters.cpp: filters shared by the timeline writers.
#include "med/production/writers/timeline_writer_filters.h"

#include "authed/data/path_manager.h"
#include "med/core/uri_functions.h"
#include "med/effects/extra_params_impl.h"
#include "med/effects/extra_params_value.h"
#include "med/effects/plugin_item.h"
#include "med/timeline_items/empty_item_data.h"
#include "moviedisc/infilexml/filter.h"
#include "peru/log_manager.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Builds the blank-slide filter and the small texts the timeline writers share: plug-in paths,
// HTML colours and the log line for a missing plug-in. The functions keep no state of their own;
// createBlankFilter combines the path and colour helpers with a folder from the path manager.
wxString pluginFilePath(const CPluginItem& item) {
    return toForwardSlashes(item.getFile().GetFullPath());
}

// Red 255, green 128 and blue 0 give "#FF8000"; Upper keeps the hex digits in capitals.
wxString htmlColourText(const wxColour& colour) {
    return colour.GetAsString(wxC2S_HTML_SYNTAX).Upper();
}

peru::P<moviedisc::infilexml::CFilter>
createBlankFilter(const CPluginItem& plugin, const CEmptyItemData& blank, double length) {
    auto filter = peru::newObject<moviedisc::infilexml::CFilter>(
        length, wxutil::fromWxString(pluginFilePath(plugin)));
    const wxFileName skins = authed::data::getPathManager()->getFirstFolder();
    peru::P<CExtraParamsImpl> params = CExtraParamsImpl::create();
    // The skin folder goes in as a URI, while the plug-in itself is named by a plain path.
    params->add(
        CExtraParamsStringValue::create("skinpath", wxutil::pathToURIText(skins.GetFullPath())));
    params->add(CExtraParamsStringValue::create("backgroundType",
                                                emptyItemBackgroundTypeName(blank.getKind())));
    params->add(CExtraParamsStringValue::create("color", htmlColourText(blank.getColour())));
    // Hands over the three gathered parameters together. The filter was given a length but no
    // start, so the caller still has to place it on a track.
    params->addToFilter(*filter);
    return filter;
}

void logMissingPlugin(const char* what, int specialUse) {
    peru::getLogManager()->logInfo(
        "med",
        wxutil::fromWxString(wxString::Format(
            "%s skipped: no plug-in with special use %d in the catalogue", what, specialUse)));
}

}  // namespace med
