// platform/dskb/disc.cpp: reading the disc of a virtual drive from its
// drive.xml and image, and of a real drive through libburn.
#include "platform/dskb/disc.h"

#include <sys/stat.h>

#include <mutex>

#include <libburn/libburn.h>

#include "platform/dskb/drive.h"
#include "platform/dskb/drive_config.h"
#include "platform/dskb/error.h"
#include "platform/dskb/image_reader.h"
#include "platform/dskb/libraries.h"
#include "platform/dskb/log.h"
#include "platform/dskb/medium.h"
#include "platform/dskb/wide_text.h"

namespace dskb2 {

namespace {

// Takes a snapshot of the disc in a drive and wraps it in a CDisc. openDisc picks the source: a
// virtual drive's medium, capacity and speeds come from drive.xml and its used bytes and title
// from the image, while a real drive is grabbed and asked through libburn. Both ways throw CError
// 18 without a disc. An image that readImage rejects with a CError does not fail the call; title
// and hasFiles keep their defaults and the log gets the reason.
SDiscState virtualDiscState(const CDrive& drive) {
    const SDriveConfig config = readDriveConfig(drive.path());
    if (config.medium == 0)
        throw CError(18, "no disc in " + drive.path());
    SDiscState state;
    state.medium = config.medium;
    state.capacity = config.capacity;
    state.speeds = config.speeds;
    state.empty = !config.written;
    struct stat info;
    if (config.written && ::stat(drive.imagePath().c_str(), &info) == 0 && info.st_size > 0) {
        state.usedBytes = info.st_size;
        try {
            const SImageListing listing = readImage(drive.imagePath(), "");
            state.title = listing.volumeId;
            state.hasFiles = !listing.entries.empty();
        } catch (const CError& failure) {
            drainLibraryMessages(drive.log());
            drive.log().add("the image of " + drive.path() + " cannot be read: " + failure.what());
        }
    }
    return state;
}

// Fills medium, capacity, empty and speeds; usedBytes, title and hasFiles keep their defaults.
SDiscState realDiscState(const CDrive& drive) {
    startLibraries();
    // Held until the function returns, so it covers the whole span from grab to release.
    std::lock_guard<std::mutex> locked(burnDriveLock());
    burn::burn_drive_info* infos = nullptr;
    // A copy, because libburn wants the address as writable characters.
    std::string address = drive.path();
    if (burn::burn_drive_scan_and_grab(&infos, address.data(), 1) != 1)
        throw CError(15, "libburn cannot open the drive " + address);
    burn::burn_drive* handle = infos[0].drive;
    SDiscState state;
    const burn::burn_disc_status status = burn::burn_disc_get_status(handle);
    int profile = 0;
    char profileName[80] = {};
    burn::burn_disc_get_profile(handle, &profile, profileName);
    state.medium = mediumOfProfile(profile);
    // Only a blank disc counts as empty; one that can still be appended to does not.
    state.empty = status == burn::BURN_DISC_BLANK;
    state.capacity = burn::burn_disc_available_space(handle, nullptr);
    // libburn speaks kB/s; callers speak multiples of the medium's 1x.
    const double baseSpeed = baseSpeedKbs(state.medium);
    burn::burn_speed_descriptor* speeds = nullptr;
    if (burn::burn_drive_get_speedlist(handle, &speeds) > 0) {
        // Speeds become multiples: with a base speed of 1385, a write speed of 5540 gives 4.
        for (auto* speed = speeds; speed; speed = speed->next)
            if (speed->write_speed > 0)
                state.speeds.push_back(speed->write_speed / baseSpeed);
        burn::burn_drive_free_speedlist(&speeds);
    }
    // The 0 leaves the disc in the drive instead of ejecting it.
    burn::burn_drive_release(handle, 0);
    burn::burn_drive_info_free(infos);
    // Judged only after the release, so that the throw leaves no drive grabbed.
    if (status == burn::BURN_DISC_EMPTY || status == burn::BURN_DISC_UNREADY)
        throw CError(18, "no disc in " + address);
    return state;
}

}  // namespace

// The title text is made from m_state, as `state` has been moved from; m_state must therefore stay
// declared before m_titleText.
CDisc::CDisc(std::shared_ptr<CDrive> drive, SDiscState state)
    : m_drive(std::move(drive)), m_state(std::move(state)), m_titleText(toUtf16(m_state.title)) {}

std::shared_ptr<CDisc> openDisc(const std::shared_ptr<CDrive>& drive) {
    SDiscState state = drive->isVirtual() ? virtualDiscState(*drive) : realDiscState(*drive);
    return std::make_shared<CDisc>(drive, std::move(state));
}

}  // namespace dskb2
