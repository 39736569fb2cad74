// platform/dskb/drive.h: a drive of the list: a real one found by libburn,
// or a virtual one, a folder with "drive.xml" and the image "disc.iso".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dskb/handle_table.h"

namespace dskb2 {

class CLog;

/// Made by the instance's enumeration and shared by its drive handles;
/// immutable after that, so any thread may read it.
class CDrive : public CObject {
public:
    CDrive(std::string name, std::string path, bool isVirtual, std::shared_ptr<CLog> log);

    const std::string& name() const { return m_name; }
    /// The folder of a virtual drive, libburn's address of a real one.
    const std::string& path() const { return m_path; }
    bool isVirtual() const { return m_isVirtual; }
    const std::u16string& nameText() const { return m_nameText; }
    const std::u16string& pathText() const { return m_pathText; }
    CLog& log() const { return *m_log; }
    const std::shared_ptr<CLog>& sharedLog() const { return m_log; }

    /// Where libburn writes: "stdio:<file>" for a virtual drive's `file`.
    std::string burnAddress(const std::string& file) const;
    std::string imagePath() const { return m_path + "/disc.iso"; }

private:
    std::string m_name;
    std::string m_path;
    bool m_isVirtual;
    std::u16string m_nameText;
    std::u16string m_pathText;
    std::shared_ptr<CLog> m_log;
};

/// The folder of the virtual drives: $DSKB_VIRTUAL_DRIVES, else
/// $XDG_CONFIG_HOME (or ~/.config)/lumivista/virtual-drives.
std::string virtualDrivesFolder();
/// The virtual drives, sorted by folder name ignoring case; a folder whose
/// drive.xml cannot be read is skipped with a log line.
std::vector<std::shared_ptr<CDrive>> listVirtualDrives(const std::shared_ptr<CLog>& log);
/// The drives libburn finds (none is no failure).
std::vector<std::shared_ptr<CDrive>> listRealDrives(const std::shared_ptr<CLog>& log);

}  // namespace dskb2
