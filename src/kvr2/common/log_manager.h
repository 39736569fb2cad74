// kvr2/common/log_manager.h: `CLogManager`, the in-memory XML log of the
// plug-in layer. Nothing writes it to a file; `toString` hands it out.
#pragma once

#include <atomic>
#include <memory>

#include "kvr2/common/i_log_manager.h"
#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"

class TiXmlElement;

namespace kvr2::common {

/// Each entry is an element "logentry" with the attributes "level" (its name)
/// and "time" (the local time of day without seconds, in the user's locale),
/// holding either a "textlog" element with the text or a copy of the logged
/// element. Made with `newObject`, held by the framework context. Any thread:
/// the tree is guarded by its mutex; the level is a plain atomic value. Only
/// `logXml` reads outside text, through the guarded XML parser.
class KVR2_EXPORT CLogManager : public peru::CObject, public virtual ILogManager {
public:
    /// The root element gets `rootName`; the level starts at info.
    explicit CLogManager(const peru::String& rootName);
    ~CLogManager() override;

    void setLevel(int32_t level) override { m_level = level; }
    int32_t getLevel() override { return m_level; }
    void logElement(int32_t level, const TiXmlNode* node) override;
    void logText(int32_t level, const peru::String& text) override;
    void logException(int32_t level, const peru::CException& error) override;
    void logXml(int32_t level, const peru::String& text) override;
    peru::String toString() override;
    void clear() override;

    /// "error", "warning", "info", "debug", or "unknown".
    static const char* levelName(int32_t level);

private:
    std::atomic<int32_t> m_level{kLogInfo};
    std::unique_ptr<TiXmlElement> m_root;  // guarded by m_mutex
    peru::P<peru::IMutex> m_mutex;
};

}  // namespace kvr2::common
