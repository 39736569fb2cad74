// peru/temp_file.cpp: temporary files.
#include "peru/temp_file.h"

#include "peru/uri_to_path.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/os/temp_file.h"

namespace peru {

P<IURI> createTempFile(const String& prefix, const String& suffix) {
    std::string path = win32::os::createUniqueFile(
        win32::os::privateTempFolder(), win32::os::utf8Of(prefix), win32::os::utf8Of(suffix));
    return pathToURIViaSystem(String::fromUTF8(path.c_str(), static_cast<int>(path.size())));
}

bool deleteFile(const IURI* uri) {
    if (!uri || (uri->hasScheme() && !uri->isScheme("file")))
        return false;
    std::string path = win32::os::utf8Of(uriToPathViaSystem(uri, 0));
    return !path.empty() && win32::os::removeFile(path);
}

}  // namespace peru
