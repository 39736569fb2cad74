// med/shell/media_formats_loader.cpp: reads the file and hands its bytes to the
// catalogue reader.
#include "med/shell/media_formats_loader.h"

#include <string>

#include "med/profile/media_formats_reader.h"
#include "peru/exception.h"
#include "peru/log_manager.h"
#include "peru/win32/os/whole_file.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Loads the production profiles in two steps, first the whole file into memory and then the bytes
// through the catalogue reader. An unreadable file and a null catalogue both end in one log line
// with the file name and the reason, and in a null result.
static void logFailedProfileLoad(const wxString& fileName, const std::string& reason) {
    wxString text = "cannot load the production profiles '" + fileName + "': " +
                    wxString::FromUTF8(reason.c_str());
    peru::logError("med", wxutil::fromWxString(text));
}

peru::P<profile::IMediaFormats> loadMediaFormats(const wxString& fileName) {
    std::string bytes;
    bool read = false;
    try {
        // If this throws, the assignment does not happen and read stays false, so an exception and
        // a plain false take the same path below.
        read = peru::win32::os::readWholeFile(fileName.utf8_str().data(), bytes);
    } catch (const peru::CException&) {  // a folder, no right: logged below
    }
    if (!read) {
        logFailedProfileLoad(fileName, "the file cannot be read");
        return nullptr;
    }
    std::string reason;
    // Stands outside the try block, so an exception from the reader goes on to the caller instead
    // of becoming a null result.
    peru::P<profile::IMediaFormats> catalogue = profile::readMediaFormats(bytes, reason);
    if (!catalogue)
        logFailedProfileLoad(fileName, reason);
    return catalogue;
}

}  // namespace med
