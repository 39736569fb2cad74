// Records "level:text" of every message the global log manager receives for
// one component while the record is registered.
#pragma once

#include <string>
#include <vector>

#include "peru/i_log.h"
#include "peru/log_manager.h"
#include "peru/object.h"
#include "peru/win32/utf8_text.h"

namespace lumi_test {

// The constructor registers the object under its component, and each call that then reaches log()
// adds one entry to the public lines, in order of arrival. The methods named after a level all end
// in log() with a fixed number from 0 to 3, so logWarning with the text "late" gives "2:late".
class CRecordingLog : public peru::CObject, public virtual peru::ILog {
public:
    explicit CRecordingLog(const peru::String& component) : m_component(component) {
        peru::getLogManager()->addLog(m_component, this);
    }
    /// Unregisters; call before the record goes.
    void stop() { peru::getLogManager()->removeLog(m_component, this); }

    void setFormat(const peru::String&, const peru::String&) override {}
    void setMinimumLevel(int32_t) override {}
    int32_t getMinimumLevel() override { return 0; }
    void log(int32_t level, const peru::String&, const peru::String& text, int64_t) override {
        // The component and the last argument are dropped, so tests compare level and text only.
        lines.push_back(std::to_string(level) + ":" + peru::win32::toUTF8Bytes(text));
    }
    void logDebug(const peru::String& c, const peru::String& t) override { log(0, c, t, -1); }
    void logInfo(const peru::String& c, const peru::String& t) override { log(1, c, t, -1); }
    void logWarning(const peru::String& c, const peru::String& t) override { log(2, c, t, -1); }
    void logError(const peru::String& c, const peru::String& t) override { log(3, c, t, -1); }
    void logErrorObject(const peru::String& c, const peru::CException& e) override {
        log(3, c, e.getText(), -1);
    }

    std::vector<std::string> lines;

private:
    // Kept because stop() must name the same component that was registered.
    peru::String m_component;
};

}  // namespace lumi_test
