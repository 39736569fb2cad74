// platform/dskb/virtual_drives.h: a folder of virtual drives for one test,
// the library's handles as RAII objects, and UTF-16 texts.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>
#include <stdlib.h>

#include <algorithm>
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

struct SDriveSetup {
    std::string folder;
    std::string name;
    int32_t medium;  // 0: no disc
    int64_t capacity;
    std::vector<std::string> speeds;
};

/// BD-RE, DVD-RW and DVD-R, in the order the library lists them.
inline const std::vector<SDriveSetup>& threeDrives() {
    static const std::vector<SDriveSetup> drives = {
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

    void add(const SDriveSetup& setup) const {
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drive name=\"" + setup.name + "\"";
        if (setup.medium)
            xml += " medium=\"" + std::to_string(setup.medium) + "\"";
        xml += " capacity=\"" + std::to_string(setup.capacity) + "\">\n";
        for (const std::string& speed : setup.speeds)
            xml += "  <speed value=\"" + speed + "\"/>\n";
        xml += "</drive>\n";
        writeDriveXml(setup.folder, xml);
    }
    void addThree() const {
        for (const SDriveSetup& setup : threeDrives())
            add(setup);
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

/// The exit code of a shell command line of the test.
inline int exitCodeOf(const std::string& command) {
    int exitCode = -1;
    output(command, &exitCode);
    return exitCode;
}

/// One progress call of a write.
struct SProgressCall {
    int32_t phase;
    double fraction;
};

/// Records the calls and answers 0 from the `cancelAt`-th call of
/// `cancelPhase` on (0: never).
struct SProgressRecord {
    std::vector<SProgressCall> calls;
    int32_t cancelPhase = 0;
    int cancelAt = 1;
    int seenInPhase = 0;

    static int32_t callback(void* context, int32_t, int32_t phase, double fraction) {
        auto* record = static_cast<SProgressRecord*>(context);
        record->calls.push_back({phase, fraction});
        if (phase != record->cancelPhase)
            return 1;
        return ++record->seenInPhase >= record->cancelAt ? 0 : 1;
    }
};

/// A project writing onto the disc in the drive of `folder`, filled by
/// `fill`(project, its virtual disc); answers DSKB_ProjectWrite's result and
/// leaves the last error for the caller.
template <class Fill>
int32_t writeProject(DSKB_HANDLE instance, const std::string& folder, Fill fill,
                     SProgressRecord* record = nullptr) {
    CHandle disc(openDiscIn(instance, folder));
    EXPECT_NE(0u, disc) << folder;
    CHandle project(DSKB_CreateDataProject(instance));
    EXPECT_EQ(1, DSKB_ProjectSetFinalizePolicy(project, 1));
    EXPECT_EQ(1, DSKB_ProjectSetWriteMode(project, 0));
    if (DSKB_ProjectSetDestDisc(project, disc) != 1)
        return 0;
    CHandle target(DSKB_ProjectGetVirtualDisc(project));
    fill(DSKB_HANDLE(project), DSKB_HANDLE(target));
    if (record)
        DSKB_ProjectSetProgressCallback(project, &SProgressRecord::callback, record);
    return DSKB_ProjectWrite(project);
}

/// Adds the local folder's files and folders below `discPath` ("" for the
/// top level), as the burning wrapper does.
inline void addTree(DSKB_HANDLE target, const std::string& local, const std::string& discPath) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(local))
        entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        const std::string name = discPath + "/" + entry.filename().string();
        if (std::filesystem::is_directory(entry)) {
            EXPECT_EQ(1, DSKB_DiscDataCreateFolderW(target, u16(name.substr(1)).c_str()));
            addTree(target, entry.string(), name);
        } else {
            EXPECT_EQ(1,
                      DSKB_DiscDataAddFileW(target, u16(entry.string()).c_str(), u16(name).c_str()))
                << name;
        }
    }
}

}  // namespace dskb2_test
