// med/production/disc/anvil_handler.cpp: drive and disc queries, erasing, and the
// DVD-Video and Blu-ray burns as data projects.
#include "med/production/disc/anvil_handler.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <wx/dir.h>

#include "common/anvil/wx/data_volume.h"
#include "common/anvil/wx/i_data_project.h"
#include "common/anvil/wx/i_data_project_writer.h"
#include "common/anvil/wx/i_disc.h"
#include "common/anvil/wx/volume_item.h"
#include "med/core/error.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "peru/cast.h"

namespace med {

namespace {

namespace anvil = common::anvil::wx;

// The library's project type of a DVD-Video disc, and the UDF version of a
// Blu-ray file system; the wrapper passes both on.
constexpr int32_t kDvdVideoProjectType = 12;
constexpr int32_t kBlurayUdfVersion = 5;
constexpr uint64_t kMiB = 1048576;

CError notADataDiscError() { return CError(kAnvilError, "could not cast IDisc to IDataDisc"); }

std::filesystem::path pathOf(const wxString& text) {
    return std::filesystem::path(text.utf8_str().data());
}

/// True when `entry` (a symbolic link or not) resolves inside `root`.
bool staysInside(const std::filesystem::path& entry, const std::filesystem::path& root) {
    // canonical follows links and needs an existing target, so a broken link yields an error and
    // counts as outside.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(entry, error);
    if (error)
        return false;
    // Compares whole path components, not text prefixes: for root /a/disc the entry /a/disc2/x
    // fails at "disc2", although its text starts with the root's. The root must itself be
    // canonical, or entries reached through a link in its path would not match.
    auto it = resolved.begin();
    for (auto part = root.begin(); part != root.end(); ++part, ++it)
        if (it == resolved.end() || *it != *part)
            return false;
    return true;
}

/// The visible names of `local` of one kind (`wxDIR_DIRS` or `wxDIR_FILES`),
/// sorted ignoring case.
std::vector<wxString> visibleNames(const wxString& local, int kind) {
    std::vector<wxString> names;
    // A folder that cannot be opened yields an empty list and no error. Hidden entries stay out
    // because the flags passed to GetFirst do not include wxDIR_HIDDEN.
    wxDir dir(local);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, kind); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; });
    return names;
}

/// Adds the subfolders, then the files of `local` below `folder`; hidden
/// entries and links leading out of `root` are left off the disc.
void addFolderTree(anvil::CFolder& folder, const wxString& local,
                   const std::filesystem::path& root) {
    // Subfolders are added before files, each group sorted, so the order on the disc does not
    // depend on how the file system lists them. The root is handed down unchanged, so deep entries
    // are still checked against the top folder.
    for (const wxString& name : visibleNames(local, wxDIR_DIRS)) {
        const wxFileName path = wxFileName::DirName(local + "/" + name);
        if (!staysInside(pathOf(path.GetPath()), root))
            continue;
        auto child = peru::newObject<anvil::CFolder>(name, path);
        folder.addChild(child);
        addFolderTree(*child, path.GetPath(), root);
    }
    for (const wxString& name : visibleNames(local, wxDIR_FILES)) {
        const wxFileName path(local, name);
        if (!staysInside(pathOf(path.GetFullPath()), root))
            continue;
        // A file whose size cannot be read is entered with size 0; the wxInvalidSize marker must
        // not reach the project as a huge length.
        const wxULongLong size = path.GetSize();
        folder.addChild(peru::newObject<anvil::CFile>(
            name, path, size == wxInvalidSize ? 0 : int64_t(size.GetValue())));
    }
}

peru::P<IAnvilHandler> createHandler() { return peru::newObject<CAnvilHandler>(); }

/// A rewritable disc is erased before it is written, so all of it is free then.
uint64_t writableBytesOf(anvil::IDisc& disc) {
    const int64_t bytes = disc.isRewritable() ? disc.getCapacity() : disc.getFreeSpace();
    // Negative values are raised to 0 before the cast, since -1 would turn into
    // 18446744073709551615 free bytes.
    return uint64_t(std::max<int64_t>(bytes, 0));
}

}  // namespace

CAnvilHandler::CAnvilHandler() : m_anvil(peru::newObject<anvil::CAnvil>()) {}

