// web/scripted_browser.h: a login browser for headless sign-in tests. It
// walks the pages as a person who agrees would: asks the listeners before
// each navigation, fetches loopback pages with libcurl (no redirects
// followed by libcurl: it follows them itself), follows the consent page's
// link, and closes its window when it has nowhere further to go or a page
// would leave the machine.
#pragma once

#include <curl/curl.h>
#include <strings.h>

#include <string>
#include <vector>

#include "peru/gui/i_frame_window_listener.h"
#include "peru/object.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "web/i_web_browser.h"
#include "web/i_web_browser_listener.h"

namespace lumi_test {

class CScriptedBrowser : public peru::CObject, public virtual siec2::IWebBrowser {
public:
    void show() override { shown = true; }
    void navigate(const peru::IURI* uri) override {
        std::string next = peru::win32::toUTF8Bytes(uri->getDescription());
        for (int hop = 0; hop < 10 && !next.empty(); ++hop)
            next = visit(next);
        closeWindow();
    }
    void setPosition(const peru::CPoint& point) override { position = point; }
    void setSize(const peru::CSize& size) override { this->size = size; }
    void addListener(siec2::IWebBrowserListener* listener) override {
        listeners.push_back(listener);
    }
    bool removeListener(siec2::IWebBrowserListener* listener) override {
        return erase(listeners, listener);
    }
    void addFrameWindowListener(peru::gui::IFrameWindowListener* listener) override {
        frameListeners.push_back(listener);
    }
    void addOwnedFrameWindowListener(peru::gui::IFrameWindowListener* listener) override {
        frameListeners.push_back(listener);
    }
    bool removeFrameWindowListener(peru::gui::IFrameWindowListener* listener) override {
        return erase(frameListeners, listener);
    }

    bool shown = false;
    peru::CPoint position{};
    peru::CSize size{};
    std::vector<std::string> visited;
    std::vector<siec2::IWebBrowserListener*> listeners;
    std::vector<peru::gui::IFrameWindowListener*> frameListeners;

private:
    template <class T>
    static bool erase(std::vector<T*>& list, T* item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == item) {
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    /// Loads one address; answers the next one to go to, or empty.
    std::string visit(const std::string& address) {
        peru::CURI uri(peru::win32::fromUTF8Bytes(address));
        for (siec2::IWebBrowserListener* listener : std::vector(listeners)) {
            if (!listener->onBeforeNavigate(uri))
                return std::string();
        }
        if (peru::win32::toUTF8Bytes(uri.getHost()) != "127.0.0.1")
            return std::string();  // never leaves the machine
        visited.push_back(address);
        std::string body, location;
        long status = fetch(address.substr(0, address.find('#')), body, location);
        if (status >= 300 && status < 400)
            return location;
        for (siec2::IWebBrowserListener* listener : std::vector(listeners))
            listener->onNavigateComplete(uri);
        for (siec2::IWebBrowserListener* listener : std::vector(listeners))
            listener->onDocumentComplete(uri);
        const std::string link = "href=\"";
        size_t at = body.find(link);
        if (status != 200 || at == std::string::npos)
            return std::string();
        size_t end = body.find('"', at + link.size());
        std::string href = body.substr(at + link.size(), end - at - link.size());
        for (size_t amp; (amp = href.find("&amp;")) != std::string::npos;)
            href.replace(amp, 5, "&");
        return "http://127.0.0.1:" + std::to_string(uri.getPort()) + href;
    }

    static size_t collect(char* data, size_t size, size_t count, void* user) {
        static_cast<std::string*>(user)->append(data, size * count);
        return size * count;
    }

    /// The raw Location header: libcurl's own redirect address may lose the
    /// fragment that holds the answer.
    static size_t keepLocation(char* data, size_t size, size_t count, void* user) {
        std::string line(data, size * count);
        if (line.size() > 9 && strncasecmp(line.c_str(), "location:", 9) == 0) {
            std::string value = line.substr(9);
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of("\r\n") + 1);
            *static_cast<std::string*>(user) = value;
        }
        return size * count;
    }

public:
    /// A GET of `address` without following redirects; the status, 0 when
    /// the transfer failed.
    static long fetch(const std::string& address, std::string& body, std::string& location) {
        CURL* handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &keepLocation);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, &location);
        long status = 0;
        if (curl_easy_perform(handle) == CURLE_OK)
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(handle);
        return status;
    }

private:

    /// As the close box does: closing asked, then told, last listener first.
    void closeWindow() {
        std::vector<peru::gui::IFrameWindowListener*> asked(frameListeners.rbegin(),
                                                             frameListeners.rend());
        for (peru::gui::IFrameWindowListener* listener : asked)
            listener->onFrameWindowClosing(nullptr);
        for (peru::gui::IFrameWindowListener* listener : asked)
            listener->onFrameWindowClosed(nullptr);
    }
};

}  // namespace lumi_test
