// med/shell/registry_settings.cpp: the value table of the settings, read in its
// order and written in its order.
#include "med/shell/registry_settings.h"

#include <algorithm>
#include <set>
#include <vector>

#include <wx/colour.h>
#include <wx/filefn.h>
#include <wx/gdicmn.h>

#include "med/core/string_lists.h"
#include "peru/exception.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

const char* const kPortalPrefix = "med.portaldata.";

/// Reads typed values of one key; a value is used only when present and of
/// the expected type, else the field keeps its value.
class CSettingsReader {
public:
    explicit CSettingsReader(CRegistryKey& key) : m_key(key) {}

    void number(const char* name, long& value) { m_key.queryValue(name, value); }
    void number(const char* name, int& value) {
        long read;
        if (m_key.queryValue(name, read))
            value = static_cast<int>(read);
    }
    void flag(const char* name, bool& value) {
        long read;
        if (m_key.queryValue(name, read))
            value = read != 0;
    }
    void seconds(const char* name, double& value, double divisor) {
        long read;
        if (m_key.queryValue(name, read))
            value = static_cast<double>(read) / divisor;
    }
    void text(const char* name, wxString& value) { m_key.queryValue(name, value); }
    /// The folder check: home first; a stored path that is no existing
    /// folder gives home again; absent gives `whenAbsent`.
    void folder(const char* name, wxFileName& value, const wxFileName& home,
                const wxFileName& whenAbsent) {
        value = home;
        wxString path;
        if (!m_key.queryValue(name, path)) {
            value = whenAbsent;
            return;
        }
        wxFileName stored = wxFileName::DirName(path);
        if (stored.IsOk() && !path.empty() && wxDirExists(stored.GetFullPath()))
            value = stored;
    }
    /// Both values or neither.
    bool pair(const char* first, const char* second, long& a, long& b) {
        long x, y;
        if (!m_key.queryValue(first, x) || !m_key.queryValue(second, y))
            return false;
        a = x;
        b = y;
        return true;
    }

private:
    CRegistryKey& m_key;
};

void readPortalData(CRegistryKey& key, SAppSettings& settings, ICredentialStore& store) {
    settings.portalData.clear();
    store.readAll(settings.portalData);
    std::set<wxString> portals;
    for (const wxString& name : key.getValueNames()) {
        if (name.StartsWith(kPortalPrefix))
            portals.insert(name.Mid(wxStrlen(kPortalPrefix)).BeforeFirst('.'));
    }
    bool migrated = false;
    for (const wxString& portal : portals) {
        wxString prefix = kPortalPrefix + portal;
        wxString user, password;
        if (!key.queryValue(prefix + ".username", user) ||
            !key.queryValue(prefix + ".password", password))
            continue;
        if (!settings.portalData.count(portal))
            settings.portalData[portal] = {user, password};
        // Plain log-ins of older versions move into the protected store;
        // they stay where they are only when that store cannot keep them.
        const auto& entry = settings.portalData[portal];
        if (entry.first.empty() || entry.second.empty() ||
            store.store(portal, entry.first, entry.second)) {
            key.deleteValue(prefix + ".username");
            key.deleteValue(prefix + ".password");
            migrated = true;
        }
    }
    if (migrated)
        key.commit();
}

void logSettingsFailure(const char* what, const peru::CException& error) {
    peru::logError("med", peru::String(what) + wxutil::fromWxString(
                                                   wxutil::toWxString(error.getText())));
}

}  // namespace

wxString colourToSettingText(const wxColour& colour) {
    // Colour names come from the toolkit's colour database, which exists
    // once the toolkit runs.
    return colour.GetAsString(wxTheColourDatabase ? wxC2S_NAME | wxC2S_CSS_SYNTAX
                                                  : wxC2S_CSS_SYNTAX);
}

wxColour colourFromSettingText(const wxString& text) {
    wxColour colour;
    bool byName = !text.StartsWith("rgb") && !text.StartsWith("#");
    if (text.empty() || (byName && !wxTheColourDatabase) || !colour.Set(text))
        return wxColour(255, 255, 255);
    return colour;
}

void readLanguageFromMachine(CRegistryKey& machineKey, ISettingsHost& host) {
    try {
        wxString code;
        if (machineKey.exists() && !machineKey.isEmpty() &&
            machineKey.queryValue("defaultLangID", code))
            host.setLanguage(code);
    } catch (const peru::CException& error) {
        logSettingsFailure("the machine settings cannot be read: ", error);
    }
}

