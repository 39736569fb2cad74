// quorvane/dvd/button_area.cpp: clipping, neighbours and key actions of menu buttons.
#include "platform/moviedisc/core/dvd/button_area.h"

#include <algorithm>
#include <set>

namespace quorvane::dvd {

namespace {

/// The key actions of one menu, made as the keys ask for them.
class KeyActions {
public:
    // Keeps references to the ids, the menu id and the log, which must outlive it, but copies the
    // button count; so it may be made only once the list of areas is final.
    KeyActions(const std::set<std::string>& ids, const std::string& menuId, size_t buttonCount,
               const std::function<void(const std::string&)>& log)
        : m_ids(ids), m_menuId(menuId), m_buttonCount(buttonCount), m_log(log) {}

    /// The name of the action that runs `command`; empty when the menu has no room left.
    std::string nameFor(const ButtonCommand& command) {
        // Looked up before the limit is tested, so a command already held is still found in a full
        // menu.
        for (const KeyAction& a : m_actions)
            if (a.command == command)
                return a.name;
        // With 34 buttons, two different commands fit; a third is logged at each key that asks for
        // it and gets no name.
        if (m_buttonCount + m_actions.size() >= kMaxMenuButtons) {
            m_log("menu \"" + m_menuId + "\": a key action is left out, the menu holds " +
                  std::to_string(kMaxMenuButtons) + " buttons and actions at most");
            return {};
        }
        std::string name = "key.action" + std::to_string(m_actions.size() + 1);
        // A button may itself be called "key.action1", so underscores are added until no button
        // has the name. The number keeps the actions apart from each other.
        while (m_ids.count(name))
            name += "_";
        m_actions.push_back({name, command});
        return name;
    }

    std::vector<KeyAction> take() { return std::move(m_actions); }

private:
    const std::set<std::string>& m_ids;
    const std::string& m_menuId;
    size_t m_buttonCount;
    const std::function<void(const std::string&)>& m_log;
    std::vector<KeyAction> m_actions;
};

}  // namespace

// Works in two passes: the first settles which buttons stay and collects their ids, the second
// resolves the arrow keys, so a key may lead to a button listed later.
ButtonLayout buttonLayout(const Menu& menu, const DvdFormat& format,
                          const std::function<void(const std::string&)>& log) {
    ButtonLayout layout;
    std::vector<ButtonArea>& areas = layout.areas;
    std::set<std::string> ids;
    for (const MenuButton& b : menu.buttons) {
        ButtonArea a;
        a.button = &b;
        // In 64 bits: a writer's rectangle may lie anywhere.
        const long long right = (long long)b.x + b.width, bottom = (long long)b.y + b.height;
        a.x0 = std::clamp(b.x, 0, format.width);
        a.x1 = int(std::clamp<long long>(right, 0, format.width));
        // Both edges on even lines, so that the highlight covers whole interlaced line pairs.
        a.y0 = std::clamp(b.y, 0, format.height) & ~1;
        a.y1 = int(std::clamp<long long>(bottom, 0, format.height) + 1) & ~1;
        if (a.x1 <= a.x0 || a.y1 <= a.y0 || b.width <= 0 || b.height <= 0) {
            log("menu \"" + menu.id + "\": button \"" + b.id +
                "\" has no pixel inside the picture and is left out");
            continue;
        }
        // Only a button that passed the area test takes its id, so one left out above does not
        // block a later button of the same id.
        if (!ids.insert(b.id).second) {
            log("menu \"" + menu.id + "\": a second button \"" + b.id + "\" is left out");
            continue;
        }
        areas.push_back(a);
    }
    KeyActions actions(ids, menu.id, areas.size(), log);
    auto neighbour = [&](const ButtonCommand& key, const std::string& self) -> std::string {
        switch (key.kind) {
        case ButtonCommand::Kind::Select:
            return ids.count(key.target) ? key.target : self;
        case ButtonCommand::Kind::None:
            return self;
        case ButtonCommand::Kind::Title:
        case ButtonCommand::Kind::PlayAll:
        case ButtonCommand::Kind::Menu:
            break;
        }
        const std::string action = actions.nameFor(key);
        return action.empty() ? self : action;
    };
    for (ButtonArea& a : areas) {
        const MenuButton& b = *a.button;
        a.up = neighbour(b.up, b.id);
        a.down = neighbour(b.down, b.id);
        a.left = neighbour(b.left, b.id);
        a.right = neighbour(b.right, b.id);
    }
    layout.actions = actions.take();
    return layout;
}

}  // namespace quorvane::dvd
