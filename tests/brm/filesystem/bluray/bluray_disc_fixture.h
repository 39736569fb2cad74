// brm/filesystem/bluray/bluray_disc_fixture.h: infiles, display settings and movie
// descriptions for the stream encoder's tests.
#pragma once

#include <cstdio>
#include <string>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"
#include "moviedisc/infilexml/infile.h"

namespace lumi_test {

using brm::discmenuxml::CDisplaySettings;
using brm::discmenuxml::CInfile;
using brm::discmenuxml::CInfiles;

// Builds the inputs that the encoder's tests feed in. `secondsText` turns a length into text,
// `movieDescription` writes that one text into both the video and the sound list, and `addInfile`
// attaches such a description to a new infile in the caller's collection. `blurayDisplay` stands
// apart and gives the matching 16:9 display settings.
inline std::string secondsText(double seconds) {
    char text[32];
    // "%g" keeps six significant digits and drops trailing zeros: 181.0 becomes "181" and 12.5
    // stays "12.5".
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

/// A description of `seconds` whose video list holds `videoTracks` and whose sound list is
/// silent.
inline peru::P<moviedisc::infilexml::CInfile>
movieDescription(double seconds, const std::string& videoTracks = "") {
    peru::P<moviedisc::infilexml::CInfile> description =
        moviedisc::infilexml::CInfile::create(peru::String("d"));
    const std::string length = secondsText(seconds);
    // `videoTracks` is pasted in as it is, so it has to be well-formed XML already. Left empty, it
    // gives a list that has a duration but no track.
    description->setVideoXml(
        peru::String(("<infile><videotracklist duration=\"" + length + "\" id=\"v\">" +
                      videoTracks + "</videotracklist></infile>")
                         .c_str()));
    description->setAudioXml(peru::String(
        ("<infile><audiotracklist duration=\"" + length + "\" id=\"a\"/></infile>").c_str()));
    return description;
}

/// A Blu-ray display of the given norm (`CDisplaySettings::DISPLAY_PAL` or `DISPLAY_NTSC`).
inline peru::P<CDisplaySettings> blurayDisplay(int32_t norm, int32_t width = 1920,
                                               int32_t height = 1080) {
    peru::P<CDisplaySettings> display = peru::newObject<CDisplaySettings>();
    display->setFormat(CDisplaySettings::FORMAT_BLURAY);
    display->setAspect(CDisplaySettings::ASPECT_169);
    display->setDisplayFormat(norm);
    display->setWidth(width);
    display->setHeight(height);
    return display;
}

// Appends the infile to the end of `infiles` and returns the same object, so that a test can go on
// changing it, for instance by adding chapters.
inline peru::P<CInfile> addInfile(CInfiles& infiles, const std::string& id, int32_t type,
                                  int32_t subtype, int32_t width, int32_t height,
                                  peru::P<moviedisc::infilexml::CInfile> description,
                                  bool normalize = false) {
    peru::P<CInfile> infile = peru::newObject<CInfile>();
    infile->setId(peru::String::fromUTF8(id.data(), int(id.size())));
    infile->setType(type);
    infile->setSubtype(subtype);
    infile->setWidth(width);
    infile->setHeight(height);
    infile->setMovieDescription(description);
    infile->setNormalizeAudio(normalize);
    infiles.addInfile(infile);
    return infile;
}

}  // namespace lumi_test