void readRegistrySettings(CRegistryKey& userKey, CRegistryKey& machineKey, SAppSettings& settings,
                          SAppSettingsExtras& extras, ISettingsHost& host) {
    settings.globalPictureDuration = 30;
    settings.globalFadeInOutDuration = 1;
    settings.displaySafeZone = false;
    settings.trackListBoxLineWrap = true;
    settings.applicationFileDialog = true;
    try {
        userKey.reload();
        if (!userKey.exists() || userKey.isEmpty())
            return;
    } catch (const peru::CException& error) {
        logSettingsFailure("the settings cannot be read, defaults are used: ", error);
        return;
    }
    CSettingsReader read(userKey);
    read.seconds("med.globalpictureduration", settings.globalPictureDuration, 1);
    read.seconds("med.globalelementduration", settings.globalElementDuration, 1);
    read.seconds("med.globalfadeinoutduration", settings.globalFadeInOutDuration, 1);
    read.flag("med.displaysafezone", settings.displaySafeZone);
    read.flag("med.tracklistboxlinewrap", settings.trackListBoxLineWrap);
    read.flag("med.applicationfiledialog", settings.applicationFileDialog);
    read.flag("med.autoreplacemissingpictures", extras.autoReplaceMissingPictures);
    read.flag("med.lastfadeinout", settings.lastFadeInOut);
    read.flag("med.lastkenburns", settings.lastKenBurns);
    wxString plugins;
    if (userKey.queryValue("med.lastrandomplugins", plugins))
        settings.lastRandomPlugins = splitStringList(plugins);
    read.seconds("med.singlepictureduration", settings.singlePictureDuration, 100);
    read.seconds("med.singletransitionduration", settings.singleTransitionDuration, 100);
    read.number("med.lastsashposition", settings.lastSashPosition);
    read.text("med.recordingaudioindevice", settings.recordingAudioInDevice);
    read.flag("med.hardwaresupport", settings.hardwareSupport);
    long aspect;
    if (userKey.queryValue("med.aspectratio", aspect))
        extras.aspectRatio = aspect == 1 ? 1 : 2;
    long slider;
    if (userKey.queryValue("med.lastqualitysliderposition", slider))
        settings.lastQualitySliderPosition = static_cast<int>(std::clamp(slider, 0L, 100L));
    wxFileName home = host.getHomeFolder();
    read.folder("med.lastencodedfilesavedir", settings.lastEncodedFileSaveDir, home, home);
    extras.lastDefaultEditorImagePath.Clear();
    wxString editorImage;
    if (userKey.queryValue("med.lastdefaulteditorimagepath", editorImage))
        extras.lastDefaultEditorImagePath = wxFileName(editorImage);
    read.folder("med.lastloadprojectpath", settings.lastLoadProjectPath, home, home);
    const wxFileName documents = settings.lastSaveProjectPath.IsOk() ? settings.lastSaveProjectPath
                                                                     : home;
    read.folder("med.lastsaveprojectpath", settings.lastSaveProjectPath, documents, documents);
    read.folder("med.lastloadmusicpath", settings.lastLoadMusicPath, home,
                host.getUserMusicFolder());
    read.folder("med.lastaddfilepath", settings.lastAddFilePath, home,
                host.getUserPicturesFolder());
    wxString language;
    if (userKey.queryValue("med.language", language) && !language.empty())
        host.setLanguage(language);
    else
        readLanguageFromMachine(machineKey, host);
    read.text("med.lastdisctitle", settings.lastDiscTitle);
    read.flag("med.lastaddmenustate", settings.lastAddMenuState);
    long x, y;
    if (read.pair("med.lastwindowsize.x", "med.lastwindowsize.y", x, y))
        settings.lastWindowSize = wxSize(static_cast<int>(x), static_cast<int>(y));
    if (read.pair("med.lastwindowposition.x", "med.lastwindowposition.y", x, y))
        settings.lastWindowPosition = wxPoint(static_cast<int>(x), static_cast<int>(y));
    read.flag("med.windowmaximized", settings.windowMaximized);
    read.number("med.lastdriveindex", settings.lastDriveIndex);
    read.text("med.lastselectedprofile", settings.lastSelectedProfile);
    read.text("med.lastselectedformat", settings.lastSelectedFormat);
    read.number("med.autosaveinterval", settings.autosaveInterval);
    read.seconds("med.lastaverageuploadspeed", settings.lastAverageUploadSpeed, 100);
    try {
        readPortalData(userKey, settings, host.getCredentialStore());
    } catch (const peru::CException& error) {
        logSettingsFailure("the old portal log-ins cannot be moved: ", error);
    }
    extras.customColours.clear();
    for (int i = 0; i < SAppSettingsExtras::kCustomColourCount; ++i) {
        wxString text;
        userKey.queryValue(wxString::Format("med.customcolor%d", i), text);
        extras.customColours.push_back(colourFromSettingText(text));
    }
}

