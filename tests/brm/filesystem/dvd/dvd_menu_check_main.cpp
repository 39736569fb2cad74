// dvd_menu_check: plays the menu of a DVD video folder in libdvdnav and checks it as a person
// meets it (support/dvd_menu_check.h). Usage: dvd_menu_check FOLDER. Prints what failed,
// what passed, the button the title was started from and each button's look; exits 0 when
// everything passed.
#include <cstdio>
#include <string>

#include "support/dvd_menu_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dvd_menu_check FOLDER\n");
        return 2;
    }
    const lumi_test::SDvdMenuCheck check = lumi_test::CDvdMenuCheck(argv[1]).run();
    for (const std::string& failure : check.failures)
        std::printf("failed: %s\n", failure.c_str());
    for (const std::string& kind : check.checked)
        std::printf("passed: %s\n", kind.c_str());
    if (check.titleButton)
        std::printf("button %d started the title; the menu opened on button %d\n",
                    check.titleButton, check.firstSelected);
    for (const lumi_test::SDvdButtonLook& look : check.looks)
        std::printf("button %d (%d,%d)-(%d,%d): luma %.1f unselected, %.1f selected, %.1f "
                    "activated; frame %d pixels, step %.0f\n",
                    look.button, look.x0, look.y0, look.x1, look.y1, look.unselected, look.selected,
                    look.activated, look.frameWidth, look.frameStep);
    return check.failures.empty() ? 0 : 1;
}
