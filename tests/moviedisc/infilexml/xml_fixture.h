// moviedisc/infilexml/xml_fixture.h: printing nodes to bytes and reading
// nodes from literal XML, for the movie description tests.
#pragma once

#include <clocale>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/p.h"
#include "support/string_printer.h"

namespace lumi_test {

/// The bytes of a printed text.
inline std::string bytesOf(const peru::String& text) {
    peru::String codePage = text.toCodePage();
    return std::string(static_cast<const char*>(codePage->getData()),
                       size_t(codePage->getByteLength()));
}

/// The node printed as an element named `name`.
inline std::string printed(const moviedisc::infilexml::IInfileXmlNode& node, const char* name) {
    return bytesOf(moviedisc::infilexml::xmlNodeToString(node, name));
}

inline std::string printed(const moviedisc::infilexml::IInfileXmlNode& node,
                          const peru::String& name) {
    return bytesOf(moviedisc::infilexml::xmlNodeToString(node, name));
}

/// A new `T` read from the root element of `xml`.
template <class T>
peru::P<T> readAs(const std::string& xml) {
    TiXmlDocument document;
    moviedisc::infilexml::parseXmlText(document, peru::String::fromCodePage(xml.c_str(), -1));
    peru::P<T> node = peru::newObject<T>();
    node->readXml(*document.RootElement());
    return node;
}

/// Switches the process to a German locale (decimal comma) for its lifetime;
/// `available` is false when the locale is not installed.
class CGermanLocale {
public:
    CGermanLocale() {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_saved = previous ? previous : "C";
        available = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CGermanLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    CGermanLocale(const CGermanLocale&) = delete;
    CGermanLocale& operator=(const CGermanLocale&) = delete;

    bool available = false;

private:
    std::string m_saved;
};

}  // namespace lumi_test
