// quorvane/dvd/dvdauthor_xml.cpp: the "dvdauthor" document.
#include "platform/moviedisc/core/dvd/dvdauthor_xml.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <tinyxml.h>

#include "platform/moviedisc/core/dvd/xml_text.h"

namespace quorvane::dvd {

namespace {

TiXmlElement videoElement(const DvdFormat& format, bool withSubPictures = false) {
    TiXmlElement video("video");
    video.SetAttribute("format", format.normName());
    video.SetAttribute("aspect", format.aspectName());
    // A wide menu keeps one sub-picture stream for every display mode.
    if (withSubPictures && format.wide)
        video.SetAttribute("widescreen", "nopanscan");
    return video;
}

TiXmlElement textElement(const char* name, const std::string& text) {
    TiXmlElement e(name);
    e.InsertEndChild(TiXmlText(text.c_str()));
    return e;
}

/// 1-based position of the area of button `id`, 0 when none.
size_t buttonNumber(const std::vector<ButtonArea>& areas, const std::string& id) {
    for (size_t i = 0; i < areas.size(); ++i)
        if (areas[i].button->id == id)
            return i + 1;
    return 0;
}

/// 1-based position of menu `id` (readMenus made sure there is one).
size_t menuNumber(const std::vector<DiscMenu>& menus, const std::string& id) {
    for (size_t i = 0; i < menus.size(); ++i)
        if (menus[i].menu->id == id)
            return i + 1;
    return 0;
}

std::string highlight(size_t button) { return "button = " + std::to_string(button * 1024) + ";"; }

// A title started from a menu leaves in one register the button that started it, times 1024
// as the highlight register takes it, plus the menu's number. The disc's first menu, which
// the end of the titles and the remote's MENU and TITLE MENU keys reach, passes it on to its
// menu, which selects that button and forgets the register. One register set per button
// keeps a full menu of buttons within the commands a program chain may hold.
constexpr const char* kReturnRegister = "g0";
constexpr const char* kReturnMenu = "g1";  // the return's menu number, worked out on entry
constexpr unsigned kMenuBits = 1023;

/// Where a title started from button `button` (1-based) of menu `menuNumber` comes back to.
std::string leaveReturn(size_t menuNumber, size_t button) {
    return std::string(kReturnRegister) + " = " + std::to_string(button * 1024 + menuNumber) + "; ";
}

/// The commands of a key of `menu`, whose number is `own`; `returnButton` is the button a
/// title started by them comes back to. Empty when the key does nothing.
std::string keyCommands(const ButtonCommand& c, const DiscMenu& menu,
                        const std::vector<DiscMenu>& menus, size_t own, size_t returnButton) {
    switch (c.kind) {
    case ButtonCommand::Kind::Title:
        return leaveReturn(own, returnButton) + "jump title " + std::to_string(c.title) + ";";
    case ButtonCommand::Kind::PlayAll:
        return leaveReturn(own, returnButton) + "jump title 1;";
    case ButtonCommand::Kind::Menu:
        return "jump menu " + std::to_string(menuNumber(menus, c.target)) + ";";
    case ButtonCommand::Kind::Select: {
        const size_t target = buttonNumber(menu.buttons.areas, c.target);
        return target ? highlight(target) : std::string();
    }
    case ButtonCommand::Kind::None:
        break;
    }
    return {};
}

/// The pre commands of menu `number` (1-based): the first menu passes a return meant for
/// another menu on; each selects its default button (`focused`, 0: none) or the button a
/// title left for it.
std::string entryCommands(const DiscMenu& m, size_t number, size_t focused, bool isFirst,
                          const std::vector<DiscMenu>& menus) {
    const std::string reg = kReturnRegister, menu = kReturnMenu;
    std::string commands = menu + " = " + reg + " & " + std::to_string(kMenuBits) + "; ";
    if (isFirst)
        for (size_t other = 1; other <= menus.size(); ++other)
            if (other != number)
                commands += "if (" + menu + " == " + std::to_string(other) + ") jump menu " +
                            std::to_string(other) + "; ";
    if (focused)
        commands += highlight(focused) + " ";
    if (!m.buttons.areas.empty())
        commands += "if (" + menu + " == " + std::to_string(number) + ") { " + reg + " -= " + menu +
                    "; button = " + reg + "; } ";
    return commands + reg + " = 0;";
}

TiXmlElement menuPgc(const DiscMenu& m, size_t number, bool isFirst,
                     const std::vector<DiscMenu>& menus) {
    TiXmlElement pgc("pgc");
    if (isFirst)
        pgc.SetAttribute("entry", "title");
    pgc.SetAttribute("palette", m.paletteFile.c_str());
    const size_t focused = buttonNumber(m.buttons.areas, m.menu->defaultButton);
    pgc.InsertEndChild(textElement("pre", entryCommands(m, number, focused, isFirst, menus)));
    TiXmlElement vob("vob");
    vob.SetAttribute("file", m.file.c_str());
    pgc.InsertEndChild(vob);
    auto addButton = [&pgc](const std::string& name, const std::string& commands) {
        if (commands.empty())
            return;
        TiXmlElement button = textElement("button", commands);
        button.SetAttribute("name", name.c_str());
        pgc.InsertEndChild(button);
    };
    for (size_t i = 0; i < m.buttons.areas.size(); ++i)
        addButton(m.buttons.areas[i].button->id,
                  keyCommands(m.buttons.areas[i].button->enter, m, menus, number, i + 1));
    // A key action cannot tell whose arrow key ran it: its title comes back to the menu's
    // default button.
    const size_t keyReturn = focused ? focused : 1;
    for (const KeyAction& k : m.buttons.actions)
        addButton(k.name, keyCommands(k.command, m, menus, number, keyReturn));
    pgc.InsertEndChild(textElement("post", "jump menu " + std::to_string(number) + ";"));
    return pgc;
}

/// The title set's root menu, which a remote's MENU key calls during a title: it holds no
/// picture of its own and goes to the disc's first menu.
TiXmlElement titleSetMenus(const DvdFormat& format, const std::string& firstMenuNumber) {
    TiXmlElement menus("menus");
    menus.InsertEndChild(videoElement(format));
    TiXmlElement root("pgc");
    root.SetAttribute("entry", "root");
    root.InsertEndChild(textElement("pre", "jump vmgm menu " + firstMenuNumber + ";"));
    menus.InsertEndChild(root);
    return menus;
}

}  // namespace

std::string dvdauthorXml(const DvdFormat& format, const std::vector<std::string>& titleFiles,
                         const std::vector<DiscMenu>& menus, size_t firstMenu) {
    const std::string firstMenuNumber = std::to_string(firstMenu + 1);
    TiXmlElement root("dvdauthor");
    TiXmlElement vmgm("vmgm");
    if (!menus.empty())
        vmgm.InsertEndChild(textElement("fpc", "jump vmgm menu " + firstMenuNumber + ";"));
    else if (!titleFiles.empty())
        vmgm.InsertEndChild(textElement("fpc", "jump title 1;"));
    TiXmlElement vmgmMenus("menus");
    vmgmMenus.InsertEndChild(videoElement(format, !menus.empty()));
    for (size_t i = 0; i < menus.size(); ++i)
        vmgmMenus.InsertEndChild(menuPgc(menus[i], i + 1, i == firstMenu, menus));
    vmgm.InsertEndChild(vmgmMenus);
    root.InsertEndChild(vmgm);

    TiXmlElement titleset("titleset");
    if (!menus.empty())
        titleset.InsertEndChild(titleSetMenus(format, firstMenuNumber));
    TiXmlElement titles("titles");
    titles.InsertEndChild(videoElement(format));
    TiXmlElement audio("audio");
    audio.SetAttribute("format", "ac3");
    audio.SetAttribute("samplerate", "48khz");
    titles.InsertEndChild(audio);
    for (size_t i = 0; i < titleFiles.size(); ++i) {
        TiXmlElement pgc("pgc");
        TiXmlElement vob("vob");
        vob.SetAttribute("file", titleFiles[i].c_str());
        pgc.InsertEndChild(vob);
        if (i + 1 < titleFiles.size())
            pgc.InsertEndChild(textElement("post", "jump title " + std::to_string(i + 2) + ";"));
        else if (!menus.empty())
            pgc.InsertEndChild(textElement("post", "call vmgm menu " + firstMenuNumber + ";"));
        titles.InsertEndChild(pgc);
    }
    titleset.InsertEndChild(titles);
    root.InsertEndChild(titleset);

    return documentText(root);
}

std::string paletteText(const Menu& menu) {
    std::array<uint32_t, 16> entries{};
    std::copy(menu.palette.begin(), menu.palette.end(), entries.begin());
    std::copy(menu.actionPalette.begin(), menu.actionPalette.end(),
              entries.begin() + menu.palette.size());
    std::string text;
    for (const uint32_t entry : entries) {
        char line[8];
        std::snprintf(line, sizeof line, "%06x\n", entry);
        text += line;
    }
    return text;
}

}  // namespace quorvane::dvd
