// kvr2/common/log_manager.cpp: the plug-in layer's XML log.
#include "kvr2/common/log_manager.h"

#include <string>
#include <tinyxml.h>

#include "peru/exception.h"
#include "peru/guarded_xml.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/string_format.h"
#include "peru/time_manager.h"

namespace kvr2::common {

namespace {

std::string utf8Of(const peru::String& text) {
    if (text->isNull())
        return {};
    peru::String utf8 = text.toUTF8();
    return std::string(static_cast<const char*>(utf8->getData()), utf8->getByteLength());
}

/// `text` with every byte that is no valid UTF-8 and every character XML 1.0
/// forbids replaced by U+FFFD, so that the printed log stays well-formed
/// whatever a plug-in or host process reported.
std::string xmlSafeText(const std::string& text) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string safe;
    safe.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t at = 0; at < size;) {
        const unsigned char lead = bytes[at];
        size_t length = lead < 0x80             ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 0;
        uint32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool valid = length > 0 && at + length <= size;
        for (size_t i = 1; valid && i < length; ++i) {
            valid = (bytes[at + i] & 0xC0) == 0x80;
            code = (code << 6) | (bytes[at + i] & 0x3F);
        }
        static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= kSmallest[length] && code <= 0x10FFFF &&
                !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF &&
                (code >= 0x20 || code == 0x09 || code == 0x0A || code == 0x0D);
        if (valid) {
            safe.append(text, at, length);
            at += length;
        } else {
            safe += kReplacement;
            ++at;
        }
    }
    return safe;
}

std::string localTimeOfDay() {
    const peru::P<peru::ITimeManager>& clock = peru::getTimeManager();
    return utf8Of(clock->formatTime(clock->utcToLocal(clock->getTimeMicros())));
}

}  // namespace

CLogManager::CLogManager(const peru::String& rootName)
    : m_root(std::make_unique<TiXmlElement>(utf8Of(rootName))), m_mutex(peru::createMutex()) {}

CLogManager::~CLogManager() = default;

const char* CLogManager::levelName(int32_t level) {
    switch (level) {
    case kLogError:
        return "error";
    case kLogWarning:
        return "warning";
    case kLogInfo:
        return "info";
    case kLogDebug:
        return "debug";
    default:
        return "unknown";
    }
}

void CLogManager::logElement(int32_t level, const TiXmlNode* node) {
    if (level > m_level || !node)
        return;
    TiXmlElement entry("logentry");
    entry.SetAttribute("level", levelName(level));
    entry.SetAttribute("time", localTimeOfDay());
    entry.InsertEndChild(*node);
    peru::CMutexLocker lock(m_mutex);
    m_root->InsertEndChild(entry);
}

void CLogManager::logText(int32_t level, const peru::String& text) {
    if (level > m_level)
        return;
    TiXmlElement textLog("textlog");
    TiXmlText content(xmlSafeText(utf8Of(text)));
    textLog.InsertEndChild(content);
    logElement(level, &textLog);
}

void CLogManager::logException(int32_t level, const peru::CException& error) {
    peru::CStringFormat format("Exception: Type='%s' Message='%s'");
    format.doString(error.getType()).doString(error.getText());
    logText(level, format.toString());
}

void CLogManager::logXml(int32_t level, const peru::String& text) {
    if (level > m_level)
        return;
    // Host processes report their log as text: it is outside input.
    TiXmlDocument document;
    int errorRow = 0;
    if (peru::parseXmlGuarded(document, utf8Of(text), TIXML_ENCODING_UTF8, errorRow) &&
        document.RootElement())
        logElement(level, document.RootElement());
    else
        logText(level, text);
}

peru::String CLogManager::toString() {
    peru::CMutexLocker lock(m_mutex);
    if (m_root->NoChildren())
        return peru::String("");
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    m_root->Accept(&printer);
    return peru::String::fromUTF8(printer.CStr(), static_cast<int>(printer.Size()));
}

void CLogManager::clear() {
    peru::CMutexLocker lock(m_mutex);
    m_root->Clear();
}

}  // namespace kvr2::common
