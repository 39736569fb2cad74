// med/project/project_settings.cpp: the settings entries and the rules by which a read
// project's texts become values.
#include "med/project/project_settings.h"

#include "med/effects/ken_burns.h"
#include "med/project/project_xml_writer.h"
#include "peru/wxutil/number_texts.h"

namespace med {
namespace {

// Turns the settings record into key and value texts for the project writer, and turns the texts
// of a read project back into a record. The writer leaves out entries that do not apply in the
// current state; the reader starts from a default record, so what was left out comes back as the
// record's default. Flags travel as "true" and "false", and reals pass through the wxutil
// converters both ways. A key must be spelled alike in both functions, since each holds its own
// literal.
wxString flagText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

wxString SProjectSettingTables::getSetting(const wxString& key) const {
    auto found = values.find(key);
    return found == values.end() ? wxString() : found->second;
}

wxArrayString SProjectSettingTables::getSettingList(const wxString& key) const {
    auto found = lists.find(key);
    return found == lists.end() ? wxArrayString() : found->second;
}

void writeProjectSettings(CXmlWriter& writer, const SProjectSettings& settings) {
    writer.addSetting("pictureduration", wxutil::doubleToString(settings.pictureDuration));
    writer.addSetting("transitionduration", wxutil::doubleToString(settings.transitionDuration));
    writer.addSetting("autolengthenabled", flagText(settings.autoLengthEnabled));
    // The proportion is stored only while automatic length is on. With it off, a changed
    // proportion is not kept and reads back as 0.5.
    if (settings.autoLengthEnabled)
        writer.addSetting("transitionproportion",
                          wxutil::doubleToString(settings.transitionProportion));
    if (settings.backgroundEnabled) {
        writer.addSetting("background.enabled", "true");
        writer.addSetting("background.castshadows", flagText(settings.backgroundCastShadows));
        writer.addSetting("background.automaticcolor",
                          flagText(settings.backgroundAutomaticColour));
        // An explicit colour is stored only when the automatic one is off, as upper-case HTML text
        // such as "#FF8000".
        if (!settings.backgroundAutomaticColour)
            writer.addSetting("background.color",
                              settings.backgroundColour.GetAsString(wxC2S_HTML_SYNTAX).Upper());
    }
    writer.addSetting("credits.music.musicallowedonstartcredits",
                      flagText(settings.musicOnStartCredits));
    writer.addSetting("credits.music.musicallowedonendcredits",
                      flagText(settings.musicOnEndCredits));
    writer.addSetting("globalfadeinout", flagText(settings.globalFadeInOut));
    writer.addSetting("kenburnseffect", flagText(settings.kenBurnsEffect));
    // The key has a double "n" here and in readProjectSettings; changing one side alone would lose
    // the stored type.
    writer.addSetting("kennburnseffecttype", kenBurnsTypeName(settings.kenBurnsEffectType));
    if (!settings.transition.empty())
        writer.addSetting("transition", settings.transition);
    else
        writer.addSettingList("randomplugins", settings.randomPlugins);
}

SProjectSettings readProjectSettings(const SProjectSettingTables& tables, int version) {
    SProjectSettings settings;
    settings.transition = tables.getSetting("transition");
    // A single transition wins: when one is named, a stored random list is not looked at.
    if (settings.transition.empty())
        settings.randomPlugins = tables.getSettingList("randomplugins");

    // Written with "." under every locale, so read that way too.
    settings.pictureDuration = wxutil::stringToDouble(tables.getSetting("pictureduration"), 0.0);
    // The fallback of 0.0 lets one test catch a missing, an unreadable and a stored zero duration.
    // The transition duration below has no such test, so its 2.5 is only the converter's fallback.
    if (settings.pictureDuration == 0.0)
        settings.pictureDuration = 5.0;
    settings.transitionDuration =
        wxutil::stringToDouble(tables.getSetting("transitionduration"), 2.5);
    settings.autoLengthEnabled = tables.getSetting("autolengthenabled") == "true";
    if (settings.autoLengthEnabled)
        settings.transitionProportion =
            wxutil::stringToDouble(tables.getSetting("transitionproportion"), 0.5);

    // The background entries came with version 2.
    if (version >= 2 && tables.getSetting("background.enabled") == "true") {
        settings.backgroundEnabled = true;
        settings.backgroundCastShadows = tables.getSetting("background.castshadows") == "true";
        settings.backgroundAutomaticColour =
            tables.getSetting("background.automaticcolor") == "true";
        // The colour is parsed only when the automatic one is off; otherwise the record's black
        // stays.
        if (!settings.backgroundAutomaticColour)
            settings.backgroundColour = wxColour(tables.getSetting("background.color"));
    }

    const wxString onStart = tables.getSetting("credits.music.musicallowedonstartcredits");
    const wxString onEnd = tables.getSetting("credits.music.musicallowedonendcredits");
    // An empty text means the key is absent, and that counts as true. Any other text than "true"
    // gives false.
    settings.musicOnStartCredits = onStart.empty() || onStart == "true";
    settings.musicOnEndCredits = onEnd.empty() || onEnd == "true";

    // These two flags are compared in lower case, so "True" is accepted, while the flags above
    // need the exact text "true".
    settings.globalFadeInOut = tables.getSetting("globalfadeinout").Lower() == "true";
    settings.kenBurnsEffect = tables.getSetting("kenburnseffect").Lower() == "true";
    const wxString type = tables.getSetting("kennburnseffecttype");
    // Without a stored type the record keeps its default of 0, and the name lookup is not asked
    // about an empty text.
    if (!type.empty())
        settings.kenBurnsEffectType = kenBurnsTypeFromName(type);
    return settings;
}

}  // namespace med
