// quorvane/dvd/menu_authoring.cpp: reading the "menus" element.
#include "platform/moviedisc/core/dvd/menu_authoring.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <tinyxml.h>

#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/dvd/xml_text.h"

namespace quorvane::dvd {

namespace {

// Reads one "menu" element. read() stores the id first, since the helpers report errors through
// fail(), which names the menu by it. What depends on other menus, such as duplicate ids and jump
// targets, is left to readMenus, which makes a new reader for each menu.
class MenuReader {
public:
    explicit MenuReader(int titleCount) : m_titleCount(titleCount) {}

    Menu read(const TiXmlElement& e) {
        Menu menu;
        menu.id = m_id = attributeText(&e, "id");
        readPalette(e.FirstChildElement("palette"), menu);
        readContrast(e.FirstChildElement("color-schemes"), menu);
        const TiXmlElement* background = e.FirstChildElement("background");
        menu.backgroundId = attributeText(background ? background->FirstChildElement("video") : nullptr,
                                   "infile-id");
        // Also covers a missing "background" element, whose id comes out empty: the lines below
        // use the pointer without testing it.
        if (menu.backgroundId.empty())
            fail("has no background movie");
        menu.audioId = attributeText(background->FirstChildElement("audio"), "infile-id");
        // The highlight layer is optional. Without it highlightId stays empty and no index map is
        // asked for; with it a full map is required.
        if (const TiXmlElement* sub = background->FirstChildElement("subpicture")) {
            menu.highlightId = attributeText(sub, "infile-id");
            readIndexMap(sub->FirstChildElement("rgb-index-map"), menu);
        }
        const TiXmlElement* buttons = e.FirstChildElement("buttons");
        menu.defaultButton = attributeText(buttons, "default");
        for (const TiXmlElement* b = buttons ? buttons->FirstChildElement("button") : nullptr; b;
             b = b->NextSiblingElement("button"))
            menu.buttons.push_back(readButton(*b));
        return menu;
    }

    // Never returns, so the helpers use their values after a failed check without a branch of
    // their own. Public because readMenus reports a duplicate id through it.
    [[noreturn]] void fail(const std::string& what) const {
        throw DvdError("menu \"" + m_id + "\" " + what, m_id);
    }

private:
    int number(const TiXmlElement* e, const char* name, const char* where) const {
        const std::string text = attributeText(e, name);
        int value = 0;
        // The whole text must be the number: "12px" stops early and fails, as do a leading blank
        // or a plus sign. "-5" passes, so callers that need a range check it themselves.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            fail(std::string("has a ") + where + " \"" + name + "\" that is not a number (\"" +
                 text + "\")");
        return value;
    }

    /// "#RRGGBB" or "#AARRGGBB".
    uint32_t color(const TiXmlElement* e) const {
        const std::string text = attributeText(e, "rgb");
        uint32_t value = 0;
        const char* first = text.data() + 1;
        const char* last = text.data() + text.size();
        // Counts the "#": seven characters for six digits, nine for eight. The parse runs only
        // when length and "#" fit, and the check after it also refuses a text such as "#12345g",
        // where parsing ends early.
        const bool sized = text.size() == 7 || text.size() == 9;
        const auto [end, error] = sized && text[0] == '#' ? std::from_chars(first, last, value, 16)
                                                          : std::from_chars_result{first, {}};
        if (!sized || text[0] != '#' || error != std::errc() || end != last)
            fail("has a colour that is not \"#RRGGBB\" or \"#AARRGGBB\" (\"" + text + "\")");
        // Six digits leave the alpha byte 0: "#102030" gives 0x00102030, which in an index map
        // subPictureIndex counts as see-through when it looks for the nearest entry.
        return value;
    }

    /// Four entries for a selected button, then four for one being activated; a palette
    /// of four or fewer lights both alike.
    void readPalette(const TiXmlElement* palette, Menu& menu) const {
        // Entries the palette lacks stay 0, black. A ninth entry and later ones are not read.
        std::array<uint32_t, 8> entries{};
        size_t count = 0;
        for (const TiXmlElement* e = palette ? palette->FirstChildElement("entry") : nullptr;
             e && count < entries.size(); e = e->NextSiblingElement("entry"))
            entries[count++] = color(e) & 0xffffff;
        // Where the second set starts. With eight entries it is 4, so actionPalette[0] is
        // entries[4]; with four it is 0 and both sets are equal. With six, the last two action
        // colours are black.
        const size_t action = count > menu.palette.size() ? menu.palette.size() : 0;
        for (size_t i = 0; i < menu.palette.size(); ++i) {
            menu.palette[i] = entries[i];
            menu.actionPalette[i] = entries[action + i];
        }
    }

