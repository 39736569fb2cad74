// platform/dskb/burner.cpp: libburn's write and blank jobs, watched from
// the calling thread while libburn's own thread does the work.
#include "platform/dskb/burner.h"

#include <dirent.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include <libburn/libburn.h>

#include "platform/dskb/error.h"
#include "platform/dskb/libraries.h"
#include "platform/dskb/log.h"
#include "platform/dskb/progress.h"

namespace dskb2 {

namespace {

using namespace burn;

constexpr useconds_t kPollMicroseconds = 20000;

/// A grabbed drive, released on every path.
class CGrabbedDrive {
public:
    /// `load` closes the tray.
    CGrabbedDrive(const std::string& address, CLog& log, bool load = false) {
        std::lock_guard<std::mutex> locked(burnDriveLock());
        std::string writable = address;
        if (burn_drive_scan_and_grab(&m_infos, writable.data(), load ? 1 : 0) != 1) {
            drainLibraryMessages(log);
            throw CError(15, "libburn cannot open the drive " + address);
        }
        m_drive = m_infos[0].drive;
    }
    ~CGrabbedDrive() {
        std::lock_guard<std::mutex> locked(burnDriveLock());
        burn_drive_release(m_drive, m_eject ? 1 : 0);
        burn_drive_info_free(m_infos);
    }
    CGrabbedDrive(const CGrabbedDrive&) = delete;
    CGrabbedDrive& operator=(const CGrabbedDrive&) = delete;

    burn_drive* get() const { return m_drive; }
    /// Opens the tray when the drive is let go.
    void ejectOnRelease() { m_eject = true; }

private:
    bool m_eject = false;
    burn_drive_info* m_infos = nullptr;
    burn_drive* m_drive = nullptr;
};

/// libburn's thread of one write job, made by burn_disc_write; the destructor
/// waits until it has ended. libburn reports a "stdio:" drive idle as soon as
/// the job grabs the file again after its last byte, while the thread goes on:
/// after a failed or cancelled run it waits half a second, then leaves
/// libburn's process-wide list of jobs and sets the drive idle once more. A
/// drive released and forgotten before that lends its slot to the next grab
/// of the process, whose write libburn refuses as still going on, and which
/// the old thread then changes. The thread is known by the name it takes over
/// from the thread that starts it, one of its own. Confined to the writing
/// thread.
class CBurnThread {
public:
    template <class Start> explicit CBurnThread(Start start) {
        static std::atomic<uint32_t> count{0};
        char name[16];
        std::snprintf(name, sizeof name, "dskb2-burn%05x", count++ & 0xfffff);
        m_name = name;
        char own[16] = {};
        pthread_getname_np(pthread_self(), own, sizeof own);
        pthread_setname_np(pthread_self(), name);
        start();
        pthread_setname_np(pthread_self(), own);
    }
    ~CBurnThread() {
        while (isRunning())
            usleep(1000);
    }
    CBurnThread(const CBurnThread&) = delete;
    CBurnThread& operator=(const CBurnThread&) = delete;

private:
    /// Whether a thread of the process still has the name.
    bool isRunning() const {
        DIR* tasks = ::opendir("/proc/self/task");
        if (!tasks)
            return false;  // no /proc: nothing to wait by
        bool found = false;
        while (const dirent* entry = ::readdir(tasks)) {
            std::string comm;
            std::getline(std::ifstream(std::string("/proc/self/task/") + entry->d_name + "/comm"),
                         comm);
            if (comm == m_name) {
                found = true;
                break;
            }
        }
        ::closedir(tasks);
        return found;
    }

