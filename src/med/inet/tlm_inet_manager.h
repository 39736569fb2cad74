// med/inet/tlm_inet_manager.h: the editor's one binding to the
// internet-services library: product data, links, the library's menus,
// in-app messages, news channels and problem reports, on the base library's
// strings.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "med/inet/zunet_entry_points.h"
#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "med_inet_export.h"

namespace tlm_manager2 {

/// Made once by the application at start-up (`peru::newObject`), which
/// initialises the library; destroying it releases the library. Texts the
/// library answers as null read as empty. GUI thread only; raises nothing of
/// its own.
class MED_INET_EXPORT CTlmInetManager : public peru::CObject {
public:
    /// Receives the library's request to close the application.
    class MED_INET_EXPORT IListener : public virtual peru::IBase {
    public:
        virtual void onCloseApplication() = 0;
    };

    /// Opens an http or https address in the user's browser; false when
    /// none could be started.
    using TLauncher = std::function<bool(const std::string& uri)>;

    /// `window` is the parent of the library's own dialogs (may be null).
    CTlmInetManager(void* window, const peru::String& productName, const peru::String& productId,
                    const peru::String& version, const peru::String& edition,
                    const peru::String& registryKey, const peru::String& language,
                    const peru::String& baseFolder, bool configureRegistry,
                    const SZunetEntryPoints& zunet = linkedZunet());
    ~CTlmInetManager() override;

    peru::String makeLinkTargetUrl(const peru::String& key, const peru::String& extra);
    /// The address of link `number` in the browser; refused (false, one
    /// line in the editor's log) unless its scheme is https.
    bool openLink(int32_t number, const peru::String& extra = peru::String(u""));
    /// Whether link `number` has an address `openLink` would open (an https address;
    /// the product file's empty link template gives none).
    bool hasLink(int32_t number);

    int32_t getMenuItemCount(int32_t menu);
    int32_t getMenuItemId(int32_t menu, int32_t index);
    peru::String getMenuItemText(int32_t menu, int32_t index);
    /// The item's PNG as the library names it.
    peru::String getMenuItemImage(int32_t menu, int32_t index);
    peru::String getMenuItemTextById(int32_t id);
    /// False when the library answers 1 or 7.
    virtual bool processMenuItem(int32_t id);

    int32_t getChannelCount();
    peru::String getChannelId(int32_t index);
    peru::String getChannelName(const peru::String& id);
    peru::String getChannelDescription(const peru::String& id);
    peru::String getChannelHint(const peru::String& id);
    bool isChannelEnabled(const peru::String& id);
    bool isChannelSettingAllowed(const peru::String& id);
    void enableChannel(const peru::String& id, bool on);

    int32_t getInAppMessageCount();
    int32_t getInAppMessageType(int32_t index);
    peru::String getInAppMessageText(int32_t index);
    /// False when the library answers 1 or 7.
    bool processInAppMessage(int32_t index);
    bool isLanguageSupportEnabled();

    /// Attaches the local file of a "file" URI to the next report.
    void addProblemReportFile(const peru::IURI* uri);
    /// False when the library answers 1 or 7.
    bool sendProblemReport();
    /// The archive the last sent report was kept in; empty when none.
    peru::String getLastProblemReportPath();
    /// True when the library answers 8; `reachable` becomes true for 1.
    bool canContactSupport(bool& reachable);

    virtual peru::String getProductDisplayVersion(const peru::String& text);
    void setOption(int32_t option, bool on);
    /// Takes a reference to `listener` (may be null) and releases the
    /// previous one.
    void setListener(IListener* listener);
    /// Reaches the library only the first time.
    virtual void shutdown(int32_t argument);

    void setLauncherForTesting(TLauncher launcher) { m_launcher = std::move(launcher); }

private:
    static void onCloseApplicationCallback(void* context);
    /// The library's text as a string (empty for null), freed.
    peru::String takeWide(wchar_t* text);

    const SZunetEntryPoints m_zunet;
    void* m_window;
    peru::String m_productId;
    peru::String m_version;
    peru::String m_edition;
    peru::String m_language;
    peru::String m_productName;
    peru::String m_registryKey;
    peru::String m_baseFolder;
    bool m_shutDown = false;
    std::map<int32_t, peru::String> m_linkKeys;
    peru::P<IListener> m_listener;
    TLauncher m_launcher;
};

}  // namespace tlm_manager2
