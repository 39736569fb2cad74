// peru/win32/help_manager.cpp: help files shown as HTML pages in the help
// viewer module.
#include "peru/win32/help_manager.h"

#include <atomic>

#include "peru/global_obj_factory.h"
#include "peru/uri_to_path.h"
#include "peru/win32/debug_trace.h"
#include "peru/win32/os/dynamic_library.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

std::atomic<CChmHelp::Launcher> g_launcher{nullptr};
// Set once no page could be shown: later calls stay silent no-ops.
std::atomic<bool> g_viewerMissing{false};

// The entry of the help viewer module libhhctrl.so (its header hhctrl.h):
// the book's project file and the page with its anchor; 0 or a negative code.
using DisplayTopic = int (*)(const char* book, const char* page);
// hhctrl.h: no toolkit application runs in this process.
constexpr int kViewerHasNoApp = -10001;

/// The viewer's entry, loaded from the program folder at the first page;
/// null when the module or its entry is missing.
DisplayTopic viewerEntry() {
    static const DisplayTopic entry = [] {
        void* library = os::openLibrary("hhctrl");
        return library
                   ? reinterpret_cast<DisplayTopic>(os::findSymbol(library, "hhctrl_display_topic"))
                   : nullptr;
    }();
    return entry;
}

P<IHelpManager> createHelpManager() { return newObject<CHelpManager>(); }

}  // namespace

P<IHelp> CHelpManager::createHelp(const IURI* helpFile) {
    if (helpFile == nullptr || !helpFile->getExtension()->equalsIgnoreCase(u".chm"))
        return nullptr;
    return newObject<CChmHelp>(helpFile);
}

CChmHelp::CChmHelp(const IURI* helpFile) : m_helpFile(helpFile->clone()) {}

CChmHelp::~CChmHelp() = default;

std::string CChmHelp::getBookFolder() const {
    std::string path = toUTF8Bytes(uriToPathViaSystem(m_helpFile.get(), 0));
    return path.substr(0, path.size() - 4);  // without ".chm"
}

std::string CChmHelp::getBookFile() const {
    std::string folder = getBookFolder();
    return folder + "/" + folder.substr(folder.rfind('/') + 1) + ".hhp";
}

std::string CChmHelp::getTopicPage(const String& topic) {
    if (topic->isNull())
        return std::string();
    std::string page = toUTF8Bytes(topic);
    for (char& c : page)
        if (c == '.' || c == '/')
            c = '_';
    size_t hash = page.find('#');
    page.insert(hash == std::string::npos ? page.size() : hash, ".htm");
    return page;
}

std::string CChmHelp::getTopicURI(const String& topic) const {
    std::string page = getTopicPage(topic);
    if (page.empty())
        page = "index.htm";
    size_t hash = page.find('#');
    std::string anchor = hash == std::string::npos ? std::string() : page.substr(hash);
    P<IURI> uri = pathToURIViaSystem(fromUTF8Bytes(getBookFolder() + "/" + page.substr(0, hash)));
    return toUTF8Bytes(uri->toEscapedString()) + anchor;
}

void CChmHelp::showHelp(const String& topic) {
    if (g_viewerMissing)
        return;
    bool shown = false;
    if (Launcher launcher = g_launcher) {
        shown = launcher(getTopicURI(topic));
    } else if (DisplayTopic display = viewerEntry()) {
        // A book or page that is missing is said in the help window itself.
        int code = display(getBookFile().c_str(), getTopicPage(topic).c_str());
        shown = code != kViewerHasNoApp;
        if (code < 0 && shown)
            tlm_trace(__LINE__, u"help: the help window has no page for the topic", u"");
    }
    if (!shown) {
        g_viewerMissing = true;
        tlm_trace(__LINE__, u"help: no help window can show the help", u"");
    }
}

void CChmHelp::setLauncherForTesting(Launcher launcher) {
    g_launcher = launcher;
    g_viewerMissing = false;
}

bool isHelpViewerMissing() { return g_viewerMissing; }

const P<IHelpManager>& getHelpManager() {
    static char key;
    return getGlobalObject<IHelpManager>(&key, &createHelpManager);
}

}  // namespace peru::win32
