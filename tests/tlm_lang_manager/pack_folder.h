// A temporary folder holding chosen language files of tests/data/tlm_lang,
// and a log that records what the language manager writes.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "peru/exception.h"
#include "peru/i_log.h"
#include "peru/log_manager.h"
#include "peru/object.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace tlm_lang_test {

/// Copies the named fixtures (paths below tests/data/tlm_lang) into a fresh
/// folder, keeping their file names.
class CPackFolder : public lumi_test::CTempFolder {
public:
    explicit CPackFolder(std::initializer_list<const char*> fixtures) {
        for (const char* name : fixtures) {
            std::filesystem::path source = std::string(LUMI_TEST_DATA_DIR "/") + name;
            std::filesystem::copy_file(source, path(source.filename().string()));
        }
    }
    peru::String folder() const { return peru::win32::fromUTF8Bytes(path()); }
    std::string file(const char* name) const { return path(name); }
};

/// Records "level:text" of every message of "tlm_lang::manager" while it lives.
class CRecordingLog : public peru::CObject, public virtual peru::ILog {
public:
    CRecordingLog() { peru::getLogManager()->addLog(u"tlm_lang::manager", this); }
    ~CRecordingLog() override = default;
    void stop() { peru::getLogManager()->removeLog(u"tlm_lang::manager", this); }

    void setFormat(const peru::String&, const peru::String&) override {}
    void setMinimumLevel(int32_t) override {}
    int32_t getMinimumLevel() override { return 0; }
    void log(int32_t level, const peru::String&, const peru::String& text, int64_t) override {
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
};

}  // namespace tlm_lang_test
