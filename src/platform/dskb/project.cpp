// platform/dskb/project.cpp: project settings and the checks of the
// destination disc.
#include "platform/dskb/project.h"

#include "platform/dskb/disc.h"
#include "platform/dskb/drive.h"
#include "platform/dskb/error.h"
#include "platform/dskb/log.h"
#include "platform/dskb/medium.h"
#include "platform/dskb/project_writer.h"

namespace dskb2 {

// Keeps the settings of one project and, on write, hands a copy of them to the data writer or the
// eraser, as m_kind decides. Each setter checks its value before it takes m_lock, so a refused
// value leaves the earlier setting in place. A destination must have been accepted first, or
// speedList and write throw CError 30.
CProject::CProject(EProjectKind kind, std::shared_ptr<CLog> log)
    : m_kind(kind), m_log(std::move(log)) {}

void CProject::setType(int32_t type) {
    if (type != DSKB_PROJECT_DATA && type != DSKB_PROJECT_DVD_VIDEO)
        throw CError(7, "unknown project type " + std::to_string(type));
    std::lock_guard<std::mutex> locked(m_lock);
    m_type = type;
}

void CProject::setUdfVersion(int32_t version) {
    if (version != DSKB_UDF_NONE && version != DSKB_UDF_BLURAY)
        throw CError(7, "unknown UDF version " + std::to_string(version));
    std::lock_guard<std::mutex> locked(m_lock);
    m_udfVersion = version;
}

void CProject::setDestination(const std::shared_ptr<CDisc>& disc) {
    // Only the drive is taken from the caller's disc object. The disc is opened before m_lock is
    // taken, so other threads are not held up by it.
    std::shared_ptr<CDisc> now = openDisc(disc->drive());
    const SDiscState& state = now->state();
    if (m_kind == EProjectKind::kData && !state.empty && !isRewritableMedium(state.medium))
        throw CError(20, "the write-once disc in " + disc->drive()->path() + " is written");
    if (m_kind == EProjectKind::kErase && !isRewritableMedium(state.medium))
        throw CError(21, "the disc in " + disc->drive()->path() + " cannot be erased");
    std::lock_guard<std::mutex> locked(m_lock);
    m_destination = std::move(now);
}

const double* CProject::speedList() {
    std::lock_guard<std::mutex> locked(m_lock);
    if (!m_destination)
        throw CError(30, "no destination disc");
    // The vector is refilled on each call, so a pointer handed out earlier must not be used after
    // the next one. Speeds 8 and 4 give 8, 4, 0.
    m_speedList = m_destination->state().speeds;
    m_speedList.push_back(0);
    return m_speedList.data();
}

void CProject::setSpeed(double speed) {
    // Written as a negation so that NaN is refused too; `speed < 0` would let it through.
    if (!(speed >= 0))
        throw CError(4, "a negative write speed");
    std::lock_guard<std::mutex> locked(m_lock);
    m_speed = speed;
}

void CProject::setProgressCallback(DSKB_PROGRESS_CALLBACK callback, void* context) {
    std::lock_guard<std::mutex> locked(m_lock);
    m_callback = callback;
    m_context = context;
}

void CProject::write() {
    std::lock_guard<std::mutex> writing(m_writeLock);
    SWriteJob job;
    {
        // This scope ends before the burn, so the call-back may change settings without a
        // deadlock; such changes reach only the next write.
        std::lock_guard<std::mutex> locked(m_lock);
        if (!m_destination)
            throw CError(30, "no destination disc");
        job.drive = m_destination->drive();
        job.type = m_type;
        job.udfVersion = m_udfVersion;
        job.speed = m_speed;
        job.content = m_content;
        job.callback = m_callback;
        job.context = m_context;
    }
    if (m_kind == EProjectKind::kErase)
        eraseDisc(job);
    else
        writeData(job);
}

}  // namespace dskb2
