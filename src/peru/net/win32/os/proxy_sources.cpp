// peru/net/win32/os/proxy_sources.cpp: the environment and GSettings.
#include "peru/net/win32/os/proxy_sources.h"

#include <gio/gio.h>

#include <cstdlib>

#include "peru/net/http_text.h"

namespace peru::net::win32::os {

namespace {

// Gathers the user's proxy settings into a server list and a bypass list. readProxyConfiguration
// tries the environment first and turns to GSettings only when readEnvironment answers false, so
// the two sources are never mixed. URLs and no_proxy values from the environment are rewritten by
// proxyServerOfURL and bypassListOfNoProxy, and appendEntry joins the pieces of either source with
// ";".
const char* environmentValue(const char* lower, const char* upper) {
    const char* value = std::getenv(lower);
    if ((!value || !*value) && upper)
        value = std::getenv(upper);
    return value && *value ? value : nullptr;
}

void appendEntry(std::string& list, const std::string& entry) {
    if (entry.empty())
        return;
    if (!list.empty())
        list += ';';
    list += entry;
}

bool readEnvironment(SProxyConfiguration& configuration) {
    // libcurl reads only the lower-case http_proxy (an upper-case one may be
    // set by a CGI request header).
    const char* http = environmentValue("http_proxy", nullptr);
    const char* https = environmentValue("https_proxy", "HTTPS_PROXY");
    const char* all = environmentValue("all_proxy", "ALL_PROXY");
    // no_proxy alone does not count as a proxy setting: the answer is false, and GSettings decides
    // instead.
    if (!http && !https && !all)
        return false;
    if (all)
        appendEntry(configuration.serverList, proxyServerOfURL(all));
    if (http)
        appendEntry(configuration.serverList, "http=" + proxyServerOfURL(http));
    if (https)
        appendEntry(configuration.serverList, "https=" + proxyServerOfURL(https));
    if (const char* noProxy = environmentValue("no_proxy", "NO_PROXY"))
        configuration.bypassList = bypassListOfNoProxy(noProxy);
    configuration.useProxy = true;
    return true;
}

std::string gsettingsServer(GSettings* settings, const char* child) {
    GSettings* protocol = g_settings_get_child(settings, child);
    gchar* host = g_settings_get_string(protocol, "host");
    const int port = g_settings_get_int(protocol, "port");
    // The text is copied because the GLib string is owned here and freed on the next line, as is
    // the reference to the child settings.
    std::string server = host ? host : "";
    g_free(host);
    g_object_unref(protocol);
    if (server.empty())
        return {};
    if (port > 0)
        server += ":" + std::to_string(port);
    return server;
}

void readGSettings(SProxyConfiguration& configuration) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return;
    // g_settings_new aborts the process when the schema is not installed, so its presence is
    // checked first. The schema itself is not needed further and is released at once.
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(source, "org.gnome.system.proxy", TRUE);
    if (!schema)
        return;
    g_settings_schema_unref(schema);
    GSettings* settings = g_settings_new("org.gnome.system.proxy");
    gchar* mode = g_settings_get_string(settings, "mode");
    if (mode && std::string(mode) == "manual") {
        const std::string http = gsettingsServer(settings, "http");
        const std::string https = gsettingsServer(settings, "https");
        if (!http.empty())
            appendEntry(configuration.serverList, "http=" + http);
        if (!https.empty())
            appendEntry(configuration.serverList, "https=" + https);
        gchar** ignored = g_settings_get_strv(settings, "ignore-hosts");
        for (gchar** entry = ignored; entry && *entry; ++entry)
            appendEntry(configuration.bypassList, trimmedOfBlanks(*entry));
        g_strfreev(ignored);
        // Manual mode without any host leaves the list empty and so still means direct
        // connections.
        configuration.useProxy = !configuration.serverList.empty();
    }
    g_free(mode);
    g_object_unref(settings);
}

}  // namespace

SProxyConfiguration readProxyConfiguration() {
    SProxyConfiguration configuration;
    if (!readEnvironment(configuration))
        readGSettings(configuration);
    return configuration;
}

std::string proxyServerOfURL(const std::string& url) {
    std::string rest = trimmedOfBlanks(url);
    const size_t scheme = rest.find("://");
    if (scheme != std::string::npos)
        rest = rest.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // User and password never leave this function.
    const size_t at = rest.rfind('@');
    if (at != std::string::npos)
        rest = rest.substr(at + 1);
    if (rest.empty() || rest[0] == ':')
        return {};
    return rest;
}

std::string bypassListOfNoProxy(const std::string& noProxy) {
    std::string list;
    size_t start = 0;
    // start may equal the size, which yields one last empty entry that is dropped below; after it,
    // end + 1 lies past the size and ends the loop. "a.com, .b.org" gives "a.com;*.a.com;*.b.org".
    while (start <= noProxy.size()) {
        size_t end = noProxy.find(',', start);
        if (end == std::string::npos)
            end = noProxy.size();
        const std::string entry = trimmedOfBlanks(noProxy.substr(start, end - start));
        if (entry == "*") {
            appendEntry(list, "*");
        } else if (!entry.empty() && entry[0] == '.') {
            appendEntry(list, "*" + entry);
        } else if (!entry.empty()) {
            appendEntry(list, entry);
            appendEntry(list, "*." + entry);
        }
        start = end + 1;
    }
    return list;
}

}  // namespace peru::net::win32::os
