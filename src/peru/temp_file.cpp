// peru/temp_file.cpp: temporary files.
#include "peru/temp_file.h"

#include "peru/exception.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/os/temp_file.h"
#include "peru/win32/os/whole_file.h"
#include "peru/win32/utf8_text.h"

namespace peru {

P<IURI> createTempFile(const String& prefix, const String& suffix) {
    return createUniqueFile(nullptr, prefix, suffix);
}

P<IURI> createUniqueFile(const IURI* folder, const String& prefix, const String& suffix) {
    std::string folderPath;
    if (folder) {
        folderPath = win32::toUTF8Bytes(uriToPathViaSystem(folder, 0));
        while (folderPath.size() > 1 && folderPath.back() == '/')
            folderPath.pop_back();
        if (folderPath.empty())
            throw CError(String("not a folder of the file system: ") + folder->toUTF8String());
        win32::os::makeFolders(folderPath, 0700);
    } else {
        folderPath = win32::os::privateTempFolder();
    }
    std::string path = win32::os::createUniqueFile(folderPath, win32::toUTF8Bytes(prefix),
                                                   win32::toUTF8Bytes(suffix));
    return pathToURIViaSystem(String::fromUTF8(path.c_str(), static_cast<int>(path.size())));
}

bool deleteFile(const IURI* uri) {
    if (!uri || (uri->hasScheme() && !uri->isScheme("file")))
        return false;
    std::string path = win32::toUTF8Bytes(uriToPathViaSystem(uri, 0));
    return !path.empty() && win32::os::removeFile(path);
}

}  // namespace peru
