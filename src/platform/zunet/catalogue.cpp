// platform/zunet/catalogue.cpp: reading "product.xml" and "zunet.xml" through
// the guarded XML entry.
//
//   <product displayversion="3.0.6"><links template="https://.../{key}"/></product>
//   <zunet languagesupport="1">
//     <channel id="news" name="..." description="..." hint="..." enabled="1" configurable="1"/>
//     <menu index="0"><item id="100" text="..." image="menu/news.png"/></menu>
//     <message type="1" text="..."/>
//   </zunet>
#include "platform/zunet/catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <tinyxml.h>

#include "peru/guarded_xml.h"

namespace zunet {

namespace {

/// False when the bytes were refused or are no XML.
bool parseDocument(const std::string& bytes, TiXmlDocument& document) {
    int errorRow = 0;
    return peru::parseXmlGuarded(document, bytes, TIXML_ENCODING_UTF8, errorRow);
}

std::string textOf(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

int32_t numberOf(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? static_cast<int32_t>(std::strtol(value, nullptr, 10)) : 0;
}

bool flagOf(const TiXmlElement* element, const char* name) { return numberOf(element, name) == 1; }

/// Empty when the file cannot be opened.
bool readBytes(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return true;
}

/// Empty for a missing file; empty, after one line on stderr, for a
/// malformed one.
template <class T>
T readFile(const std::string& path, bool (*parse)(const std::string&, T&)) {
    std::string bytes;
    T result;
    if (!readBytes(path, bytes))
        return result;
    if (!parse(bytes, result)) {
        std::fprintf(stderr, "zunet: %s is malformed and was ignored\n", path.c_str());
        return T();
    }
    return result;
}

}  // namespace

bool parseProduct(const std::string& bytes, SProduct& product) {
    TiXmlDocument document;
    if (!parseDocument(bytes, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root || std::string(root->Value()) != "product")
        return false;
    product.displayVersion = textOf(root, "displayversion");
    if (const TiXmlElement* links = root->FirstChildElement("links"))
        product.linkTemplate = textOf(links, "template");
    return true;
}

bool parseData(const std::string& bytes, SData& data) {
    TiXmlDocument document;
    if (!parseDocument(bytes, document))
        return false;
    const TiXmlElement* root = document.RootElement();
    if (!root || std::string(root->Value()) != "zunet")
        return false;
    data.languageSupport = flagOf(root, "languagesupport");
    for (const TiXmlElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const std::string kind = child->Value();
        if (kind == "channel") {
            data.channels.push_back({textOf(child, "id"), textOf(child, "name"),
                                     textOf(child, "description"), textOf(child, "hint"),
                                     flagOf(child, "enabled"), flagOf(child, "configurable")});
        } else if (kind == "menu") {
            const int32_t index = numberOf(child, "index");
            if (index < 0 || index >= kMenuCount)
                continue;
            for (const TiXmlElement* item = child->FirstChildElement("item"); item;
                 item = item->NextSiblingElement("item"))
                data.menus[index].push_back(
                    {numberOf(item, "id"), textOf(item, "text"), textOf(item, "image")});
        } else if (kind == "message") {
            data.messages.push_back({numberOf(child, "type"), textOf(child, "text")});
        }
    }
    return true;
}

SProduct readProductFile(const std::string& path) { return readFile<SProduct>(path, parseProduct); }

SData readDataFile(const std::string& path) { return readFile<SData>(path, parseData); }

}  // namespace zunet
