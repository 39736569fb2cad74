// platform/dskb/api_project.cpp: the exported functions of projects and
// their virtual discs; each a shell around its C++ body (api_guard.h).
#include "dskb2.h"

#include "platform/dskb/api_guard.h"
#include "platform/dskb/disc.h"
#include "platform/dskb/instance.h"
#include "platform/dskb/project.h"
#include "platform/dskb/wide_text.h"

using namespace dskb2;

namespace {

// Projects are made here, given their settings and content, and written. Settings go through
// `changeProject` with the project's handle; content goes mostly through `changeContent` with the
// handle of a virtual disc, which leads back to its project. A new project shares the log of its
// instance, so failures wrapped in `logged` can be read there. Type, destination, speed and
// content are set by separate calls before `DSKB_ProjectWrite` uses the project.
DSKB_HANDLE newProject(DSKB_HANDLE instance, EProjectKind kind) {
    return guarded<DSKB_HANDLE>(0, [&] {
        std::shared_ptr<CInstance> owner = object<CInstance>(instance);
        return handles().add(std::make_shared<CProject>(kind, owner->log()));
    });
}

/// Runs `change` on a project's setting; 1 on success.
template <class Change> int32_t changeProject(DSKB_HANDLE project, Change change) {
    return guarded<int32_t>(0, [&] {
        // The temporary shared_ptr lives until this statement ends, so the project stays alive
        // through `change` even when its handle is released meanwhile.
        change(*object<CProject>(project));
        return 1;
    });
}

/// Runs `change` on the content of the virtual disc's project, logging a
/// failure; 1 on success. Other discs cannot be changed (19).
template <class Change> int32_t changeContent(DSKB_HANDLE disc, const char* what, Change change) {
    return guarded<int32_t>(0, [&] {
        std::shared_ptr<CObject> found = handles().find<CObject>(disc);
        // Finding a `CObject` first and casting afterwards lets a real disc get its own error code
        // instead of failing in the lookup.
        auto target = std::dynamic_pointer_cast<CVirtualDisc>(found);
        if (!target)
            throw CError(DSKB_ERROR_DISC_NOT_VIRTUAL, "only a project's disc can be changed");
        CProject& project = target->project();
        // The whole change runs within `withContent`, including the text conversions in the
        // callers' lambdas, so a failed conversion is logged too.
        logged(project.log(), what, [&] { project.withContent(change); });
        return 1;
    });
}

}  // namespace

