// platform/dskb/api.cpp: the exported functions of the instance, drives,
// discs and cursors; each a shell around its C++ body (api_guard.h).
#include "dskb2.h"

#include "platform/dskb/api_guard.h"
#include "platform/dskb/burner.h"
#include "platform/dskb/content.h"
#include "platform/dskb/cursor.h"
#include "platform/dskb/disc.h"
#include "platform/dskb/drive.h"
#include "platform/dskb/image_reader.h"
#include "platform/dskb/instance.h"
#include "platform/dskb/project.h"
#include "platform/dskb/wide_text.h"

using namespace dskb2;

namespace {

// Each call turns a handle into an object through the shared table, does its work inside
// `guarded`, and answers with a plain value, a text pointer or a new handle. Control runs from an
// instance to a drive by index, from the drive to its disc, and from the disc to a cursor over one
// folder. The bodies hold no state of their own: results that must outlast a call are kept in the
// table or in a string of the object asked. A failure shows only as the function's failed answer,
// and its code is fetched with `DSKB_GetLastError`.
std::shared_ptr<CDisc> readableDisc(DSKB_HANDLE handle) { return object<CDisc>(handle); }

}  // namespace

extern "C" {

DSKB_HANDLE DSKB_CreateInstance(int32_t apiVersion) {
    return guarded<DSKB_HANDLE>(0, [&] {
        // The version must match exactly, and is compared before an instance is made, so a refused
        // caller has no handle to release.
        if (apiVersion != DSKB_API_VERSION)
            throw CError(DSKB_ERROR_UNSUPPORTED_API_VERSION,
                         "API version " + std::to_string(apiVersion));
        return handles().add(std::make_shared<CInstance>());
    });
}

// Ask on the thread that got the failed answer, since the code is kept per thread.
int32_t DSKB_GetLastError(void) { return lastError(); }

int32_t DSKB_AddRef(DSKB_HANDLE handle) {
    return guarded<int32_t>(0, [&] {
        handles().addRef(handle);
        return 1;
    });
}

int32_t DSKB_Release(DSKB_HANDLE handle) {
    return guarded<int32_t>(0, [&] {
        // A body that has already looked the object up holds its own shared_ptr, so the object
        // outlasts a release made during that call.
        handles().release(handle);
        return 1;
    });
}

const char16_t* DSKB_GetLogTextW(DSKB_HANDLE instance) {
    return guarded<const char16_t*>(nullptr,
                                    [&] { return object<CInstance>(instance)->logText(); });
}

const char16_t* DSKB_GetSystemInfoTextW(DSKB_HANDLE instance) {
    return guarded<const char16_t*>(nullptr,
                                    [&] { return object<CInstance>(instance)->systemInfoText(); });
}

int32_t DSKB_EnumerateDrives(DSKB_HANDLE instance) {
    return guarded<int32_t>(0, [&] {
        object<CInstance>(instance)->enumerateDrives();
        return 1;
    });
}

int32_t DSKB_GetDriveCount(DSKB_HANDLE instance) {
    // The failed answer is -1 because 0 is a valid count.
    return guarded<int32_t>(-1, [&] { return object<CInstance>(instance)->driveCount(); });
}

DSKB_HANDLE DSKB_OpenDrive(DSKB_HANDLE instance, int32_t index) {
    return guarded<DSKB_HANDLE>(
        0, [&] { return handles().add(object<CInstance>(instance)->drive(index)); });
}

const char16_t* DSKB_DriveGetNameW(DSKB_HANDLE drive) {
    return guarded<const char16_t*>(nullptr,
                                    [&] { return object<CDrive>(drive)->nameText().c_str(); });
}

const char16_t* DSKB_DriveGetPathW(DSKB_HANDLE drive) {
    return guarded<const char16_t*>(nullptr,
                                    [&] { return object<CDrive>(drive)->pathText().c_str(); });
}

// A virtual drive has no tray: both answer success and change nothing.
int32_t DSKB_DriveOpenTray(DSKB_HANDLE drive) {
    return guarded<int32_t>(0, [&] {
        std::shared_ptr<CDrive> found = object<CDrive>(drive);
        // Opening grabs the drive without loading it and marks it for ejection, so the tray moves
        // when the grab is released at the end of `moveTray`.
        if (!found->isVirtual())
            moveTray(found->path(), true, found->log());
        return 1;
    });
}

int32_t DSKB_DriveCloseTray(DSKB_HANDLE drive) {
    return guarded<int32_t>(0, [&] {
        std::shared_ptr<CDrive> found = object<CDrive>(drive);
        // Closing happens in the grab itself, which loads the medium; the release then leaves the
        // tray in.
        if (!found->isVirtual())
            moveTray(found->path(), false, found->log());
        return 1;
    });
}

DSKB_HANDLE DSKB_DriveOpenDisc(DSKB_HANDLE drive) {
    return guarded<DSKB_HANDLE>(0, [&] {
        std::shared_ptr<CDrive> found = object<CDrive>(drive);
        // `logged` must sit inside `guarded`: it writes the failure to the drive's log and throws
        // it again, and the guard then turns it into the last error. A failed handle lookup comes
        // before any log is known and sets only the last error.
        return handles().add(
            logged(found->log(), "opening the disc", [&] { return openDisc(found); }));
    });
}

int32_t DSKB_DiscGetComponentCount(DSKB_HANDLE disc) {
    // A disc has at most one component, its files, so the only valid index for the type query is
    // 0.
    return guarded<int32_t>(-1, [&] { return readableDisc(disc)->state().hasFiles ? 1 : 0; });
}

int32_t DSKB_DiscGetComponentType(DSKB_HANDLE disc, int32_t index) {
    return guarded<int32_t>(0, [&] {
        // The same test as in the count, so an index is accepted exactly when it is below that
        // count.
        if (index != 0 || !readableDisc(disc)->state().hasFiles)
            throw CError(DSKB_ERROR_INVALID_PARAM, "no component " + std::to_string(index));
        return int32_t(DSKB_COMPONENT_DATA);
    });
}

int32_t DSKB_DiscGetMediumType(DSKB_HANDLE disc) {
    return guarded<int32_t>(-1, [&] { return readableDisc(disc)->state().medium; });
}

int32_t DSKB_DiscIsEmpty(DSKB_HANDLE disc) {
    return guarded<int32_t>(-1, [&] { return readableDisc(disc)->state().empty ? 1 : 0; });
}

int64_t DSKB_DiscGetCapacityBytes(DSKB_HANDLE disc) {
    return guarded<int64_t>(0, [&] { return readableDisc(disc)->state().capacity; });
}

double DSKB_DiscGetUsedSpaceFraction(DSKB_HANDLE disc) {
    return guarded<double>(0, [&] {
        const SDiscState& state = readableDisc(disc)->state();
        // The cast makes this a division of doubles: 3 used bytes of 4 give 0.75. More used bytes
        // than capacity are capped at 1.0, and a capacity of 0 gives 0.0 instead of a division by
        // zero.
        return state.capacity > 0 ? std::min(1.0, double(state.usedBytes) / state.capacity) : 0.0;
    });
}

int32_t DSKB_DiscDataGetMaxTitleLength(DSKB_HANDLE disc) {
    return guarded<int32_t>(-1, [&] {
        // Looked up as `CObject` because both kinds of disc are accepted; the object is not used
        // further, as the length is the same constant for both.
        handles().find<CObject>(disc);  // a disc or a project's virtual disc
        return int32_t(kMaxTitleLength);
    });
}

const char16_t* DSKB_DiscDataGetTitleW(DSKB_HANDLE disc) {
    return guarded<const char16_t*>(nullptr, [&]() -> const char16_t* {
        std::shared_ptr<CObject> found = handles().find<CObject>(disc);
        // The cast tells the two kinds apart: a virtual disc takes its title from the project's
        // content, any other object goes on to the `CDisc` lookup below.
        if (auto target = std::dynamic_pointer_cast<CVirtualDisc>(found)) {
            // The lambda returns a copy of the title, so nothing refers to the content after
            // `withContent`. The converted text is stored in the disc object to keep the returned
            // pointer valid after the call; the next title query on the same virtual disc replaces
            // it.
            target->titleText = toUtf16(
                target->project().withContent([](CContent& content) { return content.title; }));
            return target->titleText.c_str();
        }
        return readableDisc(disc)->titleText().c_str();
    });
}

DSKB_HANDLE DSKB_DiscDataCreateCursorW(DSKB_HANDLE disc, const char16_t* folder) {
    return guarded<DSKB_HANDLE>(0, [&] {
        std::shared_ptr<CDisc> found = readableDisc(disc);
        std::vector<SImageEntry> entries;
        // An empty disc or one in a real drive skips the reading and yields a cursor without
        // entries, not a failure. `folder` is then not even converted.
        if (!found->state().empty && found->drive()->isVirtual())
            entries = logged(found->drive()->log(), "reading the disc", [&] {
                          return readImage(found->drive()->imagePath(), toUtf8(folder));
                      }).entries;
        // The cursor takes over the list, so stepping through it does not read the image again.
        return handles().add(std::make_shared<CCursor>(std::move(entries)));
    });
}

int32_t DSKB_DataCursorNext(DSKB_HANDLE cursor) {
    // The answer 0 stands for the end of the list as well as for a failed call.
    return guarded<int32_t>(0, [&] { return object<CCursor>(cursor)->next() ? 1 : 0; });
}

const char16_t* DSKB_DataCursorGetNameW(DSKB_HANDLE cursor) {
    return guarded<const char16_t*>(nullptr, [&] {
        std::shared_ptr<CCursor> found = object<CCursor>(cursor);
        // The text is kept in the cursor because the pointer must outlive this call; asking for a
        // name again on the same cursor overwrites it.
        found->nameText = toUtf16(found->entry().name);
        return found->nameText.c_str();
    });
}

int32_t DSKB_DataCursorIsFolder(DSKB_HANDLE cursor) {
    return guarded<int32_t>(0, [&] { return object<CCursor>(cursor)->entry().folder ? 1 : 0; });
}

int64_t DSKB_DataCursorGetSize(DSKB_HANDLE cursor) {
    // The failed answer is -1, since 0 is the size of an empty file.
    return guarded<int64_t>(-1, [&] { return object<CCursor>(cursor)->entry().size; });
}

}  // extern "C"
