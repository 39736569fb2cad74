// brm/filesystem/dvd/disc_fixture.h: small disc-menu documents for the DVD writers' and the
// DVD creator's tests, and their authoring XML.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "brm/discmenuxml/content.h"
#include "brm/discmenuxml/node_fixture.h"
#include "brm/filesystem/dvd/disc.h"
#include "brm/filesystem/dvd/video_file.h"
#include "moviedisc/infilexml/xml_text.h"

namespace lumi_test {

using brm::discmenuxml::CAction;
using brm::discmenuxml::CButton;
using brm::discmenuxml::CContent;
using brm::discmenuxml::CDisplaySettings;
using brm::discmenuxml::CPage;
using brm::discmenuxml::CState;

/// A PAL DVD of the given aspect and menu size, without infiles or pages.
inline peru::P<CContent> newDisc(int32_t aspect = CDisplaySettings::ASPECT_43, int32_t width = 720,
                                 int32_t height = 576) {
    peru::P<CContent> content = peru::newObject<CContent>();
    peru::P<CDisplaySettings> settings = content->getDisplaySettings();
    settings->setFormat(CDisplaySettings::FORMAT_DVD);
    settings->setAspect(aspect);
    settings->setDisplayFormat(CDisplaySettings::DISPLAY_PAL);
    settings->setWidth(width);
    settings->setHeight(height);
    return content;
}

/// Adds an infile of `type` with a small movie description.
inline void addInfile(CContent& content, const char* id,
                      int32_t type = brm::discmenuxml::CInfile::TYPE_MOVIE) {
    peru::P<brm::discmenuxml::CInfile> infile = peru::newObject<brm::discmenuxml::CInfile>();
    infile->setId(peru::String(id));
    infile->setType(type);
    infile->setMovieDescription(smallDescription(true));
    content.getInfiles()->addInfile(infile);
}

/// Adds a page over background "bg" with the hover movie `hover` (may be empty).
inline peru::P<CPage> addPage(CContent& content, const char* id, const char* hover = "hv") {
    peru::P<CPage> page = peru::newObject<CPage>();
    page->setId(peru::String(id));
    page->setFocusedId(peru::String("b0"));
    page->getBackground()->setInfileId(peru::String("bg"));
    page->getHover()->setInfileId(peru::String(hover));
    content.getMenu()->getPages()->addPage(page);
    return page;
}

inline peru::P<CButton> addButton(CPage& page, const char* id, double x, double y, double width,
                                  double height) {
    peru::P<CButton> button = peru::newObject<CButton>();
    button->setId(peru::String(id));
    button->setRect(x, y, width, height);
    page.addButton(button);
    return button;
}

inline peru::P<CState> addState(CButton& button, int32_t name, double x, double y, double width,
                                double height) {
    peru::P<CState> state = peru::newObject<CState>();
    state->setName(name);
    state->setRect(x, y, width, height);
    button.addState(state);
    return state;
}

inline peru::P<CAction> newAction(int32_t type, const char* target = "",
                                  const char* infileId = "") {
    peru::P<CAction> action = peru::newObject<CAction>();
    action->setType(type);
    action->setTarget(peru::String(target));
    action->setInfileId(peru::String(infileId));
    return action;
}

/// The "moviedisc" element the DVD writers make of `content`, as the DVD creator builds
/// them (movie infiles become video files).
inline void writeAuthoring(CContent& content, TiXmlElement& root) {
    peru::P<brm::filesystem::dvd::CDisc> disc = peru::newObject<brm::filesystem::dvd::CDisc>(
        content.getDisplaySettings(), content.getMenu());
    peru::P<brm::discmenuxml::CInfiles> infiles = content.getInfiles();
    for (int32_t i = 0; i < infiles->getInfileCount(); ++i) {
        peru::P<brm::discmenuxml::CInfile> infile = infiles->getInfile(i);
        if (infile->getType() == brm::discmenuxml::CInfile::TYPE_MOVIE)
            disc->addVideofile(peru::newObject<brm::filesystem::dvd::CVideoFile>(
                                   infile->getId(), infile->getMovieDescription())
                                   .get());
    }
    disc->writeXml(root);
}

/// The authoring XML of `content` as printed bytes.
inline std::string authoringXml(CContent& content) {
    TiXmlElement root("moviedisc");
    writeAuthoring(content, root);
    return bytesOf(moviedisc::infilexml::printXmlElement(root));
}

/// A change that makes a document no DVD can hold, and the text of the error it gives.
struct SDvdErrorCase {
    std::function<void(CContent&)> change;
    const char* text;
};

inline std::vector<SDvdErrorCase> dvdErrorCases() {
    return {
        {[](CContent& c) { c.getDisplaySettings()->setFormat(CDisplaySettings::FORMAT_BLURAY); },
         "unknown format for dvd disc creation"},
        {[](CContent& c) { c.getDisplaySettings()->setAspect(2); },
         "unknown aspect ratio for dvd disc creation"},
        {[](CContent& c) { c.getDisplaySettings()->setDisplayFormat(3); },
         "unknown display format for dvd disc creation"},
        {[](CContent& c) {
             peru::P<CPage> page = addPage(c, "mainpage");
             addButton(*page, "b0", 0, 0, 0.1, 0.1)->addUpAction(newAction(CAction::TYPE_BACK));
         },
         "invalid action for dvd menu"},
    };
}

}  // namespace lumi_test