    /// The highlight scheme: every scheme the writer makes is the same, so the first holds.
    void readContrast(const TiXmlElement* schemes, Menu& menu) const {
        // Without a scheme every contrast stays 0, and highlightPicture then draws nothing.
        const TiXmlElement* scheme = schemes ? schemes->FirstChildElement("color-scheme") : nullptr;
        for (const TiXmlElement* e = scheme ? scheme->FirstChildElement("entry") : nullptr; e;
             e = e->NextSiblingElement("entry")) {
            const int index = number(e, "index", "contrast entry");
            // An index outside 0..3 is passed over without reading its alpha. An alpha of 20
            // becomes 15, and if an index comes twice the later entry holds.
            if (index >= 0 && index < int(menu.contrast.size()))
                menu.contrast[size_t(index)] =
                    std::clamp(number(e, "alpha", "contrast entry"), 0, 15);
        }
    }

    void readIndexMap(const TiXmlElement* map, Menu& menu) const {
        size_t count = 0;
        for (const TiXmlElement* e = map ? map->FirstChildElement("entry") : nullptr; e;
             e = e->NextSiblingElement("entry")) {
            // Entries after the fourth are counted but not parsed, so a malformed colour there
            // does not fail the menu.
            if (count < menu.indexMap.size())
                menu.indexMap[count] = color(e);
            ++count;
        }
        // A missing map counts as zero entries and ends here too.
        if (count < menu.indexMap.size())
            fail("has an \"rgb-index-map\" of " + std::to_string(count) +
                 " entries; its highlight needs four");
    }

    MenuButton readButton(const TiXmlElement& e) const {
        MenuButton b;
        b.id = attributeText(&e, "id");
        const TiXmlElement* rect = e.FirstChildElement("display-rect");
        if (!rect)
            fail("has button \"" + b.id + "\" without a \"display-rect\"");
        b.x = number(rect, "x", "display-rect");
        b.y = number(rect, "y", "display-rect");
        b.width = number(rect, "width", "display-rect");
        b.height = number(rect, "height", "display-rect");
        for (const TiXmlElement* a = e.FirstChildElement("action"); a;
             a = a->NextSiblingElement("action")) {
            const std::string key = attributeText(a, "key");
            // Keys the action elements don't name keep Kind::None. An action with another key name
            // is skipped without reading its command, and a key given twice takes its last action.
            ButtonCommand* slot = key == "enter"   ? &b.enter
                                  : key == "up"    ? &b.up
                                  : key == "down"  ? &b.down
                                  : key == "left"  ? &b.left
                                  : key == "right" ? &b.right
                                                   : nullptr;
            if (slot)
                *slot = readCommand(*a);
        }
        return b;
    }

    ButtonCommand readCommand(const TiXmlElement& action) const {
        ButtonCommand c;
        // A "select" wins over a "play" in the same action. Its button id is not checked here;
        // keyCommands writes no command when the menu has no area for that button.
        if (const TiXmlElement* select = action.FirstChildElement("select")) {
            c.kind = ButtonCommand::Kind::Select;
            c.target = attributeText(select, "button");
            return c;
        }
        const TiXmlElement* play = action.FirstChildElement("play");
        if (!play)
            return c;
        // "menu" comes before "index" when both are given. The target can't be checked yet, since
        // it may be a menu further down the document.
        if (play->Attribute("menu")) {
            c.kind = ButtonCommand::Kind::Menu;
            c.target = attributeText(play, "menu");
        } else if (play->Attribute("index")) {
            c.kind = ButtonCommand::Kind::Title;
            // The text counts from 0, titles from 1: on a disc of three titles index 2 is title 3,
            // while index 3 (title 4) and index -1 (title 0) fail.
            c.title = number(play, "index", "play action") + 1;
            if (c.title < 1 || c.title > m_titleCount)
                fail("plays title " + std::to_string(c.title) + " of a disc of " +
                     std::to_string(m_titleCount));
        } else {
            // A "play" with neither attribute; keyCommands starts it at title 1, and each title
            // then leads on to the next.
            c.kind = ButtonCommand::Kind::PlayAll;
        }
        return c;
    }

    int m_titleCount;
    std::string m_id;
};

}  // namespace

// Works in two passes: the first reads the menus and collects their ids, the second checks the
// jumps, so a menu may jump to one that follows it. The result keeps document order, and an
// element without menus gives an empty list.
std::vector<Menu> readMenus(const TiXmlElement& menus, int titleCount) {
    std::vector<Menu> result;
    std::set<std::string> ids;
    for (const TiXmlElement* e = menus.FirstChildElement("menu"); e;
         e = e->NextSiblingElement("menu")) {
        MenuReader reader(titleCount);
        result.push_back(reader.read(*e));
        // insert() reports false for an id already in the set. The test comes after read(), so the
        // reader knows the id it names in the error.
        if (!ids.insert(result.back().id).second)
            reader.fail("is there twice");
    }
    // Arrow keys are checked like "enter", because they too can hold a menu jump, and menuNumber
    // would give 0 for an unknown id.
    for (const Menu& menu : result)
        for (const MenuButton& b : menu.buttons)
            for (const ButtonCommand* c : {&b.enter, &b.up, &b.down, &b.left, &b.right})
                if (c->kind == ButtonCommand::Kind::Menu && !ids.count(c->target))
                    throw DvdError("menu \"" + menu.id + "\" jumps to menu \"" + c->target +
                                       "\", which the disc lacks",
                                   menu.id);
    return result;
}

}  // namespace quorvane::dvd
