#include "peru/text_file_log.h"

#include <string>

#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/stream_manager.h"
#include "peru/string_format.h"
#include "peru/system.h"
#include "peru/time_manager.h"
#include "peru/win32/utf8_text.h"

namespace peru {

namespace {

constexpr int32_t kShareRead = 1;
constexpr int32_t kCreateAlways = 2;

String formatTimeStamp(int64_t time) {
    const P<ITimeManager>& times = getTimeManager();
    if (time == -1)
        time = times->getCurrentTime();
    STimeFields fields;
    times->breakDownTime(fields, time);
    CStringFormat format("%02d:%02d:%02d");
    format.doInt(fields.hour, true);
    format.doInt(fields.minute, true);
    format.doInt(fields.second, true);
    return format.toString();
}

}  // namespace

CTextFileLog::CTextFileLog(const IURI* file, bool flushEachLine)
    : m_flushEachLine(flushEachLine), m_format("%TIMESTAMP% [%LOGLEVEL%] %COMPONENT%: %LOG%") {
    if (!file)
        throw CInvalidArgError("file", "CTextFileLog");
    newMutex(m_mutex);
    m_stream = openOutStream(file, kShareRead, kCreateAlways, false);
    m_uri = file->clone();
}

CTextFileLog::~CTextFileLog() {
    try {
        if (m_stream)
            m_stream->flush();
    } catch (...) {
        // A destructor must not throw; the stream closes with its last
        // reference either way.
    }
}

String CTextFileLog::getLevelName(int32_t level) {
    switch (level) {
    case kLogDebug:
        return "DEBUG";
    case kLogInfo:
        return "INFO";
    case kLogWarning:
        return "WARNING";
    case kLogError:
        return "ERROR";
    default:
        return "UNKNOWN";
    }
}

void CTextFileLog::setFormat(const String&, const String& format) {
    CMutexLocker lock(m_mutex);
    m_format = format;
}

void CTextFileLog::setMinimumLevel(int32_t level) {
    CMutexLocker lock(m_mutex);
    m_minimumLevel = level;
}

int32_t CTextFileLog::getMinimumLevel() {
    CMutexLocker lock(m_mutex);
    return m_minimumLevel;
}

String CTextFileLog::formatLine(int32_t level, const String& component, const String& text,
                                int64_t time) {
    String line = m_format;
    if (line->find("%TIMESTAMP%").isValid())
        line = line.replace("%TIMESTAMP%", formatTimeStamp(time));
    line = line.replace("%LOGLEVEL%", getLevelName(level));
    line = line.replace("%COMPONENT%", component->isNull() ? String() : component);
    line = line.replace("%LOG%", text->isNull() ? String() : text);
    return line + getSystem()->getLineSeparator();
}

void CTextFileLog::log(int32_t level, const String& component, const String& text, int64_t time) {
    CMutexLocker lock(m_mutex);
    if (level < m_minimumLevel)
        return;
    std::string bytes = win32::toUTF8Bytes(formatLine(level, component, text, time));
    m_stream->write(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (m_flushEachLine)
        m_stream->flush();
}

void CTextFileLog::logDebug(const String& component, const String& text) {
    log(kLogDebug, component, text, -1);
}

void CTextFileLog::logInfo(const String& component, const String& text) {
    log(kLogInfo, component, text, -1);
}

void CTextFileLog::logWarning(const String& component, const String& text) {
    log(kLogWarning, component, text, -1);
}

void CTextFileLog::logError(const String& component, const String& text) {
    log(kLogError, component, text, -1);
}

void CTextFileLog::logErrorObject(const String& component, const CException& error) {
    log(kLogError, component, error.getText(), -1);
}

}  // namespace peru
