/* dskb2.h: the disc library libdskb2.so: drives, the discs in them, and
 * projects that burn data, DVD-Video or Blu-ray images onto them or erase
 * them. Real drives come from libburn; virtual drives are folders that hold
 * "drive.xml" and the disc image "disc.iso".
 *
 * Handles are 32-bit ids, 0 meaning none. Every function that returns a
 * handle returns a new reference, which the caller gives back with
 * DSKB_Release. An unknown, released or wrong kind of handle fails with
 * DSKB_ERROR_NO_SUCH_OBJECT.
 *
 * Texts are NUL-terminated UTF-16. A returned text belongs to the handle it
 * was asked of and stays valid until the same call is made again on that
 * handle or the handle is released.
 *
 * Failures answer 0 (or a null text, or -1 where noted) and set the calling
 * thread's last error (DSKB_GetLastError), which successful calls leave as it
 * is; each thread has its own. Any thread may call any function; one project
 * is written by one thread at a time. */
#ifndef DSKB2_H
#define DSKB2_H

#include <stdint.h>

#include "dskb2_export.h"
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t DSKB_HANDLE;

#define DSKB_API_VERSION 1

/* Error codes of DSKB_GetLastError. */
enum {
    DSKB_ERROR_NONE = 0,
    DSKB_ERROR_INTERNAL = 1,
    DSKB_ERROR_UNSUPPORTED_API_VERSION = 2,
    DSKB_ERROR_OUT_OF_MEMORY = 3,
    DSKB_ERROR_INVALID_PARAM = 4,
    DSKB_ERROR_NO_SUCH_OBJECT = 5,
    DSKB_ERROR_NOT_FOUND = 6,
    DSKB_ERROR_NOT_SUPPORTED = 7,
    DSKB_ERROR_ABORTED = 8,
    DSKB_ERROR_ALREADY_EXISTS = 9,
    DSKB_ERROR_NOT_A_FILE = 10,
    DSKB_ERROR_NOT_A_FOLDER = 11,
    DSKB_ERROR_UNSUPPORTED_FORMAT = 12,
    DSKB_ERROR_NOT_PREPARED = 13,
    DSKB_ERROR_INCOMPATIBLE_FILE_FORMAT = 14,
    DSKB_ERROR_DEVICE = 15,
    DSKB_ERROR_CAN_NOT_WRITE = 16,
    DSKB_ERROR_BUFFER_UNDERRUN = 17,
    DSKB_ERROR_NO_DISC_IN_DRIVE = 18,
    DSKB_ERROR_DISC_NOT_VIRTUAL = 19,
    DSKB_ERROR_DISC_NOT_WRITABLE = 20,
    DSKB_ERROR_DISC_NOT_ERASABLE = 21,
    DSKB_ERROR_DISC_LOST = 22,
    DSKB_ERROR_DISC_CONTENTS_IN_USE = 23,
    DSKB_ERROR_DISC_EMPTY = 24,
    DSKB_ERROR_DISC_NOT_EMPTY = 25,
    DSKB_ERROR_NO_DATA_COMPONENT = 26,
    DSKB_ERROR_NO_AUDIO_COMPONENT = 27,
    DSKB_ERROR_NO_VIDEO_COMPONENT = 28,
    DSKB_ERROR_UNSUPPORTED_DISC_TYPE = 29,
    DSKB_ERROR_NO_DEST_DISC = 30,
    DSKB_ERROR_NO_RESOURCE_DISC = 31,
    DSKB_ERROR_NOT_ENOUGH_SPACE = 32,
    DSKB_ERROR_PROJECT_NOT_WRITTEN = 33,
    DSKB_ERROR_READ_INPUT = 34,
    DSKB_ERROR_STREAM_ALREADY_OPEN = 35,
    DSKB_ERROR_STREAM_NOT_OPEN = 36,
    DSKB_ERROR_INCOMPATIBLE_FILE_SYSTEM = 37,
    DSKB_ERROR_BROKEN_FILE_SYSTEM = 38,
    DSKB_ERROR_DEST_DISC_LOST = 39,
    DSKB_ERROR_SOURCE_DISC_LOST = 40
};

/* Disc components (DSKB_DiscGetComponentType). */
enum { DSKB_COMPONENT_DATA = 1, DSKB_COMPONENT_AUDIO = 2, DSKB_COMPONENT_VIDEO = 4 };

