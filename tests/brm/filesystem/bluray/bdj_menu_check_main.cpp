// bdj_menu_check: runs the menu of a BDMV folder in libbluray's Java runtime and checks it as
// a person meets it (support/bdj_menu_check.h). Usage: bdj_menu_check FOLDER [KIND...], each
// KIND ("page", "back", "play", "return", "playall") a check that must have passed; or
// bdj_menu_check FOLDER stops, for a disc without a menu that plays its titles in order and
// stops. Prints what failed (and the menu's two times); exits 0 when everything passed.
#include <cstdio>
#include <string>
#include <vector>

#include "support/bdj_menu_check.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: bdj_menu_check FOLDER [page|back|play|return|playall ...|stops]\n");
        return 2;
    }
    if (argc == 3 && std::string(argv[2]) == "stops") {
        const std::vector<std::string> failures =
            lumi_test::checkPlainDisc(argv[1], std::chrono::milliseconds(30000));
        for (const std::string& failure : failures)
            std::printf("failed: %s\n", failure.c_str());
        if (failures.empty())
            std::printf("passed: stops\n");
        return failures.empty() ? 0 : 1;
    }
    const lumi_test::SMenuCheck check =
        lumi_test::CMenuCheck(argv[1], std::chrono::milliseconds(30000)).run();
    std::vector<std::string> failures = check.failures;
    for (int i = 2; i < argc; ++i) {
        bool found = false;
        for (const std::string& kind : check.checked)
            found = found || kind == argv[i];
        if (!found)
            failures.push_back(std::string("no working \"") + argv[i] + "\" button was found");
    }
    for (const std::string& failure : failures)
        std::printf("failed: %s\n", failure.c_str());
    for (const std::string& kind : check.checked)
        std::printf("passed: %s\n", kind.c_str());
    std::printf("first menu: %.0f ms\n", check.firstMenuMs);
    std::printf("focus frame: %d pixels\n", check.focusFrame);
    for (double ms : check.keyMs)
        std::printf("key answered: %.0f ms\n", ms);
    return failures.empty() ? 0 : 1;
}
