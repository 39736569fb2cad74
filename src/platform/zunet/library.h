// platform/zunet/library.h: the state of one session of the library: the
// product data it was given, what it read, the channel switches' registry
// key and the attached problem-report files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "peru/win32/registry_hive.h"
#include "platform/zunet/catalogue.h"
#include "platform/zunet/problem_report.h"

namespace zunet {

/// One per process between `zunet_Init` and `zunet_Destroy`, used under the
/// interface's lock. Registry failures raise what the hive raises.
class CLibrary {
public:
    void setBaseFolder(const std::string& folder);
    void setUserKey(peru::win32::CRegistryHive hive, const std::string& key);
    void setProductFile(const std::string& path) { m_product = readProductFile(path); }
    SReportHeader& header() { return m_header; }

    std::string makeLinkTargetUrl(const std::string& key, const std::string& productId,
                                  const std::string& version, const std::string& edition,
                                  const std::string& language, const std::string& extra) const;
    std::string displayVersion(const std::string& version) const;

    const SData& data() const { return m_data; }
    const SMenuItem* menuItem(int32_t menu, int32_t index) const;
    const SMenuItem* menuItemById(int32_t id) const;
    /// Empty when the name is absolute or climbs out of the base folder.
    std::string menuImagePath(const SMenuItem& item) const;

    const SChannel* channel(const std::string& id) const;
    bool isChannelEnabled(const SChannel& channel) const;
    void enableChannel(const SChannel& channel, bool on);

    void addReportFile(const std::string& path) { m_reportFiles.push_back(path); }
    /// Writes the report and forgets the files either way; the archive's path.
    std::string sendReport();
    /// Empty until a report was written.
    const std::string& lastReport() const { return m_lastReport; }
    void dropReportFiles() { m_reportFiles.clear(); }

private:
    std::string m_baseFolder;
    SProduct m_product;
    SData m_data;
    SReportHeader m_header;
    std::unique_ptr<peru::win32::CRegistryHive> m_userHive;
    peru::win32::TRegistryKeyPath m_userKey;
    std::vector<std::string> m_reportFiles;
    std::string m_lastReport;
};

/// Key names of a registry path ("Software\Tolmerra\x\tlm_inet").
peru::win32::TRegistryKeyPath splitRegistryKey(const std::string& key);

}  // namespace zunet
