// quorvane/dvd/dvd_encoder.cpp: titles, menus, dvdauthor and the move of its files. Files
// of the work folder are named by position, never by the document's ids.
#include "platform/moviedisc/core/dvd/dvd_encoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <vector>

#include "platform/moviedisc/core/context.h"
#include "platform/moviedisc/core/dvd/authoring.h"
#include "platform/moviedisc/core/dvd/bit_rate.h"
#include "platform/moviedisc/core/dvd/child_process.h"
#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/dvd/dvdauthor_xml.h"
#include "platform/moviedisc/core/dvd/menu_encoder.h"
#include "platform/moviedisc/core/dvd/status_reporter.h"
#include "platform/moviedisc/core/dvd/title_encoder.h"
#include "platform/moviedisc/core/dvd/xml_text.h"

namespace quorvane::dvd {

namespace fs = std::filesystem;

namespace {

/// How often a running dvdauthor lets the call-back stop it.
constexpr int kChildPollMs = 100;

/// A private folder inside the temporary folder, deleted with all it holds when dropped.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& tempPath) {
        std::string pattern = (fs::path(tempPath) / "quorvane_dvd_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw DvdError("cannot make a work folder in \"" + tempPath +
                               "\": " + std::strerror(errno),
                           "moviedisc");
        m_path = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;  // nothing of value is left in it
        fs::remove_all(m_path, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::string titleFileName(size_t position) {
    char name[32];
    std::snprintf(name, sizeof name, "clip_%03zu.mpg", position);
    return name;
}

bool isVideoTsName(const std::string& name) {
    return name.rfind("VTS_", 0) == 0 || name.rfind("VIDEO_", 0) == 0;
}

struct ReadTitle {
    std::string clipId;
    Description description;
};

/// Each title's description, checked for a length a disc can hold.
std::vector<ReadTitle> readTitles(const Authoring& authoring) {
    std::vector<ReadTitle> titles;
    for (const Title& title : authoring.titles) {
        try {
            Description d = readDescription(title.description);
            checkProductionLengths(d.video, "video track list", false);
            checkProductionLengths(d.audio, "audio track list", true);
            titles.push_back({title.clipId, std::move(d)});
        } catch (const EngineError& e) {
            throw DvdError(e.what(), title.clipId);
        }
    }
    return titles;
}

void runDvdauthor(const fs::path& work, const DvdFormat& format, size_t titleCount,
                  const std::vector<DiscMenu>& menus, size_t firstMenu,
                  StatusReporter& reporter) {
    std::vector<std::string> files;
    for (size_t i = 0; i < titleCount; ++i)
        files.push_back(titleFileName(i));
    writeTextFile((work / "dvdauthor.xml").string(), dvdauthorXml(format, files, menus, firstMenu),
                  "dvdauthor");
    reporter.setSubject("dvdauthor");
    ChildProcess child(
        {"dvdauthor", "-o", (work / "dvd").string(), "-x", (work / "dvdauthor.xml").string()},
        work.string());
    // An abort leaves through the reporter; the child's destructor ends it and waits.
    while (!child.wait(kChildPollMs))
        reporter.working();
    if (child.exitCode() != 0)
        throw DvdError("dvdauthor failed with exit status " + std::to_string(child.exitCode()),
                       "dvdauthor", child.errorOutput());
}

/// Moves dvdauthor's VIDEO_TS files to the top of the temporary folder; on failure the ones
/// already moved are deleted again.
void moveVideoTsFiles(const fs::path& videoTs, const fs::path& tempFolder) {
    std::vector<fs::path> moved;
    try {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(videoTs))
            if (e.is_regular_file() && isVideoTsName(e.path().filename().string()))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        if (names.empty())
            throw DvdError("dvdauthor wrote no VIDEO_TS file", "dvdauthor");
        for (const std::string& name : names) {
            fs::rename(videoTs / name, tempFolder / name);
            moved.push_back(tempFolder / name);
        }
    } catch (...) {
        for (const fs::path& p : moved) {
            std::error_code ignored;  // the failure that got us here is the one to report
            fs::remove(p, ignored);
        }
        throw;
    }
}

/// Engine notes that do not stop the encoding (a button left out), on the error output.
void logNote(const std::string& line) { std::fprintf(stderr, "quorvane: %s\n", line.c_str()); }

}  // namespace

void encodeDvd(const EncodeRequest& request) {
    const Authoring authoring = readAuthoring(request.authoring);
    if (authoring.titles.empty())
        throw DvdError("the authoring text plays no title", "moviedisc");
    std::vector<ReadTitle> titles = readTitles(authoring);

    TitleSettings settings;
    settings.format = authoring.format;
    settings.baseUri = request.baseUri;
    settings.themeBaseUri = request.themesPath;
    settings.infiles = std::make_shared<InfileRegistry>();
    std::shared_ptr<const InfileRegistry> sounds = std::make_shared<InfileRegistry>();
    if (request.context) {
        settings.infiles = contextOf(request.context)->videoInfiles();
        sounds = contextOf(request.context)->audioInfiles();
    }
    // Every menu is read before the first picture is encoded, so a faulty one costs no time.
    std::vector<PreparedMenu> menus;
    size_t firstMenu = 0;
    for (const Menu& menu : authoring.menus) {
        if (menu.id == authoring.defaultMenu)
            firstMenu = menus.size();
        menus.push_back(prepareMenu(menu, *settings.infiles, *sounds));
    }
    double seconds = 0;
    OverallProgress overall;
    for (const ReadTitle& t : titles) {
        seconds += t.description.video.duration;
        overall.totalPictures += titlePictureCount(settings.format, t.description.video.duration);
    }
    for (const PreparedMenu& m : menus) {
        seconds += m.background.video.duration;
        overall.totalPictures += titlePictureCount(settings.format, m.background.video.duration);
    }
    settings.videoRate = videoBitRate(request.availableBytes, seconds);

    StatusReporter reporter(request.callback, request.user);
    reporter.setSubject("moviedisc");
    WorkFolder work(request.tempPath);
    // Menus first: spumux adds their highlights while the titles encode. Declared after the
    // work folder, the menus end their spumux runs before the folder goes.
    std::vector<EncodedMenu> encodedMenus;
    for (size_t i = 0; i < menus.size(); ++i)
        encodedMenus.push_back(encodeMenu(std::move(menus[i]), int(i), int(menus.size()),
                                          settings, work.path().string(), reporter, overall,
                                          logNote));
    const int count = int(titles.size());
    for (int i = 0; i < count; ++i) {
        reporter.setSubject(titles[size_t(i)].clipId);
        encodeTitle(titles[size_t(i)].clipId, i, count, std::move(titles[size_t(i)].description),
                    settings, (work.path() / titleFileName(size_t(i))).string(), reporter, overall);
    }
    finishMenus(encodedMenus, reporter);
    std::vector<DiscMenu> discMenus;
    for (const EncodedMenu& m : encodedMenus)
        discMenus.push_back(m.disc);
    runDvdauthor(work.path(), settings.format, titles.size(), discMenus, firstMenu, reporter);
    reporter.progress(1.0);
    reporter.finished();
    try {
        moveVideoTsFiles(work.path() / "dvd" / "VIDEO_TS", request.tempPath);
    } catch (const fs::filesystem_error& e) {
        throw DvdError(std::string("cannot move the VIDEO_TS files: ") + e.what(), "dvdauthor");
    }
}

}  // namespace quorvane::dvd