/* Medium codes (DSKB_DiscGetMediumType); negative: unknown medium. */
enum {
    DSKB_MEDIUM_CD_ROM = 1,
    DSKB_MEDIUM_CD_R = 2,
    DSKB_MEDIUM_CD_RW = 3,
    DSKB_MEDIUM_DVD_ROM = 4,
    DSKB_MEDIUM_DVD_RAM = 5,
    DSKB_MEDIUM_DVD_R = 6,
    DSKB_MEDIUM_DVD_RW = 7,
    DSKB_MEDIUM_DVD_PLUS_R = 8,
    DSKB_MEDIUM_DVD_PLUS_RW = 9,
    DSKB_MEDIUM_DVD_R_DL = 10,
    DSKB_MEDIUM_DVD_PLUS_R_DL = 11,
    DSKB_MEDIUM_BD_ROM = 12,
    DSKB_MEDIUM_BD_R = 13,
    DSKB_MEDIUM_BD_RE = 14
};

/* Project types (DSKB_ProjectSetType): 0 a data disc, 12 a DVD-Video disc
 * whose VIDEO_TS folder DSKB_DataProjectPrepareVideoTS names. */
enum { DSKB_PROJECT_DATA = 0, DSKB_PROJECT_DVD_VIDEO = 12 };

/* UDF versions (DSKB_ProjectSetUDFVersion): 0 none (ISO 9660 with Joliet and
 * Rock Ridge), 5 a Blu-ray file system. */
enum { DSKB_UDF_NONE = 0, DSKB_UDF_BLURAY = 5 };

/* Progress phases of DSKB_ProjectWrite. */
enum { DSKB_PHASE_BUILDING = 1, DSKB_PHASE_WRITING = 2, DSKB_PHASE_CLOSING = 3 };

/* Called on the writing thread with a fraction 0..1 of the phase; answer
 * nonzero to go on, 0 to cancel the write. */
typedef int32_t (*DSKB_PROGRESS_CALLBACK)(void* context, int32_t reserved, int32_t phase,
                                          double progress);

/* Instance, handles, texts. */
DSKB2_EXPORT DSKB_HANDLE DSKB_CreateInstance(int32_t apiVersion);
DSKB2_EXPORT int32_t DSKB_GetLastError(void);
DSKB2_EXPORT int32_t DSKB_AddRef(DSKB_HANDLE handle);  /* 1 on success */
DSKB2_EXPORT int32_t DSKB_Release(DSKB_HANDLE handle); /* 1 on success */
DSKB2_EXPORT const char16_t* DSKB_GetLogTextW(DSKB_HANDLE instance);
DSKB2_EXPORT const char16_t* DSKB_GetSystemInfoTextW(DSKB_HANDLE instance);

/* Drives: real ones first, then the virtual ones sorted by folder name. */
DSKB2_EXPORT int32_t DSKB_EnumerateDrives(DSKB_HANDLE instance); /* nonzero on success */
DSKB2_EXPORT int32_t DSKB_GetDriveCount(DSKB_HANDLE instance);   /* -1 on failure */
DSKB2_EXPORT DSKB_HANDLE DSKB_OpenDrive(DSKB_HANDLE instance, int32_t index);
DSKB2_EXPORT const char16_t* DSKB_DriveGetNameW(DSKB_HANDLE drive);
DSKB2_EXPORT const char16_t* DSKB_DriveGetPathW(DSKB_HANDLE drive);
DSKB2_EXPORT int32_t DSKB_DriveOpenTray(DSKB_HANDLE drive);     /* 1 on success */
DSKB2_EXPORT int32_t DSKB_DriveCloseTray(DSKB_HANDLE drive);    /* 1 on success */
DSKB2_EXPORT DSKB_HANDLE DSKB_DriveOpenDisc(DSKB_HANDLE drive); /* 0 and error 18 without a disc */

