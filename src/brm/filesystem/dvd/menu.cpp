// brm/filesystem/dvd/menu.cpp: menu pages, palettes, contrast schemes and buttons of the
// authoring XML.
#include "brm/filesystem/dvd/menu.h"

#include <algorithm>
#include <array>

#include <tinyxml.h>

#include "brm/filesystem/dvd/authoring_xml.h"
#include "brm/filesystem/dvd/button_rect.h"
#include "brm/filesystem/error.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::filesystem::dvd {

namespace {

using brm::discmenuxml::CAction;
using brm::discmenuxml::CButton;
using brm::discmenuxml::CPage;
using moviedisc::infilexml::codePageBytes;
using moviedisc::infilexml::setCodePageAttribute;

using Colours = std::array<uint32_t, 4>;

/// The four colours of a page's sub-pictures: the palette's first three and transparent.
Colours subPictureColours(const brm::discmenuxml::CDVDPalette& palette) {
    // The fourth entry has zero alpha bits, so a page always has one see-through colour, whatever
    // its palette holds.
    return {palette.get(0), palette.get(1), palette.get(2), 0u};
}

/// The page's action colours; a page without them lights an activated button as a
/// selected one.
Colours actionColours(const CPage& page, const Colours& selected) {
    // Missing action colours are told by a transparent palette, not by a null pointer, so the page
    // must always supply a palette object.
    const brm::discmenuxml::CDVDPalette& action = *page.getActionPalette();
    return action.isTransparent() ? selected : subPictureColours(action);
}

/// A DVD contrast level (0 to 15) of a colour's alpha; the highest level written is 11.
int contrastLevel(uint32_t colour) { return std::min(int((colour >> 24) * 15 / 255), 11); }

// `text` formats each colour, which lets the same loop serve the menu palette (`rgbText`) and the
// sub-picture map (`argbText`). The attribute is called "rgb" in both cases.
void appendEntries(TiXmlElement& parent, const Colours& colours, std::string (*text)(uint32_t)) {
    for (uint32_t colour : colours)
        appendElement(parent, "entry").SetAttribute("rgb", text(colour).c_str());
}

// Each entry's index is the position of its colour in the four-colour group, so `alphas` must keep
// the order of `subPictureColours`.
void appendColourScheme(TiXmlElement& scheme, const std::array<int, 4>& alphas) {
    for (int index = 0; index < 4; ++index) {
        TiXmlElement& entry = appendElement(scheme, "entry");
        entry.SetAttribute("index", index);
        entry.SetAttribute("alpha", alphas[size_t(index)]);
    }
}

/// The remote-control keys in the order their actions are written.
struct SKeyName {
    CButton::EKey key;
    const char* name;
};
// Table order is also the order of the "action" elements within a button; keys without an action
// leave no gap.
constexpr SKeyName kActionKeys[] = {{CButton::KEY_UP, "up"},
                                    {CButton::KEY_DOWN, "down"},
                                    {CButton::KEY_LEFT, "left"},
                                    {CButton::KEY_RIGHT, "right"},
                                    {CButton::KEY_SELECT, "enter"}};

}  // namespace

// The clip map starts empty. Until `setClipMap` is called, every play action of a movie gets index
// 0.
CMenu::CMenu(peru::P<brm::discmenuxml::CMenu> menu,
             peru::P<brm::discmenuxml::CDisplaySettings> settings)
    : m_menu(std::move(menu)), m_settings(std::move(settings)) {}

CMenu::~CMenu() = default;

void CMenu::writeXml(TiXmlElement& menus) {
    menus.SetAttribute("default", "main");
    peru::P<brm::discmenuxml::CPages> pages = m_menu->getPages();
    for (int32_t i = 0; i < pages->getPageCount(); ++i)
        writePage(menus, *pages->getPage(i));
}

