// platform/twain/source_manager.cpp
#include "platform/twain/source_manager.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <sane/sane.h>

#include "platform/twain/sane_session.h"
#include "platform/twain/scan_source.h"
#include "platform/twain/twain_error.h"
#include "twain_32.h"

namespace twain {

namespace {

/// The source a user chose in this process; empty for none.
struct SChosenSource {
    std::mutex lock;  // guards name
    std::string name;
};

// Shared by every manager of the process, hence the lock; the static is created on first use,
// which C++ makes thread-safe.
SChosenSource& chosenSource() {
    static SChosenSource instance;
    return instance;
}

}  // namespace

CSourceManager::CSourceManager() { openSaneSession(); }

CSourceManager::~CSourceManager() {
    // Each source closes its SANE handle as it goes, which must happen before the session ends.
    // Left to the member's own destruction, it would come after closeSaneSession().
    m_sources.clear();
    closeSaneSession();
}

// Copies the names, since SANE's array is only good until its next listing. A failed listing
// throws before the old names are cleared; entries without a name are skipped and take no index.
int32_t CSourceManager::listSources() {
    const SANE_Device** devices = nullptr;
    const SANE_Status status = sane_get_devices(&devices, SANE_FALSE);
    if (status != SANE_STATUS_GOOD)
        throw CTwainError(codeOfSaneStatus(status));
    m_names.clear();
    for (size_t i = 0; devices && devices[i]; ++i)
        if (devices[i]->name)
            m_names.emplace_back(devices[i]->name);
    m_listed = true;
    return static_cast<int32_t>(m_names.size());
}

const std::string& CSourceManager::sourceName(int32_t index) const {
    if (index < 0 || size_t(index) >= m_names.size())
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    return m_names[size_t(index)];
}

bool CSourceManager::isListed(const std::string& name) const {
    return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

// Tries the chosen name, then the environment, then the first source; a name missing from the last
// listing is passed over. A device connected since then counts only after another listSources().
const std::string& CSourceManager::defaultSource() {
    if (!m_listed)
        listSources();
    {
        SChosenSource& chosen = chosenSource();
        std::lock_guard<std::mutex> guard(chosen.lock);
        // Copied under the lock, so the reference returned below points to this manager's own
        // string.
        m_default = chosen.name;
    }
    if (!m_default.empty() && isListed(m_default))
        return m_default;
    const char* preset = std::getenv("SANE_DEFAULT_DEVICE");
    m_default = preset ? preset : "";
    if (!m_default.empty() && isListed(m_default))
        return m_default;
    if (m_names.empty())
        throw CTwainError(TWAIN32_E_NO_SOURCE);
    m_default = m_names.front();
    return m_default;
}

// Does not check the listing; defaultSource() ignores the name for as long as it is not listed.
void CSourceManager::setDefaultSource(const std::string& name) {
    if (name.empty())
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    SChosenSource& chosen = chosenSource();
    std::lock_guard<std::mutex> guard(chosen.lock);
    chosen.name = name;
}

CScanSource* CSourceManager::openSource(const std::string& name) {
    if (name.empty())
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(name.c_str(), &handle);
    // At opening, an invalid argument means SANE does not know the name; codeOfSaneStatus would
    // report it as TWAIN32_E_INVALID_ARG.
    if (status == SANE_STATUS_INVAL)
        throw CTwainError(TWAIN32_E_NO_SOURCE);
    if (status != SANE_STATUS_GOOD)
        throw CTwainError(codeOfSaneStatus(status));
    // Held by unique_ptr, so the pointer returned stays good while the vector grows, until
    // closeSource() or the manager's end.
    m_sources.push_back(std::make_unique<CScanSource>(handle, name, this));
    return m_sources.back().get();
}

// Compares addresses only, so an unknown pointer is refused without being followed. Erasing
// destroys the source, which waits for its scan thread.
void CSourceManager::closeSource(CScanSource* source) {
    auto found = std::find_if(m_sources.begin(), m_sources.end(),
                              [source](const auto& held) { return held.get() == source; });
    if (found == m_sources.end())
        throw CTwainError(TWAIN32_E_INVALID_ARG);
    m_sources.erase(found);
}

}  // namespace twain
