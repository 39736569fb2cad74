// peru/win32/help_manager.cpp: help files shown as HTML pages.
#include "peru/win32/help_manager.h"

#include <atomic>

#include "peru/global_obj_factory.h"
#include "peru/uri_to_path.h"
#include "peru/win32/debug_trace.h"
#include "peru/win32/os/default_browser.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

std::atomic<CChmHelp::Launcher> g_launcher{nullptr};
// Set once no page could be shown: later calls stay silent no-ops.
std::atomic<bool> g_viewerMissing{false};

P<IHelpManager> createHelpManager() { return newObject<CHelpManager>(); }

}  // namespace

P<IHelp> CHelpManager::createHelp(const IURI* helpFile) {
    if (helpFile == nullptr || !helpFile->getExtension()->equalsIgnoreCase(u".chm"))
        return nullptr;
    return newObject<CChmHelp>(helpFile);
}

CChmHelp::CChmHelp(const IURI* helpFile) : m_helpFile(helpFile->clone()) {}

CChmHelp::~CChmHelp() = default;

std::string CChmHelp::getTopicURI(const String& topic) const {
    std::string path = toUTF8Bytes(uriToPathViaSystem(m_helpFile.get(), 0));
    std::string folder = path.substr(0, path.size() - 4) + "/";  // without ".chm"
    std::string page = "index.htm";
    std::string anchor;
    if (!topic->isNull()) {
        page = toUTF8Bytes(topic);
        for (char& c : page)
            if (c == '.' || c == '/')
                c = '_';
        size_t hash = page.find('#');
        if (hash != std::string::npos) {
            anchor = page.substr(hash);
            page.erase(hash);
        }
        page += ".htm";
    }
    std::string file = folder + page;
    P<IURI> uri =
        pathToURIViaSystem(fromUTF8Bytes(file));
    return toUTF8Bytes(uri->toEscapedString()) + anchor;
}

void CChmHelp::showHelp(const String& topic) {
    if (g_viewerMissing)
        return;
    std::string uri = getTopicURI(topic);
    Launcher launcher = g_launcher;
    bool shown = launcher ? launcher(uri) : os::openInDefaultBrowser(uri);
    if (!shown) {
        g_viewerMissing = true;
        tlm_trace(__LINE__, u"help: no browser could show the help", u"");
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