extern "C" {

DSKB_HANDLE DSKB_CreateDataProject(DSKB_HANDLE instance) {
    return newProject(instance, EProjectKind::kData);
}

DSKB_HANDLE DSKB_CreateEraseProject(DSKB_HANDLE instance) {
    return newProject(instance, EProjectKind::kErase);
}

int32_t DSKB_ProjectSetType(DSKB_HANDLE project, int32_t type) {
    return changeProject(project, [&](CProject& found) { found.setType(type); });
}

int32_t DSKB_ProjectSetFinalizePolicy(DSKB_HANDLE project, int32_t policy) {
    // Nothing is stored, as 1 is the only policy accepted. The project is still looked up first,
    // so a bad handle is reported before a bad policy.
    return changeProject(project, [&](CProject&) {
        if (policy != 1)
            throw CError(DSKB_ERROR_NOT_SUPPORTED, "only finalized discs are written");
    });
}

int32_t DSKB_ProjectSetWriteMode(DSKB_HANDLE project, int32_t mode) {
    // As with the policy, the value is only checked: 0 passes and leaves the project unchanged.
    return changeProject(project, [&](CProject&) {
        if (mode != 0)
            throw CError(DSKB_ERROR_NOT_SUPPORTED, "only the default write mode");
    });
}

int32_t DSKB_ProjectSetDestDisc(DSKB_HANDLE project, DSKB_HANDLE disc) {
    return changeProject(project, [&](CProject& found) {
        // The disc is looked up outside `logged`, so a bad disc handle sets only the last error,
        // while a destination the project refuses is also logged.
        std::shared_ptr<CDisc> destination = object<CDisc>(disc);
        logged(found.log(), "setting the destination", [&] { found.setDestination(destination); });
    });
}

const double* DSKB_ProjectGetWriteSpeedList(DSKB_HANDLE project, int32_t selector) {
    return guarded<const double*>(nullptr, [&] {
        // The selector is checked before the project here; in `DSKB_ProjectSetWriteSpeed` the
        // project lookup comes first. With both wrong, the two calls report different errors.
        if (selector != 1)
            throw CError(DSKB_ERROR_NOT_SUPPORTED, "speeds are multiples of 1x only");
        return object<CProject>(project)->speedList();
    });
}

int32_t DSKB_ProjectSetWriteSpeed(DSKB_HANDLE project, double speed, int32_t selector) {
    return changeProject(project, [&](CProject& found) {
        if (selector != 1)
            throw CError(DSKB_ERROR_NOT_SUPPORTED, "speeds are multiples of 1x only");
        found.setSpeed(speed);
    });
}

int32_t DSKB_ProjectSetUDFVersion(DSKB_HANDLE project, int32_t version) {
    return changeProject(project, [&](CProject& found) { found.setUdfVersion(version); });
}

int32_t DSKB_DataProjectPrepareVideoTS(DSKB_HANDLE project, const char16_t* folder) {
    return changeProject(project, [&](CProject& found) {
        logged(found.log(), "preparing VIDEO_TS", [&] {
            // This call has a project's handle and not a disc's, so it enters the content directly
            // instead of through `changeContent`.
            found.withContent([&](CContent& content) { content.setVideoFolder(toUtf8(folder)); });
        });
    });
}

DSKB_HANDLE DSKB_ProjectGetVirtualDisc(DSKB_HANDLE project) {
    return guarded<DSKB_HANDLE>(0, [&] {
        std::shared_ptr<CProject> found = object<CProject>(project);
        if (found->kind() != EProjectKind::kData)
            throw CError(DSKB_ERROR_NOT_SUPPORTED, "an erase project has no content");
        // Each call makes a new virtual disc object, but they all lead to the same project: a
        // title set through one is read through another.
        return handles().add(std::make_shared<CVirtualDisc>(found));
    });
}

int32_t DSKB_DiscDataSetTitleW(DSKB_HANDLE disc, const char16_t* title) {
    // The conversion finishes before the assignment, so a title that cannot be converted leaves
    // the old one in place.
    return changeContent(disc, "setting the title",
                         [&](CContent& content) { content.title = toUtf8(title); });
}

int32_t DSKB_DiscDataCreateFolderW(DSKB_HANDLE disc, const char16_t* discPath) {
    return changeContent(disc, "creating a folder",
                         [&](CContent& content) { content.addFolder(toUtf8(discPath)); });
}

int32_t DSKB_DiscDataAddFileW(DSKB_HANDLE disc, const char16_t* localPath,
                              const char16_t* discPath) {
    return changeContent(disc, "adding a file", [&](CContent& content) {
        // Both paths are converted before `addFile` starts, so a failing conversion adds nothing.
        content.addFile(toUtf8(localPath), toUtf8(discPath));
    });
}

int32_t DSKB_ProjectSetProgressCallback(DSKB_HANDLE project, DSKB_PROGRESS_CALLBACK callback,
                                        void* context) {
    return changeProject(project,
                         [&](CProject& found) { found.setProgressCallback(callback, context); });
}

int32_t DSKB_ProjectWrite(DSKB_HANDLE project) {
    return changeProject(project, [&](CProject& found) {
        // A cancel ends as a failure as well: when the burner's error 8 comes through `write`, the
        // log gets "writing the project failed (8): cancelled by the caller", the answer is 0 and
        // the last error is 8.
        logged(found.log(), "writing the project", [&] { found.write(); });
    });
}

}  // extern "C"
