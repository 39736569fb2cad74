// platform/dskb2/virtual_drives.h: a folder of virtual drives for one test,
// the library's handles as RAII objects, and UTF-16 texts.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dskb2.h"
#include "support/outside_tool.h"

namespace dskb2_test {

/// UTF-16 of the tests' UTF-8 texts and back, by iconv: the library's own
/// conversion is under test.
inline std::string convertText(const char* to, const char* from, const char* bytes, size_t size) {
    iconv_t converter = iconv_open(to, from);
    std::string out(size * 2 + 4, '\0');
    char* in = const_cast<char*>(bytes);
    char* next = out.data();
    size_t room = out.size();
    iconv(converter, &in, &size, &next, &room);
    iconv_close(converter);
    out.resize(out.size() - room);
    return out;
}

inline std::u16string u16(const std::string& text) {
    const std::string bytes = convertText("UTF-16LE", "UTF-8", text.data(), text.size());
    std::u16string out(bytes.size() / 2, u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

inline std::string u8(const char16_t* text) {
    if (!text)
        return {};
    const size_t units = std::char_traits<char16_t>::length(text);
    return convertText("UTF-8", "UTF-16LE", reinterpret_cast<const char*>(text), units * 2);
}

/// One reference to a library object, released at the end of the scope.
class CHandle {
public:
    explicit CHandle(DSKB_HANDLE handle = 0) : m_handle(handle) {}
    ~CHandle() {
        if (m_handle)
            DSKB_Release(m_handle);
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    CHandle& operator=(DSKB_HANDLE handle) {
        if (m_handle)
            DSKB_Release(m_handle);
        m_handle = handle;
        return *this;
    }
    operator DSKB_HANDLE() const { return m_handle; }

private:
    DSKB_HANDLE m_handle;
};

struct SDriveSpec {
    std::string folder;
    std::string name;
    int32_t medium;  // 0: no disc
    int64_t capacity;
    std::vector<std::string> speeds;
};

/// BD-RE, DVD-RW and DVD-R, in the order the library lists them.
inline const std::vector<SDriveSpec>& threeDrives() {
    static const std::vector<SDriveSpec> drives = {
        {"a-bd", "Virtual BD-RE", 14, 25025314816, {"2", "4", "6"}},
        {"b-dvdrw", "Virtual DVD-RW", 7, 4700372992, {"1", "2"}},
        {"c-dvdr", "Virtual DVD-R", 6, 4700372992, {"16", "8", "4"}},
    };
    return drives;
}

/// A fresh folder of virtual drives named by DSKB_VIRTUAL_DRIVES, with a
/// private temporary folder (TMPDIR) of its own, both removed afterwards.
class CVirtualDrives {
public:
    CVirtualDrives() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dskb2-test-XXXXXX").string();
        m_root = mkdtemp(pattern.data());
        std::filesystem::create_directories(drives());
        std::filesystem::create_directories(temp());
        std::filesystem::permissions(temp(), std::filesystem::perms::owner_all);
        setenv("DSKB_VIRTUAL_DRIVES", drives().c_str(), 1);
        m_oldTemp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
        setenv("TMPDIR", temp().c_str(), 1);
    }
    ~CVirtualDrives() {
        if (m_oldTemp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTemp.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    CVirtualDrives(const CVirtualDrives&) = delete;
    CVirtualDrives& operator=(const CVirtualDrives&) = delete;

    std::string drives() const { return m_root + "/drives"; }
    std::string temp() const { return m_root + "/tmp"; }
    /// A folder for the test's own files.
    std::string work(const std::string& name) const {
        std::filesystem::create_directories(m_root + "/work");
        return m_root + "/work/" + name;
    }
    std::string drive(const std::string& folder) const { return drives() + "/" + folder; }
    std::string image(const std::string& folder) const { return drive(folder) + "/disc.iso"; }

    void add(const SDriveSpec& spec) const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drive name=\"" +
                          spec.name + "\"";
        if (spec.medium)
            xml += " medium=\"" + std::to_string(spec.medium) + "\"";
        xml += " capacity=\"" + std::to_string(spec.capacity) + "\">\n";
        for (const std::string& speed : spec.speeds)
            xml += "  <speed value=\"" + speed + "\"/>\n";
        xml += "</drive>\n";
        writeDriveXml(spec.folder, xml);
    }
    void addThree() const {
        for (const SDriveSpec& spec : threeDrives())
            add(spec);
    }
    void writeDriveXml(const std::string& folder, const std::string& xml) const {
        std::filesystem::create_directories(drive(folder));
        std::ofstream(drive(folder) + "/drive.xml", std::ios::binary) << xml;
    }
    /// What the private temporary folder holds (job folders left behind).
    size_t leftovers() const {
        size_t count = 0;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(temp(), error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file())
                ++count;
        return count;
    }

private:
    std::string m_root;
    std::string m_oldTemp;
};

/// A library instance with its drives listed.
inline DSKB_HANDLE enumeratedInstance() {
    const DSKB_HANDLE instance = DSKB_CreateInstance(DSKB_API_VERSION);
    EXPECT_NE(0u, instance);
    EXPECT_NE(0, DSKB_EnumerateDrives(instance));
    return instance;
}

/// The drive whose folder ends in `folder`; 0 when none.
inline DSKB_HANDLE openDriveIn(DSKB_HANDLE instance, const std::string& folder) {
    for (int32_t i = 0, n = DSKB_GetDriveCount(instance); i < n; ++i) {
        const DSKB_HANDLE drive = DSKB_OpenDrive(instance, i);
        const std::string path = u8(DSKB_DriveGetPathW(drive));
        if (path.size() >= folder.size() + 1 &&
            path.compare(path.size() - folder.size() - 1, std::string::npos, "/" + folder) == 0)
            return drive;
        DSKB_Release(drive);
    }
    return 0;
}

/// The disc in the drive of `folder`; 0 when none.
inline DSKB_HANDLE openDiscIn(DSKB_HANDLE instance, const std::string& folder) {
    CHandle drive(openDriveIn(instance, folder));
    return drive ? DSKB_DriveOpenDisc(drive) : 0;
}

/// Runs a shell command line of the test and answers its output.
inline std::string output(const std::string& command, int* exitCode = nullptr) {
    lumi_test::SToolResult result = lumi_test::runTool(command);
    if (exitCode)
        *exitCode = result.exitCode;
    return result.output;
}

}  // namespace dskb2_test
