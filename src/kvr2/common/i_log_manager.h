// kvr2/common/i_log_manager.h: the XML message log of the plug-in layer.
#pragma once

#include <cstdint>

#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/string.h"

class TiXmlNode;

namespace peru {
class CException;
}

namespace kvr2::common {

/// Log levels; a message is kept when its level is at most the log's level.
enum ELogLevel : int32_t { kLogError = 0, kLogWarning = 1, kLogInfo = 2, kLogDebug = 3 };

/// Collects the plug-in layer's messages as "logentry" children of one root
/// element. Any thread.
class KVR2_EXPORT ILogManager : public virtual peru::IBase {
public:
    virtual void setLevel(int32_t level) = 0;
    virtual int32_t getLevel() = 0;
    /// Records a copy of `node`; the caller keeps `node`.
    virtual void logElement(int32_t level, const TiXmlNode* node) = 0;
    /// Records `text` inside a "textlog" element.
    virtual void logText(int32_t level, const peru::String& text) = 0;
    /// Records "Exception: Type='...' Message='...'" as text.
    virtual void logException(int32_t level, const peru::CException& error) = 0;
    /// Records the root element of the XML document `text`, or `text` itself
    /// as a "textlog" entry when it is no well-formed XML.
    virtual void logXml(int32_t level, const peru::String& text) = 0;
    /// The whole log, tab-indented; empty while nothing is recorded.
    virtual peru::String toString() = 0;
    virtual void clear() = 0;
};

}  // namespace kvr2::common
