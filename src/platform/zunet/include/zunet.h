/* zunet.h: the internet-services library (libtlm_zunet2.so), offline. It
 * keeps the product's data, lists news channels, menu items and in-app
 * messages from an optional local data file, keeps the user's channel
 * switches in the registry, builds link addresses from a template and keeps
 * problem reports as ZIP archives in a local outbox. It downloads and runs
 * nothing.
 *
 * Wide texts are wchar_t (UTF-32 on Linux). Texts the library returns are
 * its own allocations: free wide texts with zunet_FreeWideString and narrow
 * ones with zunet_FreeString; NULL means "no text" (an unknown index or id,
 * or a failure). Functions that answer a count, an id or an answer code
 * return it; the others return 0 or a negative code of the table below
 * (zunet_strerror gives its text). Calls are serialised by one lock, so any
 * thread may call; the close call-back is called on the calling thread. */
#ifndef ZUNET_H
#define ZUNET_H

#include <stdint.h>
#include <wchar.h>

#include "tlm_zunet2_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ZUNET_OK 0
/* A function other than zunet_Init was called before zunet_Init or after
 * zunet_Destroy. */
#define ZUNET_E_NOT_INITIALISED (-20001)
/* A null text, an unknown hive or an interface version we do not speak. */
#define ZUNET_E_INVALID_ARG (-20002)
/* Anything else that failed inside (out of memory, a registry failure). */
#define ZUNET_E_INTERNAL (-20003)

/* Answers of the zunet_Process*, zunet_ProblemReportSend and
 * zunet_CanContactSupport functions. */
#define ZUNET_ANSWER_DONE 0
#define ZUNET_ANSWER_FAILED 1
#define ZUNET_ANSWER_CANCELLED 7
#define ZUNET_ANSWER_SUPPORT_REACHABLE 8

/* The interface version zunet_Init accepts. */
#define ZUNET_INTERFACE_VERSION 2

/* The predefined registry hives of zunet_SetRegistryKey and
 * zunet_SetUserRegistryKey. */
#define ZUNET_HKEY_CURRENT_USER ((uintptr_t)0x80000001u)
#define ZUNET_HKEY_LOCAL_MACHINE ((uintptr_t)0x80000002u)

/* Called when the library asks the application to close. */
typedef void (*zunet_close_callback)(void *context);
/* Offline nothing asks the application to close: the call-back is kept and
 * never called. */

/* Starts (or restarts, forgetting everything) the library. */
TLM_ZUNET2_EXPORT int32_t zunet_Init(int32_t interfaceVersion);
/* Forgets everything; later calls answer ZUNET_E_NOT_INITIALISED. */
TLM_ZUNET2_EXPORT int32_t zunet_Destroy(void);
/* Ends the session (pending problem report files are dropped); `argument`
 * is accepted and unused. */
TLM_ZUNET2_EXPORT int32_t zunet_Shutdown(int32_t argument);

/* The program folder; the data file "zunet.xml" is read from it and menu
 * images are resolved inside it. */
TLM_ZUNET2_EXPORT int32_t zunet_SetBaseFolder(const wchar_t *folder);
/* The machine's key (read only) and the user's key (channel switches), each
 * below the hive's root. */
TLM_ZUNET2_EXPORT int32_t zunet_SetRegistryKey(uintptr_t hive, const wchar_t *key);
TLM_ZUNET2_EXPORT int32_t zunet_SetUserRegistryKey(uintptr_t hive, const wchar_t *key);
/* The product file ("product.xml": display version and link template). A
 * file that is missing or malformed leaves those empty. */
TLM_ZUNET2_EXPORT int32_t zunet_SetProductFile(const wchar_t *path);
TLM_ZUNET2_EXPORT int32_t zunet_SetProductID(const wchar_t *id);
TLM_ZUNET2_EXPORT int32_t zunet_SetProductName(const wchar_t *name);
TLM_ZUNET2_EXPORT int32_t zunet_SetProductEdition(const wchar_t *edition);
TLM_ZUNET2_EXPORT int32_t zunet_SetProductVersion(const wchar_t *version);
TLM_ZUNET2_EXPORT int32_t zunet_SetProductLang(const wchar_t *language);
/* Option switches, kept and otherwise unused. */
TLM_ZUNET2_EXPORT int32_t zunet_SetOption(int32_t option, int32_t on);
TLM_ZUNET2_EXPORT int32_t zunet_SetOnCloseApplicationCallback(zunet_close_callback callback,
                                                              void *context);

/* The product file's link template with "{key}", "{product}", "{version}",
 * "{edition}", "{language}" and "{extra}" replaced by the arguments,
 * percent-encoded; an empty text when there is no template. UTF-8. Null
 * arguments count as empty. */
