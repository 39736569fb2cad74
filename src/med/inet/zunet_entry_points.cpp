// med/inet/zunet_entry_points.cpp: the linked library's table.
#include "med/inet/zunet_entry_points.h"

namespace tlm_manager2 {

// The table is filled by position, so the entries must stand in exactly the order of the fields in
// SZunetEntryPoints. Add a new function at the same place in both; several neighbours, such as the
// product setters, are called with the same kind of argument, so a swap may not show up as a type
// error.
const SZunetEntryPoints& linkedZunet() {
    // Built once and alive until the program ends, so the returned reference stays valid; a final
    // entry left out would read as null.
    static const SZunetEntryPoints kLinked = {
        zunet_Init,
        zunet_Destroy,
        zunet_Shutdown,
        zunet_SetBaseFolder,
        zunet_SetRegistryKey,
        zunet_SetUserRegistryKey,
        zunet_SetProductFile,
        zunet_SetProductID,
        zunet_SetProductName,
        zunet_SetProductEdition,
        zunet_SetProductVersion,
        zunet_SetProductLang,
        zunet_SetOption,
        zunet_SetOnCloseApplicationCallback,
        zunet_MakeLinkTargetURL,
        zunet_GetProductDisplayVersion,
        zunet_GetMenuItemsCount,
        zunet_GetMenuItemsID,
        zunet_GetMenuItemsText,
        zunet_GetMenuItemsImagePNG,
        zunet_GetMenuItemsTextByMenuID,
        zunet_ProcessMenuItem,
        zunet_ChannelsGetCount,
        zunet_ChannelsGetID,
        zunet_ChannelsGetName,
        zunet_ChannelsGetDescription,
        zunet_ChannelsGetHint,
        zunet_ChannelsGetEnabled,
        zunet_ChannelsSettingsAllowed,
        zunet_ChannelsEnable,
        zunet_GetInAppMessageCount,
        zunet_GetInAppMessageType,
        zunet_GetInAppMessageText,
        zunet_ProcessInAppMessage,
        zunet_LanguageSupportIsEnabled,
        zunet_ProblemReportAddFile,
        zunet_ProblemReportSend,
        zunet_CanContactSupport,
        zunet_FreeWideString,
        zunet_FreeString,
        zunet_ProblemReportGetLastArchive,
    };
    return kLinked;
}

}  // namespace tlm_manager2
