// platform/dskb/content.cpp: the project's disc tree and its path rules.
#include "platform/dskb/content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/dskb/error.h"

namespace dskb2 {

namespace {

// Builds a tree of folders and files from disc paths and adds up what it holds. addFolder and
// addFile split the path with splitDiscPath, then folderAt walks down from m_root and makes the
// folders that are missing. Names enter the tree only through that split, so no node is called
// "..". A file's size is the one seen when it was added, whereas the video folder is listed afresh
// by fileBytes.
int64_t bytesBelow(const SContentNode& node, int64_t& files) {
    if (!node.folder) {
        ++files;
        return node.size;
    }
    int64_t bytes = 0;
    for (const auto& [name, child] : node.children)
        bytes += bytesBelow(child, files);
    return bytes;
}

}  // namespace

std::vector<std::string> splitDiscPath(const std::string& discPath) {
    std::string rest = discPath;
    if (!rest.empty() && rest[0] == '/')
        rest.erase(0, 1);
    // "/" alone is empty by now too, so the root itself cannot be named.
    if (rest.empty())
        throw CError(4, "an empty disc path");
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = rest.find('/', start);
        std::string part = rest.substr(start, end == std::string::npos ? end : end - start);
        // A slash at the end gives an empty part as well: "a/" yields "a", then "", and is
        // refused.
        if (part.empty() || part == "." || part == "..")
            throw CError(4, "a disc path with an empty, \".\" or \"..\" part: " + discPath);
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // count as control characters.
        if (std::any_of(part.begin(), part.end(), [](char c) { return (unsigned char)c < 0x20; }))
            throw CError(4, "a disc path with a control character");
        parts.push_back(std::move(part));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Walks down the first `count` parts. operator[] makes a missing child, and a new node is a folder
// by default, so one lookup finds or creates. A count of 0 gives the root.
SContentNode& CContent::folderAt(const std::vector<std::string>& parts, size_t count) {
    SContentNode* folder = &m_root;
    for (size_t i = 0; i < count; ++i) {
        SContentNode& child = folder->children[parts[i]];
        if (!child.folder)
            throw CError(9, "a file is in the way of the folder " + parts[i]);
        folder = &child;
    }
    return *folder;
}

void CContent::addFolder(const std::string& discPath) {
    const std::vector<std::string> parts = splitDiscPath(discPath);
    folderAt(parts, parts.size());
}

void CContent::addFile(const std::string& localPath, const std::string& discPath) {
    const std::vector<std::string> parts = splitDiscPath(discPath);
    // Opened, not only looked at: the write must find a file it can read.
    const int fd = ::open(localPath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    // fstat asks the open descriptor, so type and size belong to the very file that was opened.
    const bool readable = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (fd >= 0)
        ::close(fd);
    if (!readable)
        throw CError(34, "cannot read the file " + localPath);
    // The last part is the file's own name: "a/b.txt" makes only the folder "a".
    SContentNode& folder = folderAt(parts, parts.size() - 1);
    if (folder.children.count(parts.back()))
        throw CError(9, "the disc already holds " + discPath);
    SContentNode& file = folder.children[parts.back()];
    file.folder = false;
    file.localPath = localPath;
    file.size = info.st_size;
}

void CContent::setVideoFolder(const std::string& folder) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw CError(34, "no video folder " + folder);
    m_videoFolder = folder;
}

std::string CContent::volumeTitle() const {
    size_t end = std::min(title.size(), kMaxTitleLength);
    // title[end] is the first byte cut off; a UTF-8 continuation byte there means the cut splits a
    // character. With 31 ASCII letters and a two-byte character, end goes from 32 to 31 and the
    // whole character is dropped.
    if (end < title.size())
        while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80)
            --end;
    return title.substr(0, end);
}

int64_t CContent::fileBytes() const {
    int64_t files = 0;
    int64_t bytes = bytesBelow(m_root, files);
    for (const std::string& file :
         m_videoFolder.empty() ? std::vector<std::string>{} : regularFilesIn(m_videoFolder)) {
        struct stat info;
        if (::stat(file.c_str(), &info) == 0)
            bytes += info.st_size;
    }
    return bytes;
}

// Counts the tree alone, without the video folder's files that fileBytes includes.
int64_t CContent::fileCount() const {
    int64_t files = 0;
    bytesBelow(m_root, files);
    return files;
}

std::vector<std::string> regularFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // With an error code instead of an exception, a folder that cannot be opened gives an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace dskb2
