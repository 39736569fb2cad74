// moviedisc/preview/app.cpp
#include "moviedisc/preview/app.h"

#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/global_obj_factory.h"

namespace moviedisc::wx::preview {

namespace {

// Keeps a fixed table of texts and the engine handler in one object, which getApp has the registry
// make through this function on first request.
peru::P<CApp> createApp() { return peru::newObject<CApp>(); }

}  // namespace

CApp::CApp()
    : m_texts{{"moviedisc.wx.preview.menu.InfileEncodeProcessLabel", "Creating preview for: %ID%"},
              {"moviedisc.wx.preview.skip", "Skip to %time%"},
              {"moviedisc.wx.preview.volume", "Volume: %volume%%"},
              {"moviedisc.wx.preview.buffering", "Buffering..."}},
      m_handler(peru::newObject<CMoviediscHandler>()) {}

CApp::~CApp() = default;

wxString CApp::translate(const wxString& key) const {
    // Placeholders such as %time% come back unreplaced in the text.
    auto found = m_texts.find(key);
    return found != m_texts.end() ? found->second : wxString("untranslated!");
}

void CApp::setFocusWindow(void* window) {
    handler::CMovieDiscHandler::getInstance()->setFocusWindow(window);
}

peru::P<CApp> getApp() {
    // Only the address of key counts: it is the same on each call, so each call names the same
    // registry entry.
    static char key;
    return peru::getGlobalObject<CApp>(&key, &createApp);
}

}  // namespace moviedisc::wx::preview
