// med/production/disc/anvil_handler.h: the disc-writer binding over the burning
// wrapper (common::anvil::wx); the application object's creator hook for it.
// A build without this library gets the no-drive binding instead.
#pragma once

#include "common/anvil/wx/anvil.h"
#include "common/anvil/wx/i_data_project_writer.h"
#include "med/shell/i_anvil_handler.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace common::anvil::wx {
class IDataProject;
class IDisc;
}  // namespace common::anvil::wx

namespace med {

/// Lists the wrapper's drives and asks each disc anew on every call (the
/// drive drops its kept disc first). Made by the registered creator (one per
/// application object) or directly with `peru::newObject`; holds the
/// wrapper's entry object. Main thread. Only the burns raise: `CError` 18
/// when the drive holds no disc that takes data.
class MED_PRODUCTION_EXPORT CAnvilHandler : public peru::CObject, public virtual IAnvilHandler {
public:
    CAnvilHandler();

    wxArrayString getDriveNames() override;
    void rescanDrives() override;
    void openTray(int32_t drive) override;
    void closeTray(int32_t drive) override;
    wxString getLogText() override;
    wxString getSystemInfoText() override;
    int32_t getDvdDiscState(int32_t drive) override;
    int32_t getBlurayDiscState(int32_t drive) override;
    bool isDvd(int32_t drive) override;
    bool isDualLayer(int32_t drive) override;
    bool isCd(int32_t drive) override;
    bool isRewritable(int32_t drive) override;
    bool isEmpty(int32_t drive) override;
    uint64_t getFreeBytesOnDisc(int32_t drive) override;
    uint64_t getWritableBytes(int32_t drive) override;
    int32_t getMaxTitleLength(int32_t drive) override;
    wxArrayDouble getWriteSpeeds(int32_t drive) override;
    bool eraseDisc(int32_t drive, wxEvtHandler* target, double speed) override;
    bool burnVideoTs(int32_t drive, const wxFileName& folder, wxEvtHandler* target, double speed,
                     const wxString& title) override;
    void abortWriting() override;
    bool burnBluray(int32_t drive, const wxFileName& folder, wxEvtHandler* target, double speed,
                    const wxString& title) override;

private:
    /// The disc in the drive now (the kept one dropped first); null without
    /// drive or disc.
    peru::P<common::anvil::wx::IDisc> freshDisc(int32_t drive);
    /// The disc's answer to `question`; false without drive or disc.
    bool discAnswers(int32_t drive, bool (common::anvil::wx::IDisc::*question)());
    /// Writes `project` onto the disc of `drive`; raises `CError` 18 when
    /// it is no data disc.
    bool writeProject(int32_t drive, const peru::P<common::anvil::wx::IDataProject>& project,
                      wxEvtHandler* target, double speed);

    peru::P<common::anvil::wx::CAnvil> m_anvil;
    // The erase or write started last, which `abortWriting` stops.
    peru::P<common::anvil::wx::IDataProjectWriter> m_writer;
};

/// Makes the application object's binding a `CAnvilHandler`.
MED_PRODUCTION_EXPORT void registerAnvilHandler();

}  // namespace med
