// platform/dskb/project_writer.cpp: a virtual drive's new image is written
// beside the old one and renamed over it only when it is whole, so that a
// failed or cancelled write leaves the disc as it was.
#include "platform/dskb/project_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dskb/burner.h"
#include "platform/dskb/disc.h"
#include "platform/dskb/drive.h"
#include "platform/dskb/drive_config.h"
#include "platform/dskb/error.h"
#include "platform/dskb/genisoimage_image.h"
#include "platform/dskb/iso_image.h"
#include "platform/dskb/log.h"
#include "platform/dskb/medium.h"
#include "platform/dskb/private_temp.h"
#include "platform/dskb/progress.h"

namespace dskb2 {

namespace {

/// An exclusive lock on a virtual drive's folder for the time of a write or
/// erase, so that two writers (threads or processes) never mix their images.
class CDriveLock {
public:
    explicit CDriveLock(const std::string& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_fd < 0)
            throw CError(22, "the drive folder " + folder + " is gone");
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            throw CError(23, "another write is using the disc in " + folder);
        }
    }
    ~CDriveLock() { ::close(m_fd); }
    CDriveLock(const CDriveLock&) = delete;
    CDriveLock& operator=(const CDriveLock&) = delete;

private:
    int m_fd;
};

/// Removes the file unless told that it was kept.
class CPartialFile {
public:
    explicit CPartialFile(std::string path) : m_path(std::move(path)) { ::unlink(m_path.c_str()); }
    ~CPartialFile() {
        if (!m_kept)
            ::unlink(m_path.c_str());
    }
    CPartialFile(const CPartialFile&) = delete;
    CPartialFile& operator=(const CPartialFile&) = delete;

    const std::string& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    std::string m_path;
    bool m_kept = false;
};

SBurnTarget targetOf(const SWriteJob& job, const SDiscState& state, const std::string& file) {
    SBurnTarget target;
    target.address = job.drive->burnAddress(file);
    target.capacity = state.capacity;
    target.speedKbs = int(job.speed * baseSpeedKbs(state.medium));
    return target;
}

void burnProject(const SWriteJob& job, const SBurnTarget& target, CProgress& progress) {
    CLog& log = job.drive->log();
    if (job.type == DSKB_PROJECT_DVD_VIDEO || job.udfVersion == DSKB_UDF_BLURAY) {
        if (job.type == DSKB_PROJECT_DVD_VIDEO && job.content.videoFolder().empty())
            throw CError(13, "a DVD-Video project without its VIDEO_TS folder");
        CJobFolder staging;
        const std::string image = staging.path() + "/image.iso";
        makeUdfImage(job.type == DSKB_PROJECT_DVD_VIDEO ? EUdfImage::kDvdVideo : EUdfImage::kBluray,
                     job.content, staging.path(), image, progress, log);
        burnImageFile(target, image, progress, log);
        return;
    }
    burnSource(target, makeIsoImageSource(job.content, progress, log), progress, log);
}

/// On the medium before it is renamed into place, so that a crash cannot
/// leave a disc recorded as written over an image that never arrived.
void syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        throw CError(16, "cannot sync " + path + ": " + std::strerror(errno));
}

/// Reports through `progress` but never fails: past this point the disc has
/// changed and the write has succeeded.
void reportFinished(CProgress& progress) { progress.answer(DSKB_PHASE_CLOSING, 1); }

}  // namespace

void writeData(const SWriteJob& job) {
    const std::shared_ptr<CDisc> disc = openDisc(job.drive);
    const SDiscState& state = disc->state();
    if (!state.empty && !isRewritableMedium(state.medium))
        throw CError(20, "the write-once disc in " + job.drive->path() + " is written");
    const int64_t bytes = job.content.fileBytes();
    if (bytes > state.capacity)
        throw CError(32, "the files' " + std::to_string(bytes) + " bytes exceed the " +
                             std::to_string(state.capacity) + " bytes of the disc");
    CProgress progress(job.callback, job.context);
    CLog& log = job.drive->log();
    log.add("writing " + std::to_string(job.content.fileCount()) + " files to " +
            job.drive->path());
    if (!job.drive->isVirtual()) {
        burnProject(job, targetOf(job, state, ""), progress);
        progress.report(DSKB_PHASE_CLOSING, 0);
        reportFinished(progress);
        return;
    }
    CDriveLock lock(job.drive->path());
    CPartialFile partial(job.drive->imagePath() + ".writing");
    burnProject(job, targetOf(job, state, partial.path()), progress);
    progress.report(DSKB_PHASE_CLOSING, 0);
    struct stat info;
    if (::stat(partial.path().c_str(), &info) != 0 || info.st_size == 0)
        throw CError(15, "libburn left no image in " + partial.path());
    syncFile(partial.path());
    SDriveConfig config = readDriveConfig(job.drive->path());
    if (::rename(partial.path().c_str(), job.drive->imagePath().c_str()) != 0)
        throw CError(16, "cannot place the image: " + std::string(std::strerror(errno)));
    partial.keep();
    config.written = true;
    writeDriveConfig(job.drive->path(), config);
    log.add("wrote " + std::to_string(info.st_size) + " bytes to " + job.drive->imagePath());
    reportFinished(progress);
}

void eraseDisc(const SWriteJob& job) {
    const std::shared_ptr<CDisc> disc = openDisc(job.drive);
    if (!isRewritableMedium(disc->state().medium))
        throw CError(21, "the disc in " + job.drive->path() + " cannot be erased");
    CProgress progress(job.callback, job.context);
    CLog& log = job.drive->log();
    if (!job.drive->isVirtual()) {
        blankDrive(targetOf(job, disc->state(), ""), progress, log);
        progress.report(DSKB_PHASE_CLOSING, 0);
        reportFinished(progress);
        return;
    }
    CDriveLock lock(job.drive->path());
    progress.report(DSKB_PHASE_WRITING, 0);
    SDriveConfig config = readDriveConfig(job.drive->path());
    progress.report(DSKB_PHASE_WRITING, 1);
    progress.report(DSKB_PHASE_CLOSING, 0);
    // The record first: a disc marked empty whose old image remains is
    // written over by the next burn, never shown as written.
    config.written = false;
    writeDriveConfig(job.drive->path(), config);
    if (::unlink(job.drive->imagePath().c_str()) != 0 && errno != ENOENT)
        log.add("cannot remove " + job.drive->imagePath() + ": " + std::strerror(errno));
    log.add("erased " + job.drive->path());
    reportFinished(progress);
}

}  // namespace dskb2
