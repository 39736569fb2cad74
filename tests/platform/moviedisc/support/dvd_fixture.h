// Helpers of the DVD encoding tests over the C header: authoring texts, status records,
// the last error's texts, helper programs put first on PATH, and scratch folders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quorvane.h"

namespace quorvanetest {

struct Clip {
    std::string id;
    double seconds;
    std::string videoTracks;
    std::string audioTracks;
};

/// A "moviedisc" authoring text that plays the clips in order; `menus` (a "menus" element,
/// may be empty) follows its label.
std::string authoringOf(const std::vector<Clip>& clips, const std::string& norm = "pal",
                        const std::string& aspect = "4:3", const std::string& format = "dvd",
                        const std::string& menus = "");

/// A clip of one coloured blank.
Clip blankClip(const std::string& id, double seconds, const std::string& color = "#3060C0");

/// A status record with its texts copied.
struct Record {
    int type;
    std::string name, kind;
    int value1, value2;
    double time, progress1;
    int lineDelta, height;
};

struct Recorder {
    std::vector<Record> records;
    /// Answers whether the encoding stops at this record.
    std::function<bool(const Recorder&, const Record&)> stopAt;
};

/// MovieDisc_encode into `temp`, its status records to `recorder` when given.
int encode(const std::string& temp, const std::string& authoring, int64_t available = 0,
           Recorder* recorder = nullptr, quorvane_context* context = nullptr);

/// Every entry at the top of the folder, sorted.
std::vector<std::string> entries(const std::string& folder);

struct ErrorTexts {
    std::string text, what, xml;
};
ErrorTexts lastErrorTexts();

/// Puts a folder holding only the script `name` (a shell body) first on PATH while it lives.
class FakeProgram {
public:
    FakeProgram(const std::string& folder, const std::string& name, const std::string& body);
    ~FakeProgram();
    FakeProgram(const FakeProgram&) = delete;
    FakeProgram& operator=(const FakeProgram&) = delete;

private:
    std::string m_oldPath;
};

/// True when this process has no child, running or ended and not yet reaped.
bool noChildLeft();

/// Folders of one test's files (program streams of several MiB), removed after it.
class DvdEncodeTest : public ::testing::Test {
protected:
    std::string scratch();
    void TearDown() override;

private:
    std::vector<std::string> m_folders;
};

}  // namespace quorvanetest
