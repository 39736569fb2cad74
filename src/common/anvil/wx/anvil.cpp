// common/anvil/wx/anvil.cpp
#include "common/anvil/wx/anvil.h"

#include <wx/msgdlg.h>

#include "common/anvil/wx/data_project.h"
#include "common/anvil/wx/library_text.h"
#include "dskb2.h"
#include "peru/wxutil/wx_string.h"

namespace common::anvil::wx {

namespace {

// Drives the disc library through one lazily made instance and keeps a list of drive objects.
// Operations go through `obtainInstance`, and drive lookups also through `ensureEnumerated`, which
// lists the drives until one listing has succeeded. Failures come back as false, null or empty
// text, and `showError` turns the last library error into a box through a replaceable function.
CAnvil::MessageBox& messageBox() {
    static CAnvil::MessageBox box = [](const wxString& text, const wxString& title, long style) {
        wxMessageBox(text, title, style);
    };
    return box;
}

}  // namespace

CAnvil::CAnvil() = default;

bool CAnvil::obtainInstance() {
    // The new reference is taken over, not added to. A refusal attaches 0, so the next call tries
    // again.
    if (!getInstance())
        attachInstance(DSKB_CreateInstance(DSKB_API_VERSION));
    return getInstance() != 0;
}

bool CAnvil::enumerateDrives() {
    if (!obtainInstance())
        return false;
    m_drivesEnumerated = DSKB_EnumerateDrives(getInstance()) != 0;
    if (!m_drivesEnumerated)
        return false;
    // A second enumeration replaces the list: drives come and go while the program runs.
    closeDrives();
    // Callers may still hold drives of the old list; clearing alone would leave the handles of
    // those open, hence the close before it.
    m_drives.clear();
    const int32_t count = DSKB_GetDriveCount(getInstance());
    for (int32_t index = 0; index < count; ++index) {
        // Opened only to read the names; `CAnvilDrive` later opens its own handle from the index.
        const DSKB_HANDLE drive = DSKB_OpenDrive(getInstance(), index);
        auto anvilDrive = peru::newObject<CAnvilDrive>(getInstance(), index);
        if (drive) {
            anvilDrive->setNames(fromLibraryText(DSKB_DriveGetNameW(drive)),
                                 fromLibraryText(DSKB_DriveGetPathW(drive)));
            DSKB_Release(drive);
        }
        // A drive that could not be opened is listed too, without names, so positions in the list
        // equal the library's indexes.
        m_drives.push_back(anvilDrive);
    }
    return true;
}

bool CAnvil::ensureEnumerated() { return m_drivesEnumerated || enumerateDrives(); }

int CAnvil::getDriveCount() {
    ensureEnumerated();
    return int(m_drives.size());
}

peru::P<IDrive> CAnvil::getDrive(int index) {
    ensureEnumerated();
    if (index < 0 || index >= int(m_drives.size()))
        return nullptr;
    return m_drives[size_t(index)];
}

peru::P<IDrive> CAnvil::findDrive(const wxString& path) {
    ensureEnumerated();
    // Case is ignored, so "d:" finds "D:", but the rest must match exactly; the first match wins.
    for (const peru::P<CAnvilDrive>& drive : m_drives)
        if (drive->getPath().IsSameAs(path, false))
            return drive;
    return nullptr;
}

void CAnvil::closeDrives() {
    // The drives stay listed and usable: each reopens its handle at the next tray or disc
    // operation.
    for (const peru::P<CAnvilDrive>& drive : m_drives)
        drive->close();
}

wxString CAnvil::getLogText() {
    return obtainInstance() ? fromLibraryText(DSKB_GetLogTextW(getInstance())) : wxString();
}

wxString CAnvil::getSystemInfoText() {
    return obtainInstance() ? fromLibraryText(DSKB_GetSystemInfoTextW(getInstance())) : wxString();
}

wxString CAnvil::getErrorText() { return errorTextOf(DSKB_GetLastError()); }

void CAnvil::showError() {
    messageBox()(getErrorText(), wxutil::localizeWx("common.anvil.wx.Error.Title", "Error"),
                 wxOK | wxCENTRE);
}

peru::P<IDataProject> CAnvil::createDataProject() { return peru::newObject<CDataProject>(); }

// Holds for the whole process until replaced again. An empty function would make `showError` throw
// `std::bad_function_call`.
void CAnvil::setMessageBoxForTesting(MessageBox box) { messageBox() = std::move(box); }

}  // namespace common::anvil::wx
