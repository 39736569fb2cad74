// med/shell/no_drive_anvil_handler.h: the disc-writer binding of a build without
// the disc library.
#pragma once

#include "med/shell/i_anvil_handler.h"
#include "peru/object.h"

namespace med {

/// Lists no drive: every query answers its "no drive" value, erasing is not
/// started and both burns raise `CError` 18 (there is no disc to write to).
/// Made by `createAnvilHandler` when no creator is registered; main thread.
class MED_EXPORT CNoDriveAnvilHandler : public peru::CObject, public virtual IAnvilHandler {
public:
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
};

}  // namespace med