/* Discs: what lay in the drive when it was opened. */
DSKB2_EXPORT int32_t DSKB_DiscGetComponentCount(DSKB_HANDLE disc);
DSKB2_EXPORT int32_t DSKB_DiscGetComponentType(DSKB_HANDLE disc, int32_t index);
DSKB2_EXPORT int32_t DSKB_DiscGetMediumType(DSKB_HANDLE disc);
DSKB2_EXPORT int32_t DSKB_DiscIsEmpty(DSKB_HANDLE disc); /* 1 empty, 0 written, -1 failure */
DSKB2_EXPORT int64_t DSKB_DiscGetCapacityBytes(DSKB_HANDLE disc);
DSKB2_EXPORT double DSKB_DiscGetUsedSpaceFraction(DSKB_HANDLE disc);
DSKB2_EXPORT int32_t DSKB_DiscDataGetMaxTitleLength(DSKB_HANDLE disc);
DSKB2_EXPORT const char16_t* DSKB_DiscDataGetTitleW(DSKB_HANDLE disc);
/* The next three act on a project's virtual disc only (error 19 otherwise).
 * Disc paths are "/"-separated; one leading "/" is allowed, empty, "." and
 * ".." parts are refused with error 4. Missing folders above are made. */
DSKB2_EXPORT int32_t DSKB_DiscDataSetTitleW(DSKB_HANDLE disc, const char16_t* title);
DSKB2_EXPORT int32_t DSKB_DiscDataCreateFolderW(DSKB_HANDLE disc, const char16_t* discPath);
/* The local file must be a readable regular file, else error 34. */
DSKB2_EXPORT int32_t DSKB_DiscDataAddFileW(DSKB_HANDLE disc, const char16_t* localPath,
                                           const char16_t* discPath);
/* A cursor over one folder of a disc's image: null or "" for the top level. */
DSKB2_EXPORT DSKB_HANDLE DSKB_DiscDataCreateCursorW(DSKB_HANDLE disc, const char16_t* folder);

/* Cursors: DSKB_DataCursorNext moves onto the first entry, then on. */
DSKB2_EXPORT int32_t DSKB_DataCursorNext(DSKB_HANDLE cursor); /* 1 on an entry, 0 at the end */
DSKB2_EXPORT const char16_t* DSKB_DataCursorGetNameW(DSKB_HANDLE cursor);
DSKB2_EXPORT int32_t DSKB_DataCursorIsFolder(DSKB_HANDLE cursor);
DSKB2_EXPORT int64_t DSKB_DataCursorGetSize(DSKB_HANDLE cursor);

/* Projects. Setters answer 1 on success. */
DSKB2_EXPORT DSKB_HANDLE DSKB_CreateDataProject(DSKB_HANDLE instance);
DSKB2_EXPORT DSKB_HANDLE DSKB_CreateEraseProject(DSKB_HANDLE instance);
DSKB2_EXPORT int32_t DSKB_ProjectSetType(DSKB_HANDLE project, int32_t type);
DSKB2_EXPORT int32_t DSKB_ProjectSetFinalizePolicy(DSKB_HANDLE project,
                                                   int32_t policy);               /* 1 only */
DSKB2_EXPORT int32_t DSKB_ProjectSetWriteMode(DSKB_HANDLE project, int32_t mode); /* 0 only */
/* Refuses a drive without a disc (18), a written write-once disc for a data
 * project (20) and a disc that cannot be erased for an erase project (21). */
DSKB2_EXPORT int32_t DSKB_ProjectSetDestDisc(DSKB_HANDLE project, DSKB_HANDLE disc);
/* Speeds in multiples of the medium's base speed (selector 1), fastest
 * first, ended by 0; owned by the project. Null without a destination. */
DSKB2_EXPORT const double* DSKB_ProjectGetWriteSpeedList(DSKB_HANDLE project, int32_t selector);
DSKB2_EXPORT int32_t DSKB_ProjectSetWriteSpeed(DSKB_HANDLE project, double speed, int32_t selector);
DSKB2_EXPORT int32_t DSKB_ProjectSetUDFVersion(DSKB_HANDLE project, int32_t version);
DSKB2_EXPORT int32_t DSKB_DataProjectPrepareVideoTS(DSKB_HANDLE project, const char16_t* folder);
DSKB2_EXPORT DSKB_HANDLE DSKB_ProjectGetVirtualDisc(DSKB_HANDLE project);
DSKB2_EXPORT int32_t DSKB_ProjectSetProgressCallback(DSKB_HANDLE project,
                                                     DSKB_PROGRESS_CALLBACK callback,
                                                     void* context);
/* Blocks until the write or erase ends: 1 on success. On failure or cancel
 * (error 8) the disc stays as it was; a disc that another write is using
 * gives error 23. */
DSKB2_EXPORT int32_t DSKB_ProjectWrite(DSKB_HANDLE project);

#ifdef __cplusplus
}
#endif

#endif /* DSKB2_H */
