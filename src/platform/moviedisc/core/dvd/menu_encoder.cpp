// quorvane/dvd/menu_encoder.cpp: the steps of one menu, and spumux's run.
#include "platform/moviedisc/core/dvd/menu_encoder.h"

#include <algorithm>
#include <cstdio>

#include "platform/moviedisc/core/dvd/child_process.h"
#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/dvd/highlight_picture.h"
#include "platform/moviedisc/core/dvd/png_file.h"
#include "platform/moviedisc/core/dvd/spumux_xml.h"
#include "platform/moviedisc/core/dvd/status_reporter.h"
#include "platform/moviedisc/core/dvd/xml_text.h"
#include "platform/moviedisc/core/engine_error.h"

namespace quorvane::dvd {

namespace {

/// How often a running spumux lets the call-back stop it.
constexpr int kSpumuxPollMs = 100;

std::string menuFileName(int index, const char* suffix) {
    char name[48];
    std::snprintf(name, sizeof name, "menu_%02d%s", index, suffix);
    return name;
}

const std::string& registered(const InfileRegistry& registry, const std::string& id,
                              const Menu& menu, const char* what) {
    const auto found = registry.find(id);
    if (found == registry.end())
        throw DvdError("menu \"" + menu.id + "\": its " + what + " \"" + id +
                           "\" is not among the registered movie descriptions",
                       menu.id);
    return found->second;
}

/// `square` (square pixels, `squareWidth` wide) narrowed to the DVD's own pixels of `out`, as
/// the encoder narrows the background; each pixel is the nearest one, so that the hover's
/// colours stay exactly those the sub-picture palette maps.
void narrowToDvdPixels(const std::vector<uint8_t>& square, int squareWidth, RgbaPicture& out) {
    for (int x = 0; x < out.width; ++x) {
        const int from = std::min(squareWidth - 1, int((2 * int64_t(x) + 1) * squareWidth /
                                                       (2 * int64_t(out.width))));
        for (int y = 0; y < out.height; ++y)
            std::copy_n(&square[(size_t(y) * squareWidth + from) * 4], 4,
                        &out.rgba[(size_t(y) * out.width + x) * 4]);
    }
}

/// The hover description's first picture, drawn as the background is (square pixels at the
/// render width, then narrowed to the DVD's width), so that its pixels and letters meet the
/// menu picture's and the button areas.
RgbaPicture renderHighlight(const PreparedMenu& prepared, const TitleSettings& settings) {
    RgbaPicture picture;
    picture.width = settings.format.width;
    picture.height = settings.format.height;
    picture.rgba.resize(size_t(picture.width) * picture.height * 4);
    if (!prepared.hasHighlight)
        return picture;
    VideoSettings v;
    v.width = settings.format.renderWidth;
    v.height = picture.height;
    v.rateNum = settings.format.rateNum;
    v.rateDen = settings.format.rateDen;
    v.baseUri = settings.baseUri;
    v.themeBaseUri = settings.themeBaseUri;
    v.infiles = settings.infiles;
    std::vector<uint8_t> square(size_t(v.width) * v.height * 4);
    try {
        VideoRenderer(prepared.highlight, v).renderRgba(0, square.data());
    } catch (const EngineError& e) {
        throw DvdError("menu \"" + prepared.menu->id + "\": its highlight: " + e.what(),
                       prepared.menu->id);
    }
    narrowToDvdPixels(square, v.width, picture);
    return picture;
}

}  // namespace

PreparedMenu prepareMenu(const Menu& menu, const InfileRegistry& video,
                         const InfileRegistry& audio) {
    PreparedMenu p;
    p.menu = &menu;
    try {
        p.background = readDescription(registered(video, menu.backgroundId, menu, "background"));
        checkProductionLengths(p.background.video, "video track list", true);
        const auto sound = audio.find(menu.audioId.empty() ? menu.backgroundId : menu.audioId);
        if (sound != audio.end()) {
            p.background.audio = readDescription(sound->second).audio;
            checkProductionLengths(p.background.audio, "audio track list", true);
        }
        if (!menu.highlightId.empty()) {
            p.highlight = readDescription(registered(video, menu.highlightId, menu, "highlight"));
            p.hasHighlight = true;
        }
    } catch (const DvdError&) {
        throw;
    } catch (const EngineError& e) {
        throw DvdError("menu \"" + menu.id + "\": " + e.what(), menu.id);
    }
    TrackList& pictures = p.background.video;
    const double pictureSeconds = double(pictures.duration);
    p.stillFrom = pictureSeconds;
    if (pictureSeconds < kShortestMenuSeconds) {
        // The last picture of the short background, or its first of an empty one.
        p.stillFrom = std::max(0.0, pictureSeconds - 1.0 / 25);
        pictures.duration = kShortestMenuSeconds;
    }
    return p;
}

EncodedMenu::EncodedMenu() = default;
EncodedMenu::EncodedMenu(EncodedMenu&&) noexcept = default;
EncodedMenu::~EncodedMenu() = default;

EncodedMenu encodeMenu(PreparedMenu prepared, int index, int count, const TitleSettings& settings,
                    const std::string& workFolder, StatusReporter& reporter,
                    OverallProgress& overall,
                    const std::function<void(const std::string&)>& log) {
    const Menu& menu = *prepared.menu;
    reporter.setSubject(menu.id);
    const std::string folder = workFolder + "/";
    EncodedMenu encoded;
    DiscMenu& disc = encoded.disc;
    disc.menu = &menu;
    disc.buttons = buttonLayout(menu, settings.format, log);
    disc.file = menuFileName(index, "_sp.mpg");
    disc.paletteFile = menuFileName(index, ".rgb");

    // The highlight first: a hover description that cannot be drawn fails before the
    // background's long encoding.
    const RgbaPicture hover = renderHighlight(prepared, settings);
    const SubPictureFiles pictures{menuFileName(index, "_hl.png"), menuFileName(index, "_act.png")};
    writePngFile(folder + pictures.highlight,
                 highlightPicture(hover, menu, menu.palette, disc.buttons.areas), menu.id);
    writePngFile(folder + pictures.select,
                 highlightPicture(hover, menu, menu.actionPalette, disc.buttons.areas), menu.id);
    const std::string control = folder + menuFileName(index, "_spumux.xml");
    writeTextFile(control, spumuxXml(settings.format, pictures, disc.buttons), menu.id);
    writeTextFile(folder + disc.paletteFile, paletteText(menu), menu.id);

    const std::string background = folder + menuFileName(index, ".mpg");
    const double stillFrom = prepared.stillFrom;
    encodeTitle(menu.id, index, count, std::move(prepared.background), settings, background,
                reporter, overall, stillFrom);
    encoded.spumux = std::make_unique<ChildProcess>(
        std::vector<std::string>{"spumux", "-m", "dvd", "-s", "0", control}, workFolder,
        background, folder + disc.file);
    return encoded;
}

void finishMenus(std::vector<EncodedMenu>& menus, StatusReporter& reporter) {
    reporter.setSubject("spumux");
    for (EncodedMenu& m : menus) {
        // An abort leaves through the reporter; the children's destructors end them and wait.
        while (m.spumux && !m.spumux->wait(kSpumuxPollMs))
            reporter.working();
        if (m.spumux && m.spumux->exitCode() != 0)
            throw DvdError("spumux failed with exit status " +
                               std::to_string(m.spumux->exitCode()) + " for menu \"" +
                               m.disc.menu->id + "\"",
                           "spumux", m.spumux->errorOutput());
    }
}

}  // namespace quorvane::dvd
