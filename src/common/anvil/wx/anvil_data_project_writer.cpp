// common/anvil/wx/anvil_data_project_writer.cpp
#include "common/anvil/wx/anvil_data_project_writer.h"

#include <memory>

#include "common/anvil/wx/library_text.h"
#include "common/anvil/wx/medium_groups.h"
#include "common/anvil/wx/write_thread.h"
#include "dskb2.h"
#include "peru/mutex_factory.h"
#include "peru/win32/debug_output.h"
#include "peru/wxutil/wx_string.h"

namespace common::anvil::wx {

namespace {

/// The folders of the item's disc path joined with "/", then "/" and its
/// file name when it has one (so a top-level file starts with "/").
wxString discPathText(const CVolumeItem& item) {
    // Turns a project's folder tree into a library project and runs the burn, or an erase, on a
    // thread of its own. `write` and `erase` prepare the project handle step by step, and any
    // refusal before the start ends the call with false. `startThread` then passes the handles to
    // the thread together with two fresh signals, through which `abort` and `isFinished` reach the
    // current run.
    const wxFileName path = item.getDiscPath();
    wxString text;
    const wxArrayString& folders = path.GetDirs();
    for (size_t i = 0; i < folders.size(); ++i) {
        // Separators go between folders only: folders a and b with file c.txt give "a/b/c.txt".
        if (i)
            text += "/";
        text += folders[i];
    }
    if (!path.GetFullName().empty())
        text += "/" + path.GetFullName();
    return text;
}

/// The project handle, released unless handed on.
class CProjectHandle {
public:
    explicit CProjectHandle(DSKB_HANDLE handle) : m_handle(handle) {}
    ~CProjectHandle() {
        if (m_handle)
            DSKB_Release(m_handle);
    }
    CProjectHandle(const CProjectHandle&) = delete;
    CProjectHandle& operator=(const CProjectHandle&) = delete;
    DSKB_HANDLE get() const { return m_handle; }
    DSKB_HANDLE handOn() {
        const DSKB_HANDLE handle = m_handle;
        // Zeroed so that the destructor does not release what the receiver now owns.
        m_handle = 0;
        return handle;
    }

private:
    DSKB_HANDLE m_handle;
};

}  // namespace

CAnvilDataProjectWriter::CAnvilDataProjectWriter(uint32_t instance, uint32_t disc)
    : CAnvilBase(instance), m_disc(disc) {
    // The writer can outlive the `CAnvilDisc` that made it, for example after
    // `CAnvilDrive::close`, so it needs its own reference.
    if (m_disc)
        DSKB_AddRef(m_disc);
}

CAnvilDataProjectWriter::~CAnvilDataProjectWriter() {
    if (m_disc)
        DSKB_Release(m_disc);
}

// Walks the tree depth first and creates each folder before its contents. Entries added before a
// refusal stay in `target`, which `write` then drops.
bool CAnvilDataProjectWriter::addFolder(uint32_t target, CFolder* folder) {
    for (int i = 0; i < folder->getChildCount(); ++i) {
        const peru::P<CVolumeItem> child = folder->getChild(i);
        const wxString text = discPathText(*child);
        peru::win32::outputDebugText(wxutil::fromWxString(text + "\n"));
        const std::u16string discPath = toLibraryText(text);
        if (child->isFolder()) {
            if (DSKB_DiscDataCreateFolderW(target, discPath.c_str()) != 1 ||
                !addFolder(target, static_cast<CFolder*>(child.get())))
                return false;
        } else {
            const std::u16string local = toLibraryText(child->getLocalPath().GetFullPath());
            if (DSKB_DiscDataAddFileW(target, local.c_str(), discPath.c_str()) != 1)
                return false;
        }
    }
    return true;
}

bool CAnvilDataProjectWriter::write(const peru::P<IDataProject>& project, wxEvtHandler* handler,
                                    double speed) {
    if (!project)
        return false;
    CProjectHandle handle(DSKB_CreateDataProject(getInstance()));
    if (!handle.get())
        return false;
    // 0 is the type of a project on which none was set; the library's own choice then stands.
    if (project->getType() != 0)
        DSKB_ProjectSetType(handle.get(), project->getType());
    DSKB_ProjectSetFinalizePolicy(handle.get(), 1);
    DSKB_ProjectSetWriteMode(handle.get(), 0);
    if (!DSKB_ProjectSetDestDisc(handle.get(), m_disc))
        return false;
    // A speed of 0 or less leaves the choice to the library. The last argument is the one
    // `CAnvilDisc::getWriteSpeeds` queries with, so keep the two alike.
    if (speed > 0)
        DSKB_ProjectSetWriteSpeed(handle.get(), speed, 1);
    // The virtual disc collects the tree, title and files; `m_disc` is only the destination.
    CProjectHandle target(DSKB_ProjectGetVirtualDisc(handle.get()));
    const peru::P<CDataVolume> volume = project->getVolume();
    if (!target.get() || !addFolder(target.get(), volume->getRoot().get()))
        return false;
    if (volume->getVideoFolder().IsOk()) {
        const std::u16string folder = toLibraryText(volume->getVideoFolder().GetFullPath());
        if (DSKB_DataProjectPrepareVideoTS(handle.get(), folder.c_str()) != 1)
            return false;
    }
    if (!volume->getName().empty() &&
        DSKB_DiscDataSetTitleW(target.get(), toLibraryText(volume->getName()).c_str()) != 1)
        return false;
    if (volume->getUDFVersion() != 0 &&
        DSKB_ProjectSetUDFVersion(handle.get(), volume->getUDFVersion()) != 1)
        return false;
    // Up to here an early return releases both handles. From here the thread object owns them,
    // even when it fails to start.
    return startThread(handle.handOn(), target.handOn(), handler);
}

// Passes the real disc where `write` passes a virtual one. The thread releases its disc handle, so
// it gets an extra reference, and the writer's own lasts until the destructor.
bool CAnvilDataProjectWriter::erase(wxEvtHandler* handler, double speed) {
    if (!isRewritableMedium(DSKB_DiscGetMediumType(m_disc)))
        return false;
    CProjectHandle handle(DSKB_CreateEraseProject(getInstance()));
    if (!handle.get() || !DSKB_ProjectSetDestDisc(handle.get(), m_disc))
        return false;
    if (speed > 0)
        DSKB_ProjectSetWriteSpeed(handle.get(), speed, 1);
    DSKB_AddRef(m_disc);  // the thread releases it
    return startThread(handle.handOn(), m_disc, handler);
}

bool CAnvilDataProjectWriter::startThread(uint32_t project, uint32_t disc, wxEvtHandler* handler) {
    // New signals for each run, so that an abort meant for an earlier run cannot stop this one.
    const peru::P<peru::ISignal> abortSignal = peru::createSignal();
    const peru::P<peru::ISignal> finishedSignal = peru::createSignal();
    {
        // Both change under one lock; otherwise `abort` could pair the signal of one run with the
        // finish of another.
        std::lock_guard<std::mutex> locked(m_signalsLock);
        m_abort = abortSignal;
        m_finished = finishedSignal;
    }
    auto* thread = new CWriteThread(project, disc, abortSignal, finishedSignal,
                                    std::make_shared<CEventTarget>(handler));
    // A detached wxThread deletes itself when it ends, so `thread` must not be touched after a
    // successful start. One that never ran has to be deleted here.
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;  // releases both handles
        // No thread will report the end of this run, and without this `isFinished` would stay
        // false.
        finishedSignal->set();
        return false;
    }
    return true;
}

// Only requests the stop and returns at once; the run is over when `isFinished` says so.
void CAnvilDataProjectWriter::abort() {
    std::lock_guard<std::mutex> locked(m_signalsLock);
    // The signals are set as a pair, so a non-null `m_abort` implies a non-null `m_finished`.
    // `wait(0)` polls without blocking.
    if (m_abort && !m_finished->wait(0))
        m_abort->set();
}

bool CAnvilDataProjectWriter::isFinished() {
    std::lock_guard<std::mutex> locked(m_signalsLock);
    // True before the first run as well, when there is no signal yet.
    return !m_finished || m_finished->wait(0);
}

}  // namespace common::anvil::wx