void CMenu::writePage(TiXmlElement& menus, const CPage& page) {
    TiXmlElement& menu = appendElement(menus, "menu");
    // The id goes through `pageName`, as do the targets of page actions in `writeAction`; both
    // must use the same mapping or the jumps between menus would not resolve.
    setCodePageAttribute(menu, "id", pageName(page.getId()));

    const Colours colours = subPictureColours(*page.getPalette());
    // After the four colours of a selected button, the four of one being activated.
    TiXmlElement& palette = appendElement(menu, "palette");
    appendEntries(palette, colours, &rgbText);
    // With a transparent action palette this repeats the first four entries, so the palette has
    // eight entries either way.
    appendEntries(palette, actionColours(page, colours), &rgbText);

    // Alpha is the top byte, scaled with integer division: 0x80 gives 128 * 15 / 255 = 7, while
    // 0xFF gives 15 and is cut to 11. The last level is a plain 0 because the fourth colour is
    // transparent.
    const std::array<int, 4> contrast = {contrastLevel(colours[0]), contrastLevel(colours[1]),
                                         contrastLevel(colours[2]), 0};
    TiXmlElement& schemes = appendElement(menu, "color-schemes");
    // The three schemes are identical, so a button gets the same contrast whichever of them it
    // names.
    for (int i = 0; i < 3; ++i)
        appendColourScheme(appendElement(schemes, "color-scheme"), contrast);

    // One infile supplies both the looping picture and the sound of the page, hence the same id in
    // "video" and "audio" below.
    const peru::String backgroundId = page.getBackground()->getInfileId();
    TiXmlElement& background = appendElement(menu, "background");
    background.SetAttribute("loop", "true");
    setCodePageAttribute(appendElement(background, "video"), "infile-id", backgroundId);
    const peru::String hoverId = page.getHover()->getInfileId();
    // An empty hover id means the page has no highlight picture, and the whole "subpicture"
    // element is left out. The hover object itself must still exist.
    if (!hoverId->isEmpty()) {
        TiXmlElement& subpicture = appendElement(background, "subpicture");
        setCodePageAttribute(subpicture, "infile-id", hoverId);
        const Colours highlight = {colours[0], colours[1], colours[2], 0u};
        appendEntries(appendElement(subpicture, "rgb-index-map"), highlight, &argbText);
        // Contrast 0 is fully transparent on a DVD, so the sub-picture stays hidden until a
        // button's own colour scheme makes its area visible.
        appendColourScheme(appendElement(subpicture, "color-scheme"), {0, 0, 0, 0});
    }
    setCodePageAttribute(appendElement(background, "audio"), "infile-id", backgroundId);

    TiXmlElement& buttons = appendElement(menu, "buttons");
    // This must equal the "id" that `writeButton` gives one of the buttons below; both are written
    // through the same code page conversion.
    setCodePageAttribute(buttons, "default", page.getFocusedId());
    for (int32_t i = 0; i < page.getButtonCount(); ++i)
        writeButton(buttons, *page.getButton(i));
}

void CMenu::writeButton(TiXmlElement& buttons, const CButton& button) {
    TiXmlElement& element = appendElement(buttons, "button");
    setCodePageAttribute(element, "id", button.getId());

    // The rectangle depends on the display settings as well as the button, so the menu needs the
    // settings of the same disc.
    const SButtonRect rect = dvdButtonRect(button, *m_settings);
    TiXmlElement& displayRect = appendElement(element, "display-rect");
    displayRect.SetAttribute("x", rect.x);
    displayRect.SetAttribute("y", rect.y);
    displayRect.SetAttribute("width", rect.width);
    displayRect.SetAttribute("height", rect.height);
    appendElement(element, "color-scheme").SetAttribute("index", 1);

    for (const SKeyName& key : kActionKeys) {
        // This check keeps `getAction` from being asked for an action that is not there. Just the
        // first action of a key is written; further ones are ignored.
        if (button.getActionCount(key.key) == 0)
            continue;
        TiXmlElement& action = appendElement(element, "action");
        action.SetAttribute("key", key.name);
        writeAction(action, *button.getAction(key.key, 0));
    }
}

void CMenu::writeAction(TiXmlElement& action, const CAction& source) {
    switch (source.getType()) {
    case CAction::TYPE_PLAY: {
        TiXmlElement& play = appendElement(action, "play");
        play.SetAttribute("playlist", "main");
        // An id that is not in the map falls back to index 0 instead of failing.
        auto clip = m_clipMap.find(codePageBytes(source.getInfileId()));
        play.SetAttribute("index", clip == m_clipMap.end() ? 0 : clip->second);
        break;
    }
    case CAction::TYPE_SELECT:
        setCodePageAttribute(appendElement(action, "select"), "button", source.getTarget());
        break;
    case CAction::TYPE_PAGE:
        setCodePageAttribute(appendElement(action, "play"), "menu", pageName(source.getTarget()));
        break;
    case CAction::TYPE_PLAYALL:
        // No "index" is set here, which is what tells playing the whole list from playing one
        // movie.
        appendElement(action, "play").SetAttribute("playlist", "main");
        break;
    default:
        // By now the "action" element and everything before it are already in the tree, so a
        // caller that catches this holds a half-written document.
        throw CError(peru::String("invalid action for dvd menu"));
    }
}

}  // namespace brm::filesystem::dvd