TLM_ZUNET2_EXPORT char *zunet_MakeLinkTargetURL(const wchar_t *key, const wchar_t *productId,
                                                const wchar_t *version, const wchar_t *edition,
                                                const wchar_t *language, const wchar_t *extra);
/* The product file's display version, else `version` itself. */
TLM_ZUNET2_EXPORT wchar_t *zunet_GetProductDisplayVersion(const wchar_t *version);

/* The menus 0 to 2 of the data file. */
TLM_ZUNET2_EXPORT int32_t zunet_GetMenuItemsCount(int32_t menu);
TLM_ZUNET2_EXPORT int32_t zunet_GetMenuItemsID(int32_t menu, int32_t index);
TLM_ZUNET2_EXPORT wchar_t *zunet_GetMenuItemsText(int32_t menu, int32_t index);
/* The full path of the item's PNG inside the base folder; NULL when the
 * name is absolute or climbs out with "..". */
TLM_ZUNET2_EXPORT wchar_t *zunet_GetMenuItemsImagePNG(int32_t menu, int32_t index);
TLM_ZUNET2_EXPORT wchar_t *zunet_GetMenuItemsTextByMenuID(int32_t id);
/* Offline there is nothing to process: ZUNET_ANSWER_DONE for a known id,
 * ZUNET_ANSWER_FAILED otherwise. */
TLM_ZUNET2_EXPORT int32_t zunet_ProcessMenuItem(void *window, int32_t id);

TLM_ZUNET2_EXPORT int32_t zunet_ChannelsGetCount(void);
TLM_ZUNET2_EXPORT wchar_t *zunet_ChannelsGetID(int32_t index);
TLM_ZUNET2_EXPORT wchar_t *zunet_ChannelsGetName(const wchar_t *id);
TLM_ZUNET2_EXPORT wchar_t *zunet_ChannelsGetDescription(const wchar_t *id);
TLM_ZUNET2_EXPORT wchar_t *zunet_ChannelsGetHint(const wchar_t *id);
/* 1 or 0; the user's switch when stored, else the data file's default. */
TLM_ZUNET2_EXPORT int32_t zunet_ChannelsGetEnabled(const wchar_t *id);
TLM_ZUNET2_EXPORT int32_t zunet_ChannelsSettingsAllowed(const wchar_t *id);
/* Stores the user's switch below the user key (a DWORD "channel.<id>"). */
TLM_ZUNET2_EXPORT int32_t zunet_ChannelsEnable(const wchar_t *id, int32_t on);

TLM_ZUNET2_EXPORT int32_t zunet_GetInAppMessageCount(void);
TLM_ZUNET2_EXPORT int32_t zunet_GetInAppMessageType(int32_t index);
TLM_ZUNET2_EXPORT wchar_t *zunet_GetInAppMessageText(int32_t index);
TLM_ZUNET2_EXPORT int32_t zunet_ProcessInAppMessage(void *window, int32_t index);
/* 1 when the data file says so, else 0. */
TLM_ZUNET2_EXPORT int32_t zunet_LanguageSupportIsEnabled(void);

/* Attaches a local file to the next problem report. */
TLM_ZUNET2_EXPORT int32_t zunet_ProblemReportAddFile(const wchar_t *path);
/* Writes "report-<time>-<n>.zip" into the outbox below the user's data
 * folder ("lumivista/problem_reports", mode 0700): the attached files that
 * exist, under their base names, and "report.txt" with the product data and
 * the attached names. ZUNET_ANSWER_DONE, or ZUNET_ANSWER_FAILED when it
 * could not be written. The attachments are dropped either way. */
TLM_ZUNET2_EXPORT int32_t zunet_ProblemReportSend(void *window);
/* The full path of the archive the last zunet_ProblemReportSend of this
 * session wrote, so that the program can show where the report is kept;
 * NULL when none was written. */
TLM_ZUNET2_EXPORT wchar_t *zunet_ProblemReportGetLastArchive(void);
/* ZUNET_ANSWER_SUPPORT_REACHABLE: reports can always be kept in the outbox. */
TLM_ZUNET2_EXPORT int32_t zunet_CanContactSupport(void *window);

TLM_ZUNET2_EXPORT void zunet_FreeWideString(wchar_t *text);
TLM_ZUNET2_EXPORT void zunet_FreeString(char *text);
/* A static text for a code. */
TLM_ZUNET2_EXPORT const char *zunet_strerror(int32_t code);

#ifdef __cplusplus
}
#endif

#endif /* ZUNET_H */
