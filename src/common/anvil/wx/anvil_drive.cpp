// common/anvil/wx/anvil_drive.cpp
#include "common/anvil/wx/anvil_drive.h"

#include "common/anvil/wx/anvil_disc.h"
#include "dskb2.h"
#include "peru/wxutil/wx_string.h"

namespace common::anvil::wx {

// Stands for one drive by its library index and opens the handle only when a tray or disc
// operation asks for it. The opened disc is kept and handed out again until `releaseDisc` or
// `close`. After `close` the object still works, as `driveHandle` opens the drive anew.
CAnvilDrive::CAnvilDrive(uint32_t instance, int32_t index) : CAnvilBase(instance), m_index(index) {}

CAnvilDrive::~CAnvilDrive() { close(); }

void CAnvilDrive::setNames(const wxString& name, const wxString& path) {
    m_name = name;
    m_path = path;
}

void CAnvilDrive::close() {
    // Drops only this object's reference; a caller still holding the disc keeps it alive.
    m_disc = nullptr;
    if (m_drive)
        DSKB_Release(m_drive);
    // Makes a second `close` harmless and lets `driveHandle` reopen.
    m_drive = 0;
}

uint32_t CAnvilDrive::driveHandle() {
    if (!m_drive && getInstance())
        m_drive = DSKB_OpenDrive(getInstance(), m_index);
    return m_drive;
}

wxString CAnvilDrive::getDisplayName() {
    wxString text = wxutil::localizeWx("common.anvil.wx.CAnvilDrive.DisplayName",
                                       "Drive %DRIVEPATH% [%DRIVENAME%]");
    // Translations must keep both placeholders. Path "D:" and name "X" give "Drive D: [X]".
    text.Replace("%DRIVEPATH%", m_path);
    text.Replace("%DRIVENAME%", m_name);
    return text;
}

bool CAnvilDrive::openTray() {
    const uint32_t drive = driveHandle();
    return drive && DSKB_DriveOpenTray(drive) == 1;
}

bool CAnvilDrive::closeTray() {
    const uint32_t drive = driveHandle();
    return drive && DSKB_DriveCloseTray(drive) == 1;
}

peru::P<IDisc> CAnvilDrive::openDisc() { return openDiscAs(false); }

peru::P<IDisc> CAnvilDrive::openDataDisc() { return openDiscAs(true); }

peru::P<IDisc> CAnvilDrive::openDiscAs(bool alwaysData) {
    // The kept disc is returned whichever form is asked for; `alwaysData` counts only when a disc
    // is newly opened.
    if (m_disc)
        return m_disc;
    const uint32_t drive = driveHandle();
    const DSKB_HANDLE disc = drive ? DSKB_DriveOpenDisc(drive) : 0;
    if (!disc)
        return nullptr;
    // A disc with any audio component becomes an audio disc, even if it holds data too, unless the
    // caller wants the data form. The new object takes over `disc`, so it is not released here.
    if (!alwaysData && CAnvilDisc::hasComponent(disc, DSKB_COMPONENT_AUDIO))
        m_disc = peru::newObject<CAnvilAudioDisc>(getInstance(), disc, m_path);
    else
        m_disc = peru::newObject<CAnvilDataDisc>(getInstance(), disc, m_path);
    return m_disc;
}

}  // namespace common::anvil::wx
