// med/shell/i_anvil_handler.h: the one object through which the editor lists
// writer drives, checks discs, opens trays, erases and burns.
#pragma once

#include <cstdint>

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "peru/i_base.h"
#include "med_export.h"

class wxEvtHandler;

namespace med {

/// The disc-writer binding. One per application object (`createAnvilHandler`,
/// held and handed out by `CMovieEditorApp::getAnvilHandler`). A drive is its
/// index in `getDriveNames`; every disc query opens the disc anew, so a disc
/// changed between two calls is seen. Without a drive or a disc the queries
/// answer 0, false, -1 or an empty list. Main thread; erasing and burning run
/// on the binding's own thread and report to `target` through write events,
/// so the caller keeps `target` alive until the finishing event arrives.
class MED_EXPORT IAnvilHandler : public virtual peru::IBase {
public:
    /// Display names of the drives, in drive order.
    virtual wxArrayString getDriveNames() = 0;
    /// Lists the drives again, so that one connected since is seen; drive indices may change.
    virtual void rescanDrives() = 0;
    virtual void openTray(int32_t drive) = 0;
    virtual void closeTray(int32_t drive) = 0;
    virtual wxString getLogText() = 0;
    virtual wxString getSystemInfoText() = 0;
    /// 0 no drive or disc; 2 an empty or rewritable CD or DVD; 1 any other disc.
    virtual int32_t getDvdDiscState(int32_t drive) = 0;
    /// 0 no drive or disc; 2 an empty or rewritable Blu-ray disc; 1 any other.
    virtual int32_t getBlurayDiscState(int32_t drive) = 0;
    virtual bool isDvd(int32_t drive) = 0;
    virtual bool isDualLayer(int32_t drive) = 0;
    virtual bool isCd(int32_t drive) = 0;
    virtual bool isRewritable(int32_t drive) = 0;
    virtual bool isEmpty(int32_t drive) = 0;
    /// By disc kind, not measured: CD 650 MB, dual-layer DVD 7500 MB, other
    /// DVD 4500 MB, anything else 0 (MB = 1048576 bytes).
    virtual uint64_t getFreeBytesOnDisc(int32_t drive) = 0;
    /// Measured: the bytes a write can fill, all of a rewritable disc (erased first), else
    /// its free space; 0 without drive or disc.
    virtual uint64_t getWritableBytes(int32_t drive) = 0;
    /// The longest disc title in characters; -1 without drive or disc.
    virtual int32_t getMaxTitleLength(int32_t drive) = 0;
    virtual wxArrayDouble getWriteSpeeds(int32_t drive) = 0;
    /// `speed` 0 or less sets no speed. True when erasing was started.
    virtual bool eraseDisc(int32_t drive, wxEvtHandler* target, double speed) = 0;
    /// Writes the DVD video folder that contains "VIDEO_TS". True when
    /// writing was started; raises `CError` 18 when the drive holds no disc
    /// that can take data.
    virtual bool burnVideoTs(int32_t drive, const wxFileName& folder, wxEvtHandler* target,
                             double speed, const wxString& title) = 0;
    /// Writes a Blu-ray folder tree (hidden files left out); as `burnVideoTs`.
    virtual bool burnBluray(int32_t drive, const wxFileName& folder, wxEvtHandler* target,
                            double speed, const wxString& title) = 0;
    /// Asks the erase or write started last to stop; its finishing event then reports a
    /// failure. Nothing when none runs.
    virtual void abortWriting() = 0;
};

}  // namespace med
