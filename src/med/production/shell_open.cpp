// med/production/shell_open.cpp: xdg-open on files, folders and checked addresses.
#include "med/production/shell_open.h"

#include <wx/uri.h>

#include "peru/log_manager.h"
#include "peru/win32/os/spawn.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Hands files, folders and web addresses to xdg-open through a replaceable launcher, of which
// launchProgram is the real one. Each target travels as one argument of a vector, so spaces or
// quotes in a path need no escaping.
bool launchProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    int error = 0;
    if (peru::win32::os::spawnFromSearchPath(arguments[0], arguments, error) >= 0)
        return true;
    peru::getLogManager()->logError(
        "med", wxutil::fromWxString(wxString::Format("cannot start %s: %s", arguments[0],
                                                     wxString::FromUTF8(strerror(error)))));
    return false;
}

bool isOpenableWebAddress(const wxString& address) {
    // Runs on the raw text before parsing, so spaces, control characters and non-ASCII hosts are
    // refused. An empty address passes this loop but fails below for lack of a scheme.
    for (wxUniChar c : address)
        if (c.GetValue() <= 0x20 || c.GetValue() >= 0x7F)
            return false;
    wxURI uri;
    if (!uri.Create(address) || !uri.HasScheme() || !uri.HasServer())
        return false;
    return uri.GetScheme().Lower() == "https" && !uri.GetServer().empty();
}

bool openWithDesktop(const TProgramLauncher& launcher, const wxFileName& file, bool folder) {
    // A copy, because MakeAbsolute changes the object in place.
    wxFileName absolute(file);
    absolute.MakeAbsolute();
    // An absolute path starts with "/", so xdg-open never takes it for an option.
    const wxString path = folder ? absolute.GetPath() : absolute.GetFullPath();
    return launcher({"xdg-open", path.utf8_string()});
}

bool openWebAddress(const TProgramLauncher& launcher, const wxString& address) {
    if (!isOpenableWebAddress(address))
        return false;
    return launcher({"xdg-open", address.utf8_string()});
}

}  // namespace med
