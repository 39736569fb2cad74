// brm/discmenuxml/node_fixture.h: printing disc-menu nodes to bytes, reading
// them from literal XML (beside the movie description's `bytesOf` and
// `readAs`), and a small movie description.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "brm/discmenuxml/content.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/xml_fixture.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/p.h"
#include "peru/uri.h"
#include "support/string_printer.h"

namespace lumi_test {

/// The node printed as an element named `name`.
inline std::string printed(const brm::discmenuxml::IDiscMenuNode& node, const char* name) {
    TiXmlElement element(name);
    node.writeXml(element);
    return bytesOf(moviedisc::infilexml::printXmlElement(element));
}

/// Reads the root element of `xml` into `node`.
inline void readInto(brm::discmenuxml::IDiscMenuNode& node, const std::string& xml) {
    TiXmlDocument document;
    moviedisc::infilexml::parseXmlText(document, peru::String::fromCodePage(xml.c_str(), -1));
    node.readXml(*document.RootElement());
}

/// A description with one picture track and, when asked, one audio track.
inline peru::P<moviedisc::infilexml::CInfile> smallDescription(bool withAudio) {
    using namespace moviedisc::infilexml;
    peru::P<CInfile> description = CInfile::create("movie0");
    peru::P<CPicture> picture = peru::newObject<CPicture>();
    peru::CURI uri(peru::String("file:///photos/a.jpg"));
    picture->setUri(&uri);
    peru::P<CTrack> track = CTrack::create(0, 0, 5);
    track->setItem(picture);
    description->getVideoTracklist()->addTrack(track);
    if (withAudio) {
        peru::P<CTrack> audio = CTrack::create(0, 0, 5);
        audio->setItem(CAudio::create(0, 5, "file:///music/a.mp3"));
        description->getAudioTracklist()->addTrack(audio);
    }
    return description;
}

}  // namespace lumi_test
