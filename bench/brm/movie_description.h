// brm/movie_description.h: the movie description of a benchmark's slideshow.
#pragma once

#include <string>

#include "moviedisc/infilexml/infile.h"

namespace lumi_bench {

/// A description `seconds` long whose video list holds `videoTracks` and whose sound is
/// silent.
inline peru::P<moviedisc::infilexml::CInfile>
describeMovie(const char* id, const std::string& seconds, const std::string& videoTracks) {
    peru::P<moviedisc::infilexml::CInfile> d =
        moviedisc::infilexml::CInfile::create(peru::String(id));
    d->setVideoXml(peru::String(("<infile><videotracklist duration=\"" + seconds + "\" id=\"v\">" +
                                 videoTracks + "</videotracklist></infile>")
                                    .c_str()));
    d->setAudioXml(peru::String(
        ("<infile><audiotracklist duration=\"" + seconds + "\" id=\"a\"/></infile>").c_str()));
    return d;
}

}  // namespace lumi_bench
