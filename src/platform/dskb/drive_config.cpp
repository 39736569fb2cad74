// platform/dskb/drive_config.cpp: drive.xml through the XML screen and
// TinyXML. Numbers are read and written without the user's locale.
#include "platform/dskb/drive_config.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include <tinyxml.h>

#include "platform/dskb/error.h"
#include "xmlscreen/xml_screen.h"

namespace dskb2 {

namespace {

// Turns drive.xml into an SDriveConfig and back. readDriveConfig loads the file in blocks and
// hands the bytes to parseDriveConfig, which screens and parses them and then checks the values
// one by one; what it rejects leaves through refuse as CError 14. In the other direction
// writeDriveConfig takes the text from formatDriveConfig, writes it to a second file and renames
// that over the old one.
constexpr size_t kMaxConfigBytes = 1 << 20;

[[noreturn]] void refuse(const std::string& reason) { throw CError(14, "drive.xml: " + reason); }

// The whole text must be one number that fits T: "4x" stops before the "x" and is refused, as are
// a leading blank or "+". A missing attribute that is not required gives 0.
template <class T> T numberAttribute(const TiXmlElement& element, const char* name, bool required) {
    const char* text = element.Attribute(name);
    T value{};
    if (!text) {
        if (required)
            refuse(std::string("no attribute \"") + name + "\"");
        return value;
    }
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end)
        refuse(std::string("attribute \"") + name + "\" is not a number: " + text);
    return value;
}

}  // namespace

SDriveConfig parseDriveConfig(std::string_view bytes) {
    if (bytes.size() > kMaxConfigBytes)
        refuse("too large");
    TiXmlDocument document;
    xmlscreen::Size refusedAt = 0;
    // refuse never returns, so the first two cases cannot run on into the next.
    switch (xmlscreen::parseScreened(document, bytes, TIXML_ENCODING_UTF8, refusedAt)) {
    case xmlscreen::EParseResult::kRefused:
        refuse("unsafe byte at " + std::to_string(refusedAt));
    case xmlscreen::EParseResult::kMalformed:
        refuse(std::string("does not parse: ") + document.ErrorDesc());
    case xmlscreen::EParseResult::kParsed:
        break;
    }
    const TiXmlElement* root = document.RootElement();
    if (!root || root->ValueStr() != "drive")
        refuse("no <drive> element");
    SDriveConfig config;
    const char* name = root->Attribute("name");
    if (!name || !*name)
        refuse("no drive name");
    config.name = name;
    config.medium = numberAttribute<int32_t>(*root, "medium", false);
    config.capacity = numberAttribute<int64_t>(*root, "capacity", true);
    if (config.capacity <= 0)
        refuse("the capacity must be above 0");
    const char* state = root->Attribute("state");
    // Without the attribute the disc counts as empty.
    const std::string stateText = state ? state : "empty";
    if (stateText != "empty" && stateText != "written")
        refuse("unknown state \"" + stateText + "\"");
    config.written = stateText == "written";
    for (const TiXmlElement* speed = root->FirstChildElement("speed"); speed;
         speed = speed->NextSiblingElement("speed")) {
        const double value = numberAttribute<double>(*speed, "value", true);
        // Put this way round so that "nan", which from_chars accepts, is refused: comparisons with
        // it are false.
        if (!(value > 0 && value < 1000))
            refuse("a write speed must lie between 0 and 1000");
        config.speeds.push_back(value);
    }
    // The order in the file does not matter: 4, 8, 2.4 becomes 8, 4, 2.4.
    std::sort(config.speeds.begin(), config.speeds.end(), std::greater<double>());
    return config;
}

std::string formatDriveConfig(const SDriveConfig& config) {
    TiXmlDocument document;
    // LinkEndChild takes ownership, so the document frees the linked nodes and nothing is deleted
    // here.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("drive");
    root->SetAttribute("name", config.name);
    // A medium of 0 is left out, and parseDriveConfig reads the missing attribute as 0 again.
    if (config.medium != 0)
        root->SetAttribute("medium", std::to_string(config.medium));
    root->SetAttribute("capacity", std::to_string(config.capacity));
    root->SetAttribute("state", config.written ? "written" : "empty");
    for (double speed : config.speeds) {
        char digits[32];
        // Gives the shortest digits that read back as the same double, 2.4 as "2.4". No
        // terminating zero is written, so `end` marks the length.
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, speed);
        auto* element = new TiXmlElement("speed");
        element->SetAttribute("value", std::string(digits, error == std::errc() ? end : digits));
        root->LinkEndChild(element);
    }
    document.LinkEndChild(root);
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    document.Accept(&printer);
    return printer.CStr();
}

SDriveConfig readDriveConfig(const std::string& folder) {
    std::ifstream in(folder + "/drive.xml", std::ios::binary);
    if (!in)
        throw CError(34, "cannot read " + folder + "/drive.xml");
    std::string bytes;
    char buffer[4096];
    // The last, short block makes read fail, but gcount still tells its size: 5000 bytes arrive as
    // 4096 and then 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, size_t(in.gcount()));
        // Checked during the loop so that a huge file is not loaded whole first.
        if (bytes.size() > kMaxConfigBytes)
            refuse("too large");
    }
    return parseDriveConfig(bytes);
}

void writeDriveConfig(const std::string& folder, const SDriveConfig& config) {
    const std::string bytes = formatDriveConfig(config);
    const std::string path = folder + "/drive.xml";
    // In the same folder, hence on the same file system, so rename can swap it in as one step and
    // a reader finds either the old file or the new one.
    const std::string fresh = path + ".new";
    const int fd =
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        // A short write counts as a failure. fsync comes before the rename, or a crash could leave
        // the final name on data that never reached the disk.
        ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
        // close stands first so that it runs even after a failed write.
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok || ::rename(fresh.c_str(), path.c_str()) != 0) {
        // Copied before unlink can change errno.
        const std::string reason = std::strerror(errno);
        ::unlink(fresh.c_str());
        throw CError(16, "cannot write " + path + ": " + reason);
    }
}

}  // namespace dskb2
