// quorvane/dvd/button_area.cpp: clipping and neighbours of menu buttons.
#include "platform/moviedisc/core/dvd/button_area.h"

#include <algorithm>
#include <set>

namespace quorvane::dvd {

std::vector<ButtonArea> buttonAreas(const Menu& menu, const DvdFormat& format,
                                    const std::function<void(const std::string&)>& log) {
    std::vector<ButtonArea> areas;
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
        if (!ids.insert(b.id).second) {
            log("menu \"" + menu.id + "\": a second button \"" + b.id + "\" is left out");
            continue;
        }
        areas.push_back(a);
    }
    auto neighbour = [&](const std::string& target, const std::string& self) {
        return !target.empty() && ids.count(target) ? target : self;
    };
    for (ButtonArea& a : areas) {
        const MenuButton& b = *a.button;
        a.up = neighbour(b.up, b.id);
        a.down = neighbour(b.down, b.id);
        a.left = neighbour(b.left, b.id);
        a.right = neighbour(b.right, b.id);
    }
    return areas;
}

}  // namespace quorvane::dvd
