// brm/filesystem/bluray/menu.cpp: index and movie objects, with or without the menu title.
#include "brm/filesystem/bluray/menu.h"

#include <string>
#include <vector>

#include <tinyxml.h>

#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/page.h"
#include "brm/discmenuxml/state.h"
#include "brm/filesystem/bluray/disc.h"
#include "brm/filesystem/bluray/navigation_files.h"
#include "brm/filesystem/bluray/output_files.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/i_videofile.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"

namespace brm::filesystem::bluray {

namespace {

using brm::discmenuxml::CAction;
using brm::discmenuxml::CButton;
using brm::discmenuxml::CPage;
using brm::discmenuxml::CState;

// Turns a menu document and the disc's movie list into the files a player navigates by. `write`
// branches on whether the document has pages: with pages, the ids are checked first, then the
// index, the movie objects and last the pictures and the XML are written; without pages, an index
// and a plain chain of movies suffice. `setIdMap` has to come before `write` for a menu with
// pages, because the check and the rewriting both look ids up in `m_ids`. The rewriting changes
// the document's own nodes, and the XML is printed from those changed nodes.
constexpr const char* kMenuBdjo = "00000";
constexpr size_t kMaxImageSuffix = 8;

bool isAsciiAlnum(uint32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// ".png" for ".../menu/back.png": the extension of the last path component, when it is one to
/// eight ASCII letters or digits; otherwise none, so that the image name stays a plain name.
peru::String imageSuffixOf(const peru::String& path) {
    const int length = path->getLength();
    int dot = -1;
    // Searching from the end and stopping at the first separator keeps a dot in a folder name out
    // of the result: "menu.v2/back" has no suffix.
    for (int i = length - 1; i >= 0; --i) {
        const uint32_t c = path->getChar(i);
        if (c == '/' || c == '\\')
            break;
        if (c == '.') {
            dot = i;
            break;
        }
    }
    // "back." has nothing after its dot and gets no suffix; "back.jpeg" passes with four
    // characters, while nine or more are refused.
    if (dot < 0 || length - dot - 1 < 1 || size_t(length - dot - 1) > kMaxImageSuffix)
        return peru::String("");
    for (int i = dot + 1; i < length; ++i)
        if (!isAsciiAlnum(path->getChar(i)))
            return peru::String("");
    return path.substring(dot);
}

/// The picture file of a state: the menu pages give the "file" URI text of the picture, a
/// hand-written menu may give its plain path.
peru::P<peru::IURI> pictureUriOf(const peru::String& source) {
    if (source.startsWith("file:"))
        return peru::makeURI(source);
    return peru::pathToURIViaSystem(source);
}

/// Every "play" action of the button's five key lists.
template <class F> void forEachPlayAction(const CButton& button, F&& visit) {
    for (int key = 0; key < CButton::KEY_COUNT; ++key)
        for (int32_t i = 0; i < button.getActionCount(CButton::EKey(key)); ++i) {
            peru::P<CAction> action = button.getAction(CButton::EKey(key), i);
            if (action->getType() == CAction::TYPE_PLAY)
                visit(*action);
        }
}

// Hands out the page itself, not a copy, so a visitor's changes stay in the document.
template <class F> void forEachPage(const brm::discmenuxml::CMenu& menu, F&& visit) {
    peru::P<brm::discmenuxml::CPages> pages = menu.getPages();
    for (int32_t p = 0; p < pages->getPageCount(); ++p)
        visit(*pages->getPage(p));
}

/// The playlist number of a movie: its clip name read as a decimal number.
uint32_t playlistOf(IVideofile& movie) {
    // Leading zeros carry no weight: "00012" gives 12. The name must consist of digits, as no
    // character is checked; an empty name gives 0.
    const peru::String name = movie.getName();
    uint32_t number = 0;
    for (int i = 0; i < name->getLength(); ++i)
        number = number * 10 + (name->getChar(i) - '0');
    return number;
}

// Keeps the disc's order, which is also the playing order. The plain chain needs the backgrounds
// too, because its index is sized by the count of all video files and the two must agree.
std::vector<uint32_t> playlistsOf(IBlurayDisc& disc, bool withBackgrounds) {
    std::vector<uint32_t> playlists;
    for (int32_t i = 0; i < disc.getVideofileCount(); ++i) {
        peru::P<IVideofile> movie = disc.getVideofile(i);
        if (withBackgrounds || !movie->isBackground())
            playlists.push_back(playlistOf(*movie));
    }
    return playlists;
}

}  // namespace

CMenu::CMenu(IBlurayDisc* disc, peru::P<brm::discmenuxml::CMenu> menuNode,
             peru::P<brm::discmenuxml::CDisplaySettings> displaySettings,
             peru::IArray* createdFiles)
    : m_disc(disc), m_menuNode(std::move(menuNode)), m_displaySettings(std::move(displaySettings)),
      m_createdFiles(createdFiles) {}

CMenu::~CMenu() = default;

bool CMenu::hasPages() const {
    return m_menuNode && m_menuNode->getPages() && m_menuNode->getPages()->getPageCount() > 0;
}

void CMenu::write(const peru::IURI* outputFolder) {
    if (hasPages()) {
        // `writeMenuXml` would raise the same error, but only after the index and movie objects
        // were on the disk and some nodes already renamed.
        checkMenuIds();
        writeIndex(outputFolder);
        writeMovieObjects(outputFolder);
        writeMenuXml(outputFolder);
    } else {
        writeIndexNoMenu(outputFolder);
        writeMovieObjectsNoMenu(outputFolder);
    }
}

peru::String CMenu::clipOf(const peru::String& infileId) const {
    const auto found = m_ids.find(infileId);
    if (found == m_ids.end())
        throw CError(peru::String("could not map infileid to video uri"),
                     peru::String("map error"));
    return found->second;
}

// The clip names are thrown away here; the lookups are made for the error they raise. This walk
// must visit the same backgrounds and play actions as `writeMenuXml`, or an id it misses would
// fail halfway through the output.
void CMenu::checkMenuIds() const {
    forEachPage(*m_menuNode, [this](const CPage& page) {
        clipOf(page.getBackground()->getInfileId());
        for (int32_t b = 0; b < page.getButtonCount(); ++b)
            forEachPlayAction(*page.getButton(b),
                              [this](const CAction& action) { clipOf(action.getInfileId()); });
    });
}

void CMenu::writeMenuXml(const peru::IURI* outputFolder) {
    // The nodes are changed before anything is printed, so that the XML holds clip names and
    // copied picture names in place of ids and source paths.
    forEachPage(*m_menuNode, [this, outputFolder](CPage& page) {
        page.getBackground()->setInfileId(clipOf(page.getBackground()->getInfileId()));
        for (int32_t b = 0; b < page.getButtonCount(); ++b) {
            peru::P<CButton> button = page.getButton(b);
            writeMenuImage(*button, CState::NAME_NORMAL, outputFolder);
            writeMenuImage(*button, CState::NAME_HOVER, outputFolder);
            forEachPlayAction(*button, [this](CAction& action) {
                action.setInfileId(clipOf(action.getInfileId()));
            });
        }
    });

    TiXmlElement menu("menu");
    TiXmlElement displaySettings("display-settings");
    // Without settings the element is still inserted, only empty. It has to be filled before
    // `InsertEndChild`, which stores a copy: later changes to the local element would not reach
    // the menu.
    if (m_displaySettings)
        m_displaySettings->writeXml(displaySettings);
    menu.InsertEndChild(displaySettings);
    m_menuNode->writeXml(menu);
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    menu.Accept(&printer);
    // The size is the length of the text without its closing zero byte, so the zero does not end
    // up in the file.
    const int32_t size = int32_t(printer.Size());
    writeOutputFile(printer.CStr(), size, outputFolder, "BDMV/JAR/res/menu.xml",
                    m_createdFiles.get());
    writeOutputFile(printer.CStr(), size, outputFolder, "BDMV/BACKUP/JAR/res/menu.xml",
                    m_createdFiles.get());
}

void CMenu::writeMenuImage(CButton& button, int32_t stateName, const peru::IURI* outputFolder) {
    peru::P<CState> state = button.findState(stateName);
    // Returning before the counter is touched means that a button without this state leaves no gap
    // in the picture numbers.
    if (!state)
        return;
    // The counter runs on over all buttons and pages, so two pictures both called "back.png"
    // cannot overwrite each other: as first and second picture they become "1.png" and "2.png". A
    // picture used by two states is copied once for each.
    const peru::String name =
        peru::String(std::to_string(m_imageCounter++).c_str()) + imageSuffixOf(state->getSource());
    peru::P<peru::IURI> source = pictureUriOf(state->getSource());
    copyIntoOutput(source.get(), outputFolder, "BDMV/JAR/res/img/" + name, m_createdFiles.get());
    copyIntoOutput(source.get(), outputFolder, "BDMV/BACKUP/JAR/res/img/" + name,
                   m_createdFiles.get());
    // Comes last because the suffix and both copies need the original source.
    state->setSource(name);
}

void CMenu::writeIndex(const peru::IURI* outputFolder) {
    writeStructureFile(*buildMenuIndex(kMenuBdjo), outputFolder, "index.bdmv",
                       m_createdFiles.get());
}

void CMenu::writeMovieObjects(const peru::IURI* outputFolder) {
    writeStructureFile(*buildMenuMovieObjects(playlistsOf(*m_disc, false)), outputFolder,
                       "MovieObject.bdmv", m_createdFiles.get());
}

void CMenu::writeIndexNoMenu(const peru::IURI* outputFolder) {
    // The count includes menu backgrounds, matching the list passed to `buildPlainMovieObjects`;
    // first play is found by this number.
    writeStructureFile(*buildPlainIndex(uint16_t(m_disc->getVideofileCount())), outputFolder,
                       "index.bdmv", m_createdFiles.get());
}

void CMenu::writeMovieObjectsNoMenu(const peru::IURI* outputFolder) {
    writeStructureFile(*buildPlainMovieObjects(playlistsOf(*m_disc, true)), outputFolder,
                       "MovieObject.bdmv", m_createdFiles.get());
}

}  // namespace brm::filesystem::bluray