void writeRegistrySettings(CRegistryKey& userKey, const SAppSettings& settings,
                           const SAppSettingsExtras& extras, ISettingsHost& host) {
    auto number = [&](const char* name, double value) {
        userKey.setValue(name, static_cast<long>(value));
    };
    auto hundredths = [&](const char* name, double value) {
        userKey.setValue(name, static_cast<long>(value * 100));
    };
    number("med.globalpictureduration", settings.globalPictureDuration);
    number("med.globalelementduration", settings.globalElementDuration);
    number("med.globalfadeinoutduration", settings.globalFadeInOutDuration);
    number("med.displaysafezone", settings.displaySafeZone);
    number("med.tracklistboxlinewrap", settings.trackListBoxLineWrap);
    number("med.applicationfiledialog", settings.applicationFileDialog);
    number("med.autoreplacemissingpictures", extras.autoReplaceMissingPictures);
    userKey.setValue("med.lastencodedfilesavedir", settings.lastEncodedFileSaveDir.GetFullPath());
    userKey.setValue("med.language", settings.language);
    number("med.aspectratio", extras.aspectRatio);
    number("med.lastqualitysliderposition", settings.lastQualitySliderPosition);
    number("med.lastwindowsize.x", settings.lastWindowSize.x);
    number("med.lastwindowsize.y", settings.lastWindowSize.y);
    number("med.lastwindowposition.x", settings.lastWindowPosition.x);
    number("med.lastwindowposition.y", settings.lastWindowPosition.y);
    number("med.windowmaximized", settings.windowMaximized);
    number("med.lastdriveindex", settings.lastDriveIndex);
    userKey.setValue("med.lastselectedprofile", settings.lastSelectedProfile);
    userKey.setValue("med.lastselectedformat", settings.lastSelectedFormat);
    number("med.autosaveinterval", settings.autosaveInterval);
    userKey.setValue("med.lastloadprojectpath", settings.lastLoadProjectPath.GetFullPath());
    userKey.setValue("med.lastsaveprojectpath", settings.lastSaveProjectPath.GetFullPath());
    userKey.setValue("med.lastloadmusicpath", settings.lastLoadMusicPath.GetFullPath());
    userKey.setValue("med.lastaddfilepath", settings.lastAddFilePath.GetFullPath());
    userKey.setValue("med.lastdisctitle", settings.lastDiscTitle);
    number("med.lastaddmenustate", settings.lastAddMenuState);
    number("med.hardwaresupport", settings.hardwareSupport);
    number("med.lastfadeinout", settings.lastFadeInOut);
    number("med.lastkenburns", settings.lastKenBurns);
    number("med.lastsashposition", settings.lastSashPosition);
    userKey.setValue("med.recordingaudioindevice", settings.recordingAudioInDevice);
    hundredths("med.lastaverageuploadspeed", settings.lastAverageUploadSpeed);
    hundredths("med.singlepictureduration", settings.singlePictureDuration);
    hundredths("med.singletransitionduration", settings.singleTransitionDuration);
    userKey.setValue("med.lastrandomplugins", joinStringList(settings.lastRandomPlugins));
    for (int i = 0; i < SAppSettingsExtras::kCustomColourCount; ++i) {
        wxColour colour = i < static_cast<int>(extras.customColours.size())
                              ? extras.customColours[i]
                              : wxColour(255, 255, 255);
        userKey.setValue(wxString::Format("med.customcolor%d", i), colourToSettingText(colour));
    }
    try {
        userKey.commit();
    } catch (const peru::CException& error) {
        logSettingsFailure("the settings were not saved: ", error);
    }
    for (const auto& [portal, login] : settings.portalData) {
        if (!login.first.empty() && !login.second.empty())
            host.getCredentialStore().store(portal, login.first, login.second);
    }
}

}  // namespace med
