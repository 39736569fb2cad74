// A temporary folder holding chosen language files of tests/data/tlm_lang,
// and a log that records what the language manager writes.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/recording_log.h"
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
class CRecordingLog : public lumi_test::CRecordingLog {
public:
    CRecordingLog() : lumi_test::CRecordingLog(u"tlm_lang::manager") {}
};

}  // namespace tlm_lang_test
