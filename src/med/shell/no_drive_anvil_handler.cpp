// med/shell/no_drive_anvil_handler.cpp: the "no drive" answers.
#include "med/shell/no_drive_anvil_handler.h"

#include "med/core/error.h"

namespace med {

namespace {

// Without a drive there is no disc to write to: the binding's own error.
CError noDataDiscError() { return CError(kAnvilError, "could not cast IDisc to IDataDisc"); }

}  // namespace

wxArrayString CNoDriveAnvilHandler::getDriveNames() { return wxArrayString(); }

// Without the disc library there is nothing to list.
void CNoDriveAnvilHandler::rescanDrives() {}
void CNoDriveAnvilHandler::openTray(int32_t) {}
void CNoDriveAnvilHandler::closeTray(int32_t) {}
wxString CNoDriveAnvilHandler::getLogText() { return wxString(); }
wxString CNoDriveAnvilHandler::getSystemInfoText() { return wxString(); }
int32_t CNoDriveAnvilHandler::getDvdDiscState(int32_t) { return 0; }
int32_t CNoDriveAnvilHandler::getBlurayDiscState(int32_t) { return 0; }
bool CNoDriveAnvilHandler::isDvd(int32_t) { return false; }
bool CNoDriveAnvilHandler::isDualLayer(int32_t) { return false; }
bool CNoDriveAnvilHandler::isCd(int32_t) { return false; }
bool CNoDriveAnvilHandler::isRewritable(int32_t) { return false; }
bool CNoDriveAnvilHandler::isEmpty(int32_t) { return false; }
uint64_t CNoDriveAnvilHandler::getFreeBytesOnDisc(int32_t) { return 0; }
uint64_t CNoDriveAnvilHandler::getWritableBytes(int32_t) { return 0; }
void CNoDriveAnvilHandler::abortWriting() {}
int32_t CNoDriveAnvilHandler::getMaxTitleLength(int32_t) { return -1; }
wxArrayDouble CNoDriveAnvilHandler::getWriteSpeeds(int32_t) { return wxArrayDouble(); }
bool CNoDriveAnvilHandler::eraseDisc(int32_t, wxEvtHandler*, double) { return false; }

bool CNoDriveAnvilHandler::burnVideoTs(int32_t, const wxFileName&, wxEvtHandler*, double,
                                       const wxString&) {
    throw noDataDiscError();
}

bool CNoDriveAnvilHandler::burnBluray(int32_t, const wxFileName&, wxEvtHandler*, double,
                                      const wxString&) {
    throw noDataDiscError();
}

}  // namespace med
