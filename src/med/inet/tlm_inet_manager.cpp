// med/inet/tlm_inet_manager.cpp: the library's calls, their order at start
// and the handling of their answers.
#include "med/inet/tlm_inet_manager.h"

#include <exception>

#include <wx/string.h>

#include "peru/log_manager.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "peru/win32/os/default_browser.h"
#include "peru/wxutil/wx_string.h"

namespace tlm_manager2 {

namespace {

/// Answers of the library that mean "not done".
bool isRefusal(int32_t answer) { return answer == 1 || answer == 7; }

// The one answer of the library for which canContactSupport returns true; answer 1 is handled
// apart from it there.
constexpr int32_t kSupportReachable = 8;

/// Wide text for the library; valid while the returned string lives.
std::wstring wide(const peru::String& text) {
    // The result owns its characters, so a call such as wide(x).c_str() inside an argument list
    // stays valid until that whole call has returned. Keep a named string when the pointer is
    // needed for longer.
    return wxutil::toWxString(text).ToStdWstring();
}

// Copies the bytes into a std::string because the buffer of utf8_str() is a temporary that ends
// with this statement.
std::string utf8(const peru::String& text) {
    return std::string(wxutil::toWxString(text).utf8_str().data());
}

/// One line in the editor's log; the address is never opened.
void logRefusedLink(int32_t number, const wxString& reason) {
    // The reason is appended after formatting, not put into the format string, so percent signs in
    // an address such as "%20" reach the log unchanged.
    peru::getLogManager()->logInfo(
        "med", wxutil::fromWxString(wxString::Format("Link %d refused: ", number) + reason));
}

// Link numbers and the keys the library builds addresses from. The numbers have gaps: 11 and 15,
// for example, have no entry, so hasLink(11) asks the library with an empty key.
const std::pair<int32_t, const char16_t*> kLinkKeys[] = {
    {3, u"friend"},        {4, u"advertising"},  {5, u"newsletter"}, {6, u"homepage"},
    {7, u"products"},      {8, u"support"},      {9, u"update"},     {10, u"upgrade"},
    {12, u"mytolmerra"},   {13, u"translation"}, {14, u"product"},   {16, u"moredownloads"},
    {17, u"marketplace"},
};

}  // namespace

// The table is copied into m_zunet, so the caller's table may go away after construction; the
// pointers used here are called unchecked. The body then starts the library and hands over the
// folder, the optional registry set-up and the product data, in that order.
CTlmInetManager::CTlmInetManager(void* window, const peru::String& productName,
                                 const peru::String& productId, const peru::String& version,
                                 const peru::String& edition, const peru::String& registryKey,
                                 const peru::String& language, const peru::String& baseFolder,
                                 bool configureRegistry, const SZunetEntryPoints& zunet)
    : m_zunet(zunet),
      m_window(window),
      m_productId(productId),
      m_version(version),
      m_edition(edition),
      m_language(language),
      m_productName(productName),
      m_registryKey(registryKey),
      m_baseFolder(baseFolder),
      m_launcher(&peru::win32::os::openInDefaultBrowser) {
    // Comes before every other call to the library and names the interface version this code was
    // built against.
    m_zunet.init(ZUNET_INTERFACE_VERSION);
    m_zunet.setBaseFolder(wide(m_baseFolder).c_str());
    // The switch governs the product file as well as the two registry keys; when it is false, none
    // of the three is set.
    if (configureRegistry) {
        // Kept in a variable because both registry calls below take a pointer to the same text.
        const std::wstring key = wide(m_registryKey + u"\\tlm_inet");
        m_zunet.setRegistryKey(ZUNET_HKEY_LOCAL_MACHINE, key.c_str());
        m_zunet.setUserRegistryKey(ZUNET_HKEY_CURRENT_USER, key.c_str());
        m_zunet.setProductFile(wide(m_baseFolder + u"/product.xml").c_str());
    }
    m_zunet.setProductId(wide(m_productId).c_str());
    m_zunet.setProductName(wide(m_productName).c_str());
    m_zunet.setProductEdition(wide(m_edition).c_str());
    m_zunet.setProductVersion(wide(m_version).c_str());
    m_zunet.setProductLang(wide(m_language).c_str());
    // Turns the constant table into the map that openLink and hasLink look numbers up in.
    for (const auto& [number, key] : kLinkKeys)
        m_linkKeys[number] = peru::String(key);
}

// Calls only destroy; shutdown is a separate step that the owner takes itself.
CTlmInetManager::~CTlmInetManager() { m_zunet.destroy(); }

// Takes over a wide text the library allocated. The copy has to be made before the free, and the
// pointer must not be used afterwards. Null gives an empty string and nothing is freed. Narrow
// texts do not belong here, as they are freed with freeString.
peru::String CTlmInetManager::takeWide(wchar_t* text) {
    if (!text)
        return peru::String(u"");
    peru::String result = wxutil::fromWxString(wxString(text));
    m_zunet.freeWideString(text);
    return result;
}

peru::String CTlmInetManager::makeLinkTargetUrl(const peru::String& key,
                                                const peru::String& extra) {
    // The answer is a narrow string owned by this code from here on, so it is copied below and
    // then given back through freeString, not freeWideString. The temporary wide texts live until
    // the call returns.
    char* address = m_zunet.makeLinkTargetUrl(
        wide(key).c_str(), wide(m_productId).c_str(), wide(m_version).c_str(),
        wide(m_edition).c_str(), wide(m_language).c_str(), wide(extra).c_str());
    if (!address)
        return peru::String(u"");
    // The library's address is UTF-8, whatever the code page.
    peru::String result = wxutil::fromWxString(wxString::FromUTF8(address));
    m_zunet.freeString(address);
    return result;
}

// Builds the address from the number's key, parses it, checks the scheme and only then starts the
// launcher. Parsing and launching share one try block, so a std::exception from either ends as a
// log line and false, not as an exception in the caller.
bool CTlmInetManager::openLink(int32_t number, const peru::String& extra) {
    const peru::String address = makeLinkTargetUrl(m_linkKeys[number], extra);
    try {
        peru::P<peru::IURI> uri = peru::makeURI(address);
        // Only encrypted web pages: a plain http page could be swapped on the way.
        if (!uri->isScheme(u"https")) {
            logRefusedLink(number, wxString::Format("\"%s\" is no https address",
                                                    wxutil::toWxString(address)));
            return false;
        }
        // The launcher gets the escaped form of the parsed URI, not the raw text from the library,
        // and its own success or failure becomes the result.
        return m_launcher(utf8(uri->toEscapedString()));
    } catch (const std::exception& error) {
        logRefusedLink(number, wxString::FromUTF8(error.what()));
        return false;
    }
}

// Runs the same address and scheme check as openLink, without extra text and without starting a
// browser. The lookup uses find, so asking about an unknown number adds no entry to m_linkKeys;
// such a number is tried with an empty key.
bool CTlmInetManager::hasLink(int32_t number) {
    auto key = m_linkKeys.find(number);
    const peru::String name = key == m_linkKeys.end() ? peru::String(u"") : key->second;
    try {
        return peru::makeURI(makeLinkTargetUrl(name, peru::String(u"")))->isScheme(u"https");
    } catch (const std::exception&) {
        // An address that does not parse is no link to offer; openLink logs it when asked.
        return false;
    }
}

int32_t CTlmInetManager::getMenuItemCount(int32_t menu) { return m_zunet.getMenuItemsCount(menu); }

int32_t CTlmInetManager::getMenuItemId(int32_t menu, int32_t index) {
    return m_zunet.getMenuItemsId(menu, index);
}

peru::String CTlmInetManager::getMenuItemText(int32_t menu, int32_t index) {
    return takeWide(m_zunet.getMenuItemsText(menu, index));
}

peru::String CTlmInetManager::getMenuItemImage(int32_t menu, int32_t index) {
    return takeWide(m_zunet.getMenuItemsImagePng(menu, index));
}

peru::String CTlmInetManager::getMenuItemTextById(int32_t id) {
    return takeWide(m_zunet.getMenuItemsTextByMenuId(id));
}

// Hands over m_window as the parent for dialogs. Any answer other than 1 or 7 counts as done, so 0
// gives true and 7 gives false.
bool CTlmInetManager::processMenuItem(int32_t id) {
    return !isRefusal(m_zunet.processMenuItem(m_window, id));
}

int32_t CTlmInetManager::getChannelCount() { return m_zunet.channelsGetCount(); }

peru::String CTlmInetManager::getChannelId(int32_t index) {
    return takeWide(m_zunet.channelsGetId(index));
}

peru::String CTlmInetManager::getChannelName(const peru::String& id) {
    return takeWide(m_zunet.channelsGetName(wide(id).c_str()));
}

peru::String CTlmInetManager::getChannelDescription(const peru::String& id) {
    return takeWide(m_zunet.channelsGetDescription(wide(id).c_str()));
}

peru::String CTlmInetManager::getChannelHint(const peru::String& id) {
    return takeWide(m_zunet.channelsGetHint(wide(id).c_str()));
}

// Only an answer of exactly 1 counts as enabled, unlike isLanguageSupportEnabled, where any value
// but 0 does.
bool CTlmInetManager::isChannelEnabled(const peru::String& id) {
    return m_zunet.channelsGetEnabled(wide(id).c_str()) == 1;
}

bool CTlmInetManager::isChannelSettingAllowed(const peru::String& id) {
    return m_zunet.channelsSettingsAllowed(wide(id).c_str()) == 1;
}

void CTlmInetManager::enableChannel(const peru::String& id, bool on) {
    m_zunet.channelsEnable(wide(id).c_str(), on ? 1 : 0);
}

int32_t CTlmInetManager::getInAppMessageCount() { return m_zunet.getInAppMessageCount(); }

int32_t CTlmInetManager::getInAppMessageType(int32_t index) {
    return m_zunet.getInAppMessageType(index);
}

peru::String CTlmInetManager::getInAppMessageText(int32_t index) {
    return takeWide(m_zunet.getInAppMessageText(index));
}

bool CTlmInetManager::processInAppMessage(int32_t index) {
    return !isRefusal(m_zunet.processInAppMessage(m_window, index));
}

bool CTlmInetManager::isLanguageSupportEnabled() { return m_zunet.languageSupportIsEnabled() != 0; }

// The library wants a plain path, so the URI is converted before the call.
void CTlmInetManager::addProblemReportFile(const peru::IURI* uri) {
    m_zunet.problemReportAddFile(wide(peru::uriToPath(uri, false)).c_str());
}

bool CTlmInetManager::sendProblemReport() {
    return !isRefusal(m_zunet.problemReportSend(m_window));
}

peru::String CTlmInetManager::getLastProblemReportPath() {
    // This entry may be null in a table that does not fill it, so it is tested before the call;
    // the result is then the same as when there is no archive.
    if (!m_zunet.problemReportGetLastArchive)
        return peru::String(u"");
    return takeWide(m_zunet.problemReportGetLastArchive());
}

// Two results in one call: answer 8 returns true and leaves `reachable` alone, answer 1 returns
// false and sets `reachable`, and other answers return false and leave it alone. The caller must
// therefore initialise `reachable` first.
bool CTlmInetManager::canContactSupport(bool& reachable) {
    const int32_t answer = m_zunet.canContactSupport(m_window);
    if (answer == 1)
        reachable = true;
    return answer == kSupportReachable;
}

peru::String CTlmInetManager::getProductDisplayVersion(const peru::String& text) {
    return takeWide(m_zunet.getProductDisplayVersion(wide(text).c_str()));
}

void CTlmInetManager::setOption(int32_t option, bool on) { m_zunet.setOption(option, on ? 1 : 0); }

// The library is given this manager as context, not the listener, so a later change of listener
// needs no new context. The callback is registered even for a null listener, which
// onCloseApplicationCallback tolerates.
void CTlmInetManager::setListener(IListener* listener) {
    m_listener = listener;
    m_zunet.setOnCloseApplicationCallback(&CTlmInetManager::onCloseApplicationCallback, this);
}

// Static so that its address fits the library's plain function pointer; the context is the `this`
// given in setListener and is cast back here.
void CTlmInetManager::onCloseApplicationCallback(void* context) {
    auto* manager = static_cast<CTlmInetManager*>(context);
    if (manager->m_listener)
        manager->m_listener->onCloseApplication();
}

// Only the first call's argument counts: after shutdown(1), a later shutdown(0) returns without
// reaching the library.
void CTlmInetManager::shutdown(int32_t argument) {
    if (m_shutDown)
        return;
    m_zunet.shutdown(argument);
    m_shutDown = true;
}

}  // namespace tlm_manager2
