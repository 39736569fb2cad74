// platform/dskb/genisoimage_image.cpp: the staging tree and genisoimage.
// Debian has no writer of UDF 2.50, so a Blu-ray image carries genisoimage's
// UDF 1.02 bridge, which libbluray reads as it reads the disc's folder.
#include "platform/dskb/genisoimage_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/dskb/child_process.h"
#include "platform/dskb/content.h"
#include "platform/dskb/error.h"
#include "platform/dskb/log.h"
#include "platform/dskb/progress.h"

namespace dskb2 {

namespace {

/// The staging tree holds only folders we made and links to (or copies of)
/// regular files, so nothing in it points outside.
void stageFile(const std::string& source, const std::string& target) {
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return;
    std::error_code error;
    if (!std::filesystem::copy_file(source, target, error))
        throw CError(34, "cannot stage " + source + ": " + error.message());
}

void stageFolder(const std::string& target) {
    if (::mkdir(target.c_str(), 0700) != 0 && errno != EEXIST)
        throw CError(16, "cannot make " + target + ": " + std::strerror(errno));
}

void stageTree(const SContentNode& folder, const std::string& target) {
    for (const auto& [name, child] : folder.children) {
        const std::string path = target + "/" + name;
        if (child.folder) {
            stageFolder(path);
            stageTree(child, path);
        } else {
            stageFile(child.localPath, path);
        }
    }
}

/// The title as an ISO 9660 volume identifier: d-characters only (upper-case letters, digits
/// and "_"), one "_" for every other character, UTF-8 sequences counted as one.
std::string isoVolumeIdentifier(const std::string& title) {
    std::string identifier;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
            continue;  // the rest of a character already written
        if (std::isalnum(byte) && byte < 0x80)
            identifier += char(std::toupper(byte));
        else
            identifier += '_';
    }
    return identifier;
}

/// Writes `identifier` into the primary volume descriptor of the image at `path`, so that the
/// ISO 9660 tree names a valid volume while UDF and Joliet keep the title as given.
void writeIsoVolumeIdentifier(const std::string& path, const std::string& identifier) {
    constexpr std::streamoff kDescriptor = 16 * 2048;  // the first volume descriptor
    constexpr size_t kFieldOffset = 40, kFieldSize = 32;
    std::fstream image(path, std::ios::in | std::ios::out | std::ios::binary);
    char head[6] = {};
    image.seekg(kDescriptor);
    image.read(head, sizeof head);
    if (!image || head[0] != 1 || std::string(head + 1, 5) != "CD001")
        throw CError(1, "genisoimage wrote no primary volume descriptor into " + path);
    std::string field = identifier.substr(0, kFieldSize);
    field.resize(kFieldSize, ' ');
    image.seekp(kDescriptor + std::streamoff(kFieldOffset));
    image.write(field.data(), std::streamsize(field.size()));
    image.flush();
    if (!image)
        throw CError(16, "cannot write the volume identifier into " + path);
}

/// The fraction in genisoimage's " 12.34% done, estimate finish ..." lines.
bool doneFraction(const std::string& line, double& fraction) {
    const size_t at = line.find("% done");
    if (at == std::string::npos)
        return false;
    fraction = std::strtod(line.c_str(), nullptr) / 100.0;
    return true;
}

}  // namespace

void makeUdfImage(EUdfImage kind, const CContent& content, const std::string& stagingFolder,
                  const std::string& imagePath, CProgress& progress, CLog& log) {
    progress.report(DSKB_PHASE_BUILDING, 0);
    const std::string root = stagingFolder + "/disc";
    stageFolder(root);
    stageTree(content.root(), root);
    std::vector<std::string> argv = {"genisoimage"};
    if (kind == EUdfImage::kDvdVideo) {
        stageFolder(root + "/VIDEO_TS");
        stageFolder(root + "/AUDIO_TS");
        if (!content.videoFolder().empty())
            for (const std::string& file : regularFilesIn(content.videoFolder()))
                stageFile(file,
                          root + "/VIDEO_TS/" + std::filesystem::path(file).filename().string());
        argv.push_back("-dvd-video");
    } else {
        // Streams of 4 GiB and more keep their true size in UDF, which
        // players read; ISO 9660 shows them shortened.
        argv.push_back("-allow-limited-size");
    }
    // Rationalized Rock Ridge: owner 0, everything readable by all (folders 0555, files
    // 0444), whatever modes the private staging tree has.
    argv.insert(argv.end(), {"-udf", "-r", "-J", "-joliet-long", "-iso-level", "3"});
    const std::string title = content.volumeTitle();
    if (!title.empty())
        argv.insert(argv.end(), {"-V", title});
    argv.insert(argv.end(), {"-o", imagePath, root});
    log.add(kind == EUdfImage::kDvdVideo
                ? "DVD-Video image with UDF 1.02 by genisoimage"
                : "Blu-ray image with the UDF 1.02 bridge by genisoimage (no UDF 2.50 writer)");

    double fraction = 0;
    bool cancelled = false;
    const SChildResult result = runChild(
        argv,
        [&](const std::string& line) {
            if (!doneFraction(line, fraction))
                log.add("genisoimage: " + line);
        },
        [&] { return !(cancelled = !progress.answer(DSKB_PHASE_BUILDING, fraction)); });
    if (result.cancelled || cancelled)
        throw CError(8, "cancelled by the caller");
    if (result.exitCode != 0)
        throw CError(1, "genisoimage failed with exit code " + std::to_string(result.exitCode));
    if (!title.empty())
        writeIsoVolumeIdentifier(imagePath, isoVolumeIdentifier(title));
    progress.report(DSKB_PHASE_BUILDING, 1);
}

}  // namespace dskb2