wxArrayString CAnvilHandler::getDriveNames() {
    // The drives are enumerated on the first request and the result is reused; rescanDrives forces
    // a new pass.
    if (!m_anvil->hasEnumeratedDrives())
        m_anvil->enumerateDrives();
    wxArrayString names;
    for (int i = 0, count = m_anvil->getDriveCount(); i < count; ++i)
        if (peru::P<anvil::IDrive> drive = m_anvil->getDrive(i))
            names.Add(drive->getDisplayName());
    return names;
}

void CAnvilHandler::rescanDrives() { m_anvil->enumerateDrives(); }

void CAnvilHandler::openTray(int32_t drive) {
    if (peru::P<anvil::IDrive> found = m_anvil->getDrive(drive))
        found->openTray();
}

void CAnvilHandler::closeTray(int32_t drive) {
    if (peru::P<anvil::IDrive> found = m_anvil->getDrive(drive))
        found->closeTray();
}

wxString CAnvilHandler::getLogText() { return m_anvil->getLogText(); }
wxString CAnvilHandler::getSystemInfoText() { return m_anvil->getSystemInfoText(); }

peru::P<anvil::IDisc> CAnvilHandler::freshDisc(int32_t drive) {
    peru::P<anvil::IDrive> found = m_anvil->getDrive(drive);
    if (!found)
        return nullptr;
    // The drive keeps its opened disc, so that one is released first; otherwise openDisc could
    // answer for a disc that has since been changed.
    found->releaseDisc();
    return found->openDisc();
}

bool CAnvilHandler::discAnswers(int32_t drive, bool (anvil::IDisc::*question)()) {
    // Opens the disc anew for each question, so two questions in a row may concern different discs
    // if the user swaps them in between.
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    return disc && (disc.get()->*question)();
}

int32_t CAnvilHandler::getDvdDiscState(int32_t drive) {
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    if (!disc)
        return 0;
    // 0 means no drive or no disc, 1 a disc that cannot be used, 2 one that can. A written DVD
    // that is not rewritable gives 1, a written rewritable one gives 2, and a Blu-ray gives 1 here
    // whatever its content.
    return (disc->isCD() || disc->isDVD()) && (disc->isEmpty() || disc->isRewritable()) ? 2 : 1;
}

int32_t CAnvilHandler::getBlurayDiscState(int32_t drive) {
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    if (!disc)
        return 0;
    // Same three values as getDvdDiscState, but here a CD or DVD gives 1 even when empty.
    return disc->isBluray() && (disc->isEmpty() || disc->isRewritable()) ? 2 : 1;
}

bool CAnvilHandler::isDvd(int32_t drive) { return discAnswers(drive, &anvil::IDisc::isDVD); }
bool CAnvilHandler::isDualLayer(int32_t drive) {
    return discAnswers(drive, &anvil::IDisc::isDualLayerDVD);
}
bool CAnvilHandler::isCd(int32_t drive) { return discAnswers(drive, &anvil::IDisc::isCD); }
bool CAnvilHandler::isRewritable(int32_t drive) {
    return discAnswers(drive, &anvil::IDisc::isRewritable);
}
bool CAnvilHandler::isEmpty(int32_t drive) { return discAnswers(drive, &anvil::IDisc::isEmpty); }

uint64_t CAnvilHandler::getFreeBytesOnDisc(int32_t drive) {
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    if (!disc)
        return 0;
    if (disc->isBluray()) {
        // Measured: a Blu-ray's streams are sized to it.
        const uint64_t free = writableBytesOf(*disc);
        // Divided before it is narrowed: 25000000000 bytes would not fit in 32 bits, while the
        // logged 23841 does. The returned value keeps the full byte count.
        getMovieEditorApp()->writeLog(
            wxString::Format("getFreeBytesOnDisc() == %d mb", int32_t(free / kMiB)));
        return free;
    }
    // By kind, not measured: what a written video folder may fill.
    int32_t megabytes = 0;
    // Dual layer is asked before plain DVD, so a disc that answers yes to both gets the larger
    // figure. A kind that matches none of the three stays at 0.
    if (disc->isCD())
        megabytes = 650;
    else if (disc->isDualLayerDVD())
        megabytes = 7500;
    else if (disc->isDVD())
        megabytes = 4500;
    getMovieEditorApp()->writeLog(wxString::Format("getFreeBytesOnDisc() == %d mb", megabytes));
    // The 650 of a CD becomes 681574400 bytes. The figure depends on the kind alone, so a partly
    // written disc gives the same answer as an empty one; getWritableBytes asks the disc itself.
    return uint64_t(megabytes) * kMiB;
}

