// platform/dskb/project.h: a data or erase project, its settings, and the
// virtual disc that receives a data project's content.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dskb2.h"
#include "platform/dskb/content.h"
#include "platform/dskb/handle_table.h"

namespace dskb2 {

class CDisc;
class CLog;

enum class EProjectKind { kData, kErase };

/// Made by DSKB_CreateDataProject / DSKB_CreateEraseProject. Its settings
/// and content are guarded by m_lock; a write holds m_writeLock, so one
/// project is written by one thread at a time while others may still ask
/// for its settings.
class CProject : public CObject {
public:
    CProject(EProjectKind kind, std::shared_ptr<CLog> log);

    EProjectKind kind() const { return m_kind; }
    CLog& log() const { return *m_log; }

    void setType(int32_t type);
    void setUdfVersion(int32_t version);
    /// Checks the disc that lies in the drive now: a drive without a disc
    /// (18), a written write-once disc for a data project (20), a medium
    /// that cannot be erased for an erase project (21).
    void setDestination(const std::shared_ptr<CDisc>& disc);
    /// Speeds ended by 0, owned by the project; CError 30 without a
    /// destination.
    const double* speedList();
    void setSpeed(double speed);
    void setProgressCallback(DSKB_PROGRESS_CALLBACK callback, void* context);

    /// Runs `body` on the content under the lock.
    template <class Body> auto withContent(Body body) {
        std::lock_guard<std::mutex> locked(m_lock);
        return body(m_content);
    }

    /// Blocks until the write or erase has ended; throws CError on failure.
    void write();

private:
    const EProjectKind m_kind;
    const std::shared_ptr<CLog> m_log;
    std::mutex m_writeLock;  // held for a whole write; taken before m_lock
    std::mutex m_lock;       // guards everything below
    int32_t m_type = 0;
    int32_t m_udfVersion = 0;
    double m_speed = 0;
    std::shared_ptr<CDisc> m_destination;
    std::vector<double> m_speedList;
    DSKB_PROGRESS_CALLBACK m_callback = nullptr;
    void* m_context = nullptr;
    CContent m_content;
};

/// The handle of a project's virtual disc: the content it receives.
class CVirtualDisc : public CObject {
public:
    explicit CVirtualDisc(std::shared_ptr<CProject> project) : m_project(std::move(project)) {}
    CProject& project() const { return *m_project; }
    /// The title as last asked for, kept for the caller.
    std::u16string titleText;

private:
    std::shared_ptr<CProject> m_project;
};

}  // namespace dskb2