    std::string m_name;
};

/// Waits until the drive is idle, reporting `fraction` of each status; on a
/// cancel asks libburn to stop, waits for that, and throws CError 8.
template <class Fraction> void watch(burn_drive* drive, CProgress& progress, Fraction fraction) {
    burn_progress status{};
    while (burn_drive_get_status(drive, &status) == BURN_DRIVE_SPAWNING)
        usleep(1000);
    bool cancelled = false;
    while (burn_drive_get_status(drive, &status) != BURN_DRIVE_IDLE) {
        if (!cancelled && !progress.answer(DSKB_PHASE_WRITING, fraction(status))) {
            burn_drive_cancel(drive);
            cancelled = true;
        }
        usleep(kPollMicroseconds);
    }
    if (cancelled)
        throw CError(8, "cancelled by the caller");
}

struct SWriteJob {
    burn_disc* disc = burn_disc_create();
    burn_session* session = burn_session_create();
    burn_track* track = burn_track_create();
    burn_write_opts* options = nullptr;
    ~SWriteJob() {
        if (options)
            burn_write_opts_free(options);
        burn_track_free(track);
        burn_session_free(session);
        burn_disc_free(disc);
    }
};

void burnPrepared(const SBurnTarget& target, burn::burn_source* source, CProgress& progress,
                  CLog& log) {
    std::unique_ptr<burn::burn_source, void (*)(burn::burn_source*)> owned(source,
                                                                           burn_source_free);
    const int64_t size = source->get_size(source);
    if (size > target.capacity)
        throw CError(32, "the image of " + std::to_string(size) + " bytes exceeds the " +
                             std::to_string(target.capacity) + " bytes of the disc");
    CGrabbedDrive drive(target.address, log);
    burn_drive_set_speed(drive.get(), 0, target.speedKbs);
    SWriteJob job;
    burn_disc_add_session(job.disc, job.session, BURN_POS_END);
    burn_track_define_data(job.track, 0, 0, 0, BURN_MODE1);
    if (burn_track_set_source(job.track, source) != BURN_SOURCE_OK)
        throw CError(15, "libburn does not accept the image");
    burn_session_add_track(job.session, job.track, BURN_POS_END);
    job.options = burn_write_opts_new(drive.get());
    burn_write_opts_set_perform_opc(job.options, 0);
    burn_write_opts_set_multi(job.options, 0);
    char reasons[BURN_REASONS_LEN] = {};
    if (burn_write_opts_auto_write_type(job.options, job.disc, reasons, 0) == BURN_WRITE_NONE) {
        drainLibraryMessages(log);
        throw CError(16, std::string("the drive cannot write this disc: ") + reasons);
    }
    progress.report(DSKB_PHASE_WRITING, 0);
    // Ended before the drive is let go and the job freed, also on a cancel.
    const CBurnThread thread([&] { burn_disc_write(job.options, job.disc); });
    watch(drive.get(), progress, [](const burn_progress& status) {
        return status.sectors > 0 ? double(status.sector) / status.sectors : 0.0;
    });
    const bool wroteWell = burn_drive_wrote_well(drive.get()) == 1;
    drainLibraryMessages(log);
    if (!wroteWell)
        throw CError(15, "libburn reports a failed write to " + target.address);
    progress.report(DSKB_PHASE_WRITING, 1);
}

}  // namespace

void burnSource(const SBurnTarget& target, ::burn_source* source, CProgress& progress, CLog& log) {
    // libisofs declares the same struct outside libburn's C++ namespace.
    burnPrepared(target, reinterpret_cast<burn::burn_source*>(source), progress, log);
}

void burnImageFile(const SBurnTarget& target, const std::string& imagePath, CProgress& progress,
                   CLog& log) {
    startLibraries();
    burn::burn_source* source = burn_file_source_new(imagePath.c_str(), nullptr);
    if (!source)
        throw CError(34, "libburn cannot read the image " + imagePath);
    burnPrepared(target, source, progress, log);
}

void blankDrive(const SBurnTarget& target, CProgress& progress, CLog& log) {
    startLibraries();
    CGrabbedDrive drive(target.address, log);
    if (burn_disc_erasable(drive.get()) != 1)
        throw CError(21, "the disc in " + target.address + " cannot be erased");
    burn_drive_set_speed(drive.get(), 0, target.speedKbs);
    progress.report(DSKB_PHASE_WRITING, 0);
    burn_disc_erase(drive.get(), 1);
    watch(drive.get(), progress,
          [](const burn_progress& status) { return double(status.sector) / 0x10000; });
    drainLibraryMessages(log);
    progress.report(DSKB_PHASE_WRITING, 1);
}

void moveTray(const std::string& address, bool open, CLog& log) {
    startLibraries();
    CGrabbedDrive drive(address, log, !open);
    if (open)
        drive.ejectOnRelease();
}

}  // namespace dskb2
