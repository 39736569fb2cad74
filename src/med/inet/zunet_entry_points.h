// med/inet/zunet_entry_points.h: the internet-services library's functions
// as the manager calls them: the linked library's, or a test's fakes.
#pragma once

#include "zunet.h"
#include "med_inet_export.h"

namespace tlm_manager2 {

/// One pointer per entry point the manager uses. A plain table of constant
/// data; any thread.
struct SZunetEntryPoints {
    decltype(&zunet_Init) init;
    decltype(&zunet_Destroy) destroy;
    decltype(&zunet_Shutdown) shutdown;
    decltype(&zunet_SetBaseFolder) setBaseFolder;
    decltype(&zunet_SetRegistryKey) setRegistryKey;
    decltype(&zunet_SetUserRegistryKey) setUserRegistryKey;
    decltype(&zunet_SetProductFile) setProductFile;
    decltype(&zunet_SetProductID) setProductId;
    decltype(&zunet_SetProductName) setProductName;
    decltype(&zunet_SetProductEdition) setProductEdition;
    decltype(&zunet_SetProductVersion) setProductVersion;
    decltype(&zunet_SetProductLang) setProductLang;
    decltype(&zunet_SetOption) setOption;
    decltype(&zunet_SetOnCloseApplicationCallback) setOnCloseApplicationCallback;
    decltype(&zunet_MakeLinkTargetURL) makeLinkTargetUrl;
    decltype(&zunet_GetProductDisplayVersion) getProductDisplayVersion;
    decltype(&zunet_GetMenuItemsCount) getMenuItemsCount;
    decltype(&zunet_GetMenuItemsID) getMenuItemsId;
    decltype(&zunet_GetMenuItemsText) getMenuItemsText;
    decltype(&zunet_GetMenuItemsImagePNG) getMenuItemsImagePng;
    decltype(&zunet_GetMenuItemsTextByMenuID) getMenuItemsTextByMenuId;
    decltype(&zunet_ProcessMenuItem) processMenuItem;
    decltype(&zunet_ChannelsGetCount) channelsGetCount;
    decltype(&zunet_ChannelsGetID) channelsGetId;
    decltype(&zunet_ChannelsGetName) channelsGetName;
    decltype(&zunet_ChannelsGetDescription) channelsGetDescription;
    decltype(&zunet_ChannelsGetHint) channelsGetHint;
    decltype(&zunet_ChannelsGetEnabled) channelsGetEnabled;
    decltype(&zunet_ChannelsSettingsAllowed) channelsSettingsAllowed;
    decltype(&zunet_ChannelsEnable) channelsEnable;
    decltype(&zunet_GetInAppMessageCount) getInAppMessageCount;
    decltype(&zunet_GetInAppMessageType) getInAppMessageType;
    decltype(&zunet_GetInAppMessageText) getInAppMessageText;
    decltype(&zunet_ProcessInAppMessage) processInAppMessage;
    decltype(&zunet_LanguageSupportIsEnabled) languageSupportIsEnabled;
    decltype(&zunet_ProblemReportAddFile) problemReportAddFile;
    decltype(&zunet_ProblemReportSend) problemReportSend;
    decltype(&zunet_CanContactSupport) canContactSupport;
    decltype(&zunet_FreeWideString) freeWideString;
    decltype(&zunet_FreeString) freeString;
    /// May be null (tables of tests made before it).
    decltype(&zunet_ProblemReportGetLastArchive) problemReportGetLastArchive;
};

/// The table of the library the editor links.
MED_INET_EXPORT const SZunetEntryPoints& linkedZunet();

}  // namespace tlm_manager2
