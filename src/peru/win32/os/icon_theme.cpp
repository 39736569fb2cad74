/*
 * Searches the file system afresh on each call; no result is kept between calls. findThemeIcon
 * tries one name completely before the next, and passes each theme folder to findInTheme, which
 * gets the ordered size folders from sizeFolders and probes them through findInSizeFolder. An
 * empty string means "not here" at each level, so the first non-empty path ends the whole search.
 * A folder that is missing or can't be read counts as one without icons, since the iterators and
 * file tests report through error codes.
 */
#include "peru/win32/os/icon_theme.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "peru/win32/os/data_folders.h"

namespace peru::win32::os {

namespace {

namespace fs = std::filesystem;

constexpr const char* kThemes[] = {"Adwaita", "hicolor"};

// "16x16" -> 16; 0 for any other name ("scalable", "16x16@2", "symbolic").
int sizeOfFolder(const std::string& name) {
    int width = 0, height = 0;
    char rest = 0;
    // The trailing %c only converts when text follows the second number: "16x16@2" gives 3
    // conversions and is refused, "16x16" gives exactly 2.
    if (std::sscanf(name.c_str(), "%dx%d%c", &width, &height, &rest) != 2 || width != height)
        return 0;
    // "0x0" and negative sizes scan well but become 0, which sizeFolders skips.
    return width > 0 ? width : 0;
}

// The theme's size folders, best for `size` first.
std::vector<std::pair<int, fs::path>> sizeFolders(const fs::path& theme, int size) {
    std::vector<std::pair<int, fs::path>> folders;
    std::error_code error;
    for (fs::directory_iterator it(theme, error), end; !error && it != end; it.increment(error))
        if (int folderSize = sizeOfFolder(it->path().filename().string()))
            folders.emplace_back(folderSize, it->path());
    // For size 24 and folders 16, 22, 32 and 48 the order is 32, 48, 22, 16; the negated size puts
    // the largest of the smaller ones first.
    auto rank = [size](int folderSize) {
        // exact, then larger ones from the smallest, then smaller from the largest
        return folderSize == size  ? std::pair(0, 0)
               : folderSize > size ? std::pair(1, folderSize)
                                   : std::pair(2, -folderSize);
    };
    std::sort(folders.begin(), folders.end(),
              [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    return folders;
}

std::string findInSizeFolder(const fs::path& folder, const std::string& file) {
    std::error_code error;
    std::vector<fs::path> contexts;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        contexts.push_back(it->path());
    // Directory order is unspecified; sorting makes the choice repeatable when two contexts hold
    // the same file name.
    std::sort(contexts.begin(), contexts.end());
    for (const fs::path& context : contexts) {
        fs::path candidate = context / file;
        if (fs::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}

// The theme's icon `name`: a PNG of exactly `size` first, then a scalable
// SVG (drawn at any size), then a PNG of the nearest other size.
std::string findInTheme(const fs::path& theme, const std::string& name, int size) {
    const std::vector<std::pair<int, fs::path>> folders = sizeFolders(theme, size);
    // The iterator outlives the first loop: exact sizes sort to the front, so the last loop
    // resumes at the other sizes without probing any folder twice.
    auto sized = folders.begin();
    for (; sized != folders.end() && sized->first == size; ++sized) {
        std::string found = findInSizeFolder(sized->second, name + ".png");
        if (!found.empty())
            return found;
    }
    std::string scalable = findInSizeFolder(theme / "scalable", name + ".svg");
    if (!scalable.empty())
        return scalable;
    for (; sized != folders.end(); ++sized) {
        std::string found = findInSizeFolder(sized->second, name + ".png");
        if (!found.empty())
            return found;
    }
    return {};
}

}  // namespace

std::string findThemeIcon(const std::vector<std::string>& names, int size) {
    const std::vector<std::string> folders = dataFolders();
    std::error_code error;
    for (const std::string& name : names) {
        // The name becomes part of a path, so one such as "../x" must not lead out of the icon
        // folders.
        if (name.empty() || name.find('/') != std::string::npos || name[0] == '.')
            continue;
        const std::string file = name + ".png";
        for (const char* theme : kThemes)
            for (const std::string& data : folders) {
                std::string found = findInTheme(fs::path(data) / "icons" / theme, name, size);
                if (!found.empty())
                    return found;
            }
        // Loose files belong to no theme, so `size` plays no part here.
        for (const std::string& data : folders) {
            fs::path loose = fs::path(data) / "icons" / file;
            if (fs::is_regular_file(loose, error))
                return loose.string();
        }
        fs::path pixmap = fs::path("/usr/share/pixmaps") / file;
        if (fs::is_regular_file(pixmap, error))
            return pixmap.string();
    }
    return {};
}

}  // namespace peru::win32::os
