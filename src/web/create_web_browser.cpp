// web/create_web_browser.cpp: the login window's maker. This build has no
// browser engine yet, so a login that needs the window fails as a browser
// that cannot be started does.
#include "web/i_web_browser.h"

#include "peru/exception.h"

namespace siec2 {

peru::P<IWebBrowser> createWebBrowser(void*) {
    throw peru::CException(peru::String(u"CoCreateInstance Failed"), peru::String(peru::SNull()));
}

}  // namespace siec2
