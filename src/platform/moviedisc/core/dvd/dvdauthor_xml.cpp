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

/// The commands of a key; empty when it does nothing.
std::string keyCommands(const ButtonCommand& c, const DiscMenu& menu,
                        const std::vector<DiscMenu>& menus) {
    switch (c.kind) {
    case ButtonCommand::Kind::Title:
        return "jump title " + std::to_string(c.title) + ";";
    case ButtonCommand::Kind::PlayAll:
        return "jump title 1;";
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

TiXmlElement menuPgc(const DiscMenu& m, size_t number, bool isFirst,
                     const std::vector<DiscMenu>& menus) {
    TiXmlElement pgc("pgc");
    if (isFirst)
        pgc.SetAttribute("entry", "title");
    pgc.SetAttribute("palette", m.paletteFile.c_str());
    if (const size_t focused = buttonNumber(m.buttons.areas, m.menu->defaultButton))
        pgc.InsertEndChild(textElement("pre", highlight(focused)));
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
    for (const ButtonArea& a : m.buttons.areas)
        addButton(a.button->id, keyCommands(a.button->enter, m, menus));
    for (const KeyAction& k : m.buttons.actions)
        addButton(k.name, keyCommands(k.command, m, menus));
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