uint64_t CAnvilHandler::getWritableBytes(int32_t drive) {
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    return disc ? writableBytesOf(*disc) : 0;
}

int32_t CAnvilHandler::getMaxTitleLength(int32_t drive) {
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    // -1 tells a missing drive or disc apart from a real length.
    return disc ? disc->getMaxTitleLength() : -1;
}

wxArrayDouble CAnvilHandler::getWriteSpeeds(int32_t drive) {
    wxArrayDouble speeds;
    if (peru::P<anvil::IDisc> disc = freshDisc(drive))
        for (double speed : disc->getWriteSpeeds())
            speeds.Add(speed);
    return speeds;
}

bool CAnvilHandler::eraseDisc(int32_t drive, wxEvtHandler* target, double speed) {
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    if (!disc)
        return false;
    peru::P<anvil::IDataProjectWriter> writer = disc->createWriter();
    // Kept in the member so that abortWriting can reach the writer after this method has returned.
    // It is replaced even by a null writer, in which case the result is false.
    m_writer = writer;
    return writer && writer->erase(target, speed);
}

bool CAnvilHandler::burnVideoTs(int32_t drive, const wxFileName& folder, wxEvtHandler* target,
                                double speed, const wxString& title) {
    // Reads the whole path as a folder. As a file name, "/out/movie" would have "movie" as its
    // file part, and AppendDir would give "/out/VIDEO_TS/movie" instead of "/out/movie/VIDEO_TS".
    const wxFileName directory = wxFileName::DirName(folder.GetFullPath());
    peru::P<anvil::IDataProject> project = m_anvil->createDataProject();
    project->setType(kDvdVideoProjectType);
    peru::P<anvil::CDataVolume> volume = project->getVolume();
    volume->setName(title);
    wxFileName videoTs = directory;
    videoTs.AppendDir("VIDEO_TS");
    volume->setVideoFolder(videoTs);
    return writeProject(drive, project, target, speed);
}

bool CAnvilHandler::burnBluray(int32_t drive, const wxFileName& folder, wxEvtHandler* target,
                               double speed, const wxString& title) {
    const wxFileName directory = wxFileName::DirName(folder.GetFullPath());
    peru::P<anvil::IDataProject> project = m_anvil->createDataProject();
    peru::P<anvil::CDataVolume> volume = project->getVolume();
    volume->setUDFVersion(kBlurayUdfVersion);
    volume->setName(title);
    std::error_code error;
    // staysInside compares against this resolved form, so links in the folder's own path do not
    // make its content look foreign.
    const std::filesystem::path root =
        std::filesystem::canonical(pathOf(directory.GetPath()), error);
    // Without its folder the disc would be burned empty and still reported
    // as written.
    if (error)
        throw CError(kAnvilError, "could not read the Blu-ray folder " + directory.GetPath() +
                                      ": " + wxString::FromUTF8(error.message()));
    // The tree is built completely before writeProject opens the disc, so an unreadable root
    // folder ends the burn before the drive is used.
    addFolderTree(*volume->getRoot(), directory.GetPath(), root);
    return writeProject(drive, project, target, speed);
}

bool CAnvilHandler::writeProject(int32_t drive, const peru::P<anvil::IDataProject>& project,
                                 wxEvtHandler* target, double speed) {
    // The disc is opened only now, after the project was prepared, so a disc changed meanwhile is
    // noticed. dataDisc is a plain pointer to the object held here, so this reference must stay in
    // scope while it is used.
    peru::P<anvil::IDisc> disc = freshDisc(drive);
    anvil::IDataDisc* dataDisc = peru::query<anvil::IDataDisc>(disc.get());
    if (!dataDisc)
        throw notADataDiscError();
    peru::P<anvil::IDataProjectWriter> writer = dataDisc->createWriter();
    // Stored before write is called, so that an abort coming in once writing has begun finds this
    // writer and not an earlier one.
    m_writer = writer;
    return writer && writer->write(project, target, speed);
}

void CAnvilHandler::abortWriting() {
    // Null until the first erase or burn, when there is nothing to stop. The member is not cleared
    // when a job ends, so a later call reaches the last writer again.
    if (m_writer)
        m_writer->abort();
}

// Only stores the creator; no handler is made here. It must therefore run before the application
// object asks the hook for its handler.
void registerAnvilHandler() { getAppHooks().createAnvilHandler = &createHandler; }

}  // namespace med
