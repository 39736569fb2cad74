// platform/dskb/content.h: what a project puts on the disc: a tree of
// folders and local files under disc paths, the title and the DVD-Video
// folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dskb2 {

/// One folder or file on the disc. Files name the local file they copy.
struct SContentNode {
    bool folder = true;
    std::string localPath;
    int64_t size = 0;
    std::map<std::string, SContentNode> children;  // by name
};

/// The longest disc title: the 32 bytes of an ISO 9660 volume id.
inline constexpr size_t kMaxTitleLength = 32;

/// The parts of a disc path; one leading "/" is allowed. Throws CError 4 for
/// an empty path, empty, "." or ".." parts and control characters.
std::vector<std::string> splitDiscPath(const std::string& discPath);

/// A project's content. Owned by the project; used by one thread at a time.
class CContent {
public:
    /// Makes the folder and any missing folder above it; a file in the way
    /// gives CError 9.
    void addFolder(const std::string& discPath);
    /// Adds a readable regular local file (else CError 34) at the disc path;
    /// CError 9 when something is there already.
    void addFile(const std::string& localPath, const std::string& discPath);
    /// The folder whose files become VIDEO_TS (CError 34 when it is no folder).
    void setVideoFolder(const std::string& folder);

    const SContentNode& root() const { return m_root; }
    const std::string& videoFolder() const { return m_videoFolder; }
    /// The bytes of every file, the video folder's included.
    int64_t fileBytes() const;
    int64_t fileCount() const;

    /// The title cut to kMaxTitleLength bytes, never inside a character.
    std::string volumeTitle() const;

    std::string title;

private:
    SContentNode& folderAt(const std::vector<std::string>& parts, size_t count);

    SContentNode m_root;
    std::string m_videoFolder;
};

/// The regular files directly in a local folder, sorted by name.
std::vector<std::string> regularFilesIn(const std::string& folder);

}  // namespace dskb2
