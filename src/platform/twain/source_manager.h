// platform/twain/source_manager.h: the source manager: SANE's device list,
// the default source and the open sources.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace twain {

class CScanSource;

/// Opened with SANE's session (see sane_session.h) and closed with it; owns
/// the sources it opened and closes those still open. The default source a
/// user chose stays the default for the process. Confined to its creator's
/// thread. Throws `CTwainError`.
class CSourceManager {
public:
    CSourceManager();
    ~CSourceManager();
    CSourceManager(const CSourceManager&) = delete;
    CSourceManager& operator=(const CSourceManager&) = delete;

    int32_t listSources();
    /// Of the last listing.
    const std::string& sourceName(int32_t index) const;
    /// Lists the sources again when none were listed yet.
    const std::string& defaultSource();
    void setDefaultSource(const std::string& name);

    CScanSource* openSource(const std::string& name);
    /// `source` must be one this manager opened.
    void closeSource(CScanSource* source);

private:
    bool isListed(const std::string& name) const;

    std::vector<std::string> m_names;
    bool m_listed = false;
    std::string m_default;
    std::vector<std::unique_ptr<CScanSource>> m_sources;
};

}  // namespace twain
