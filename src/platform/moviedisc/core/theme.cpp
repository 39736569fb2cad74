// quorvane/theme.cpp: the order of a theme's movies in time, and its file's length.
#include "platform/moviedisc/core/theme.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include <tinyxml.h>

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/xml_guard.h"

namespace quorvane {

namespace {

/// Theme files are a few hundred bytes; anything far larger is not one.
constexpr long kMaxThemeFileBytes = 4 << 20;

struct ThemeFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// Reads the whole file in 16 KiB chunks. The size is tested after each append, so an oversized
// file is given up at most one chunk past the limit instead of being loaded in full.
std::string readThemeFile(const std::string& path) {
    std::unique_ptr<FILE, ThemeFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw EngineError("cannot open theme file \"" + path + "\": " + std::strerror(errno));
    std::string text;
    char buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        if (text.size() > size_t(kMaxThemeFileBytes))
            throw EngineError("theme file \"" + path + "\" is too large");
    }
    // A zero from fread means either end of file or an error; without this test a partly read file
    // would go on to the parser as if complete.
    if (std::ferror(file.get()))
        throw EngineError("cannot read theme file \"" + path + "\"");
    return text;
}

}  // namespace

// With 3 movies in 9 seconds each slot is 3 long and the first fade runs from 2.75 to 3.25. At t =
// 2.9 movie 0 is at 2.9, movie 1 is held at 0 and mix is 0.3; at t = 3.1 movie 0 is at 3.1, movie
// 1 at 0.1 and mix is 0.7.
ThemeMoment themeMomentAt(int movieCount, double length, double t) {
    ThemeMoment m;
    if (movieCount <= 0)
        return m;
    // Without a positive length there are no slots to divide by, so the first movie simply runs
    // on.
    if (length <= 0) {
        m.first = 0;
        m.firstTime = std::max(0.0, t);
        return m;
    }
    const double share = length / movieCount;
    // Capping the fade at one share keeps the fades at both ends of a slot from overlapping: each
    // takes at most half of it.
    const double fade = std::min(kThemeCrossfade, share), half = fade / 2;
    // The clamp keeps t = length, which would give movieCount, on the last movie, and a negative t
    // on the first.
    const int i = std::clamp(int(std::floor(t / share)), 0, movieCount - 1);
    const double slotStart = i * share, slotEnd = slotStart + share;
    // A movie that comes in shows its first picture until its slot begins.
    if (i > 0 && t < slotStart + half) {
        m.first = i - 1;
        // Counted from the previous slot's start, so the outgoing movie plays up to half a fade
        // beyond its share.
        m.firstTime = t - (slotStart - share);
        m.second = i;
        m.secondTime = std::max(0.0, t - slotStart);
        m.mix = (t - (slotStart - half)) / fade;
    } else if (i + 1 < movieCount && t >= slotEnd - half) {
        m.first = i;
        m.firstTime = t - slotStart;
        m.second = i + 1;
        m.secondTime = 0;
        m.mix = (t - (slotEnd - half)) / fade;
    } else {
        m.first = i;
        m.firstTime = std::max(0.0, t - slotStart);
    }
    m.mix = std::clamp(m.mix, 0.0, 1.0);
    return m;
}

double readThemeLength(const std::string& path) {
    const std::string text = readThemeFile(path);
    TiXmlDocument document;
    parseXmlChecked(document, text, ("theme file \"" + path + "\"").c_str());
    const TiXmlElement* root = document.RootElement();
    if (!root)
        throw EngineError("theme file \"" + path + "\" has no root element");
    double length = 0;
    // A missing or non-numeric attribute leaves length at 0.
    root->QueryDoubleAttribute("length", &length);
    return std::isfinite(length) ? std::max(0.0, length) : 0.0;
}

}  // namespace quorvane
