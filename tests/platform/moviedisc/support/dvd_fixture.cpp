// DVD encoding test helpers over the C header.
#include "platform/moviedisc/support/dvd_fixture.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "platform/moviedisc/support/engine_fixture.h"

namespace quorvanetest {

namespace fs = std::filesystem;

// Each clip adds a video and an audio track list, a clip element pointing at them and a play
// entry, so a clip with id "a" gives "a_video" and "a_audio", and discs play in the order of
// clips. Texts go in unescaped: ids must be unique and fit for XML attributes. Non-empty menus
// must define a menu called "main", as the disc then starts there instead of at the playlist.
std::string authoringOf(const std::vector<Clip>& clips, const std::string& norm,
                        const std::string& aspect, const std::string& format,
                        const std::string& menus) {
    std::string lists, clipElements, plays;
    for (const Clip& c : clips) {
        lists += "<videotracklist id=\"" + c.id + "_video\" duration=\"" +
                 std::to_string(c.seconds) + "\">" + c.videoTracks +
                 "</videotracklist><audiotracklist id=\"" + c.id + "_audio\" duration=\"" +
                 std::to_string(c.seconds) + "\">" + c.audioTracks + "</audiotracklist>";
        clipElements += "<clip id=\"" + c.id + "\"><video src=\"#" + c.id +
                        "_video\"/><audio src=\"#" + c.id + "_audio\"/></clip>";
        plays += "<play clip=\"" + c.id + "\" menu-entry=\"true\"/>";
    }
    return "<moviedisc><display-system format=\"" + format + "\" aspect-ratio=\"" + aspect +
           "\" norm=\"" + norm + "\"/><infile>" + lists + "</infile><clips>" + clipElements +
           "</clips><playlists><playlist id=\"main\">" + plays + "</playlist></playlists>" +
           (menus.empty() ? "<default-play playlist=\"main\"/>" : "<default-play menu=\"main\"/>") +
           "<label>dvd</label>" + menus + "</moviedisc>";
}

// The audio tracks stay empty, yet authoringOf still writes an audio list of the clip's length.
Clip blankClip(const std::string& id, double seconds, const std::string& color) {
    return {id, seconds, track(0, seconds, 0, blank(seconds, color)), ""};
}

namespace {

// The record is stored before stopAt is asked, so the status that stops the encoding is among the
// records too. Returning 0 asks for the stop, 1 goes on.
int recordStatus(void* user, const quorvane_status* s) {
    auto* recorder = static_cast<Recorder*>(user);
    Record r{s->type,
             s->name ? s->name : "",
             s->mediaKind ? s->mediaKind : "",
             s->value1,
             s->value2,
             s->time,
             s->progress1,
             s->lineDelta,
             s->height};
    recorder->records.push_back(r);
    return recorder->stopAt && recorder->stopAt(*recorder, r) ? 0 : 1;
}

}  // namespace

// The size travels as two 32-bit halves, low one first: 5000000000 becomes 705032704 and 1.
// Without a recorder no callback is passed, so recordStatus can rely on its user pointer.
int encode(const std::string& temp, const std::string& authoring, int64_t available,
           Recorder* recorder, quorvane_context* context) {
    return MovieDisc_encode(authoring.c_str(), "file:///C:/", temp.c_str(), "", "", "",
                            int32_t(uint32_t(uint64_t(available))),
                            int32_t(uint64_t(available) >> 32), recorder ? recordStatus : nullptr,
                            recorder, context);
}

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory iteration has no set order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

ErrorTexts lastErrorTexts() {
    quorvane_error* e = MovieDisc_getLastError();
    if (!e)
        return {};
    // The texts are fetched before the release, after which e must not be used.
    ErrorTexts t{e->vtbl->getString(e), e->vtbl->getWhat(e), e->vtbl->getXML(e)};
    e->vtbl->release(e);
    return t;
}

FakeProgram::FakeProgram(const std::string& folder, const std::string& name,
                         const std::string& body) {
    const std::string path = folder + "/" + name;
    // The temporary stream closes at the end of this statement, so the script is complete before
    // anything runs it.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Being first in PATH, the folder wins over an installed program of the same name.
    setenv("PATH", (folder + ":" + m_oldPath).c_str(), 1);
}

FakeProgram::~FakeProgram() { setenv("PATH", m_oldPath.c_str(), 1); }

bool noChildLeft() {
    int status = 0;
    // A running child gives 0 and an ended, uncollected one its pid, which also reaps it; both
    // count as left.
    return waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

std::string DvdEncodeTest::scratch() {
    m_folders.push_back(tempFolder());
    return m_folders.back();
}

void DvdEncodeTest::TearDown() {
    for (const std::string& folder : m_folders) {
        std::error_code ignored;  // a folder left behind costs only space
        fs::remove_all(folder, ignored);
    }
}

}  // namespace quorvanetest
