// brm/filesystem/dvd/display_settings.cpp: the "display-system" element.
#include "brm/filesystem/dvd/display_settings.h"

#include <tinyxml.h>

#include "brm/filesystem/error.h"

namespace brm::filesystem::dvd {

namespace {

using Settings = brm::discmenuxml::CDisplaySettings;

// Turns three numeric settings into the words of the authoring XML, one lookup function for each,
// and raises `CError` for a value that has no word. `writeXml` runs the lookups when it is called
// and not at construction, so it writes the settings as they are at that moment.
const char* formatName(int32_t format) {
    switch (format) {
    case Settings::FORMAT_DVD:
        return "dvd";
    case Settings::FORMAT_MINIDVD:
        return "minidvd";
    default:
        throw CError(peru::String("unknown format for dvd disc creation"));
    }
}

// Stricter than `dvdButtonRect`, which handles any aspect other than 16:9 like 4:3: here a third
// value ends the disc creation.
const char* aspectName(int32_t aspect) {
    switch (aspect) {
    case Settings::ASPECT_169:
        return "16:9";
    case Settings::ASPECT_43:
        return "4:3";
    default:
        throw CError(peru::String("unknown aspect ratio for dvd disc creation"));
    }
}

// The norm comes from the display format, a setting separate from the disc format that
// `formatName` reads. Like the other two, it returns a string literal, so the caller has nothing
// to free.
const char* normName(int32_t displayFormat) {
    switch (displayFormat) {
    case Settings::DISPLAY_PAL:
        return "pal";
    case Settings::DISPLAY_NTSC:
        return "ntsc";
    default:
        throw CError(peru::String("unknown display format for dvd disc creation"));
    }
}

}  // namespace

// Holds the settings object that `CDisc` also hands to its menu, so both work from the same
// values.
CDisplaySettings::CDisplaySettings(peru::P<brm::discmenuxml::CDisplaySettings> settings)
    : m_settings(std::move(settings)) {}

CDisplaySettings::~CDisplaySettings() = default;

// The attributes are set one after another, so an unknown aspect raises with "format" already in
// place. The half-filled element does no harm in `CDiscCreator::create`, where the error discards
// the whole tree.
void CDisplaySettings::writeXml(TiXmlElement& displaySystem) {
    displaySystem.SetAttribute("format", formatName(m_settings->getFormat()));
    displaySystem.SetAttribute("aspect-ratio", aspectName(m_settings->getAspect()));
    displaySystem.SetAttribute("norm", normName(m_settings->getDisplayFormat()));
}

}  // namespace brm::filesystem::dvd
