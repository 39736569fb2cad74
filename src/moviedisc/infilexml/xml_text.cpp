// moviedisc/infilexml/xml_text.cpp: printing and guarded parsing.
#include "moviedisc/infilexml/xml_text.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "peru/exception.h"
#include "peru/guarded_xml.h"

namespace moviedisc::infilexml {

namespace {

// Turns description nodes into text and text back into a TinyXML document. A node fills a
// temporary element itself, and node and ready element then share one printer setup, so both print
// alike. Parsing goes the other way: the text becomes code-page bytes, passes the guarded parser
// and ends in an exception when refused.
std::string printedBytes(const TiXmlElement& element) {
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    element.Accept(&printer);
    return printer.Str();
}

}  // namespace

std::string xmlNodeToBytes(const IInfileXmlNode& node, const peru::String& elementName) {
    // The element owns what writeXml links under it, so the whole tree is freed on return and also
    // when writeXml raises.
    TiXmlElement element(codePageBytes(elementName).c_str());
    node.writeXml(element);
    return printedBytes(element);
}

peru::String xmlNodeToString(const IInfileXmlNode& node, const peru::String& elementName) {
    const std::string bytes = xmlNodeToBytes(node, elementName);
    return peru::String::fromCodePage(bytes.data(), int(bytes.size()));
}

peru::String printXmlElement(const TiXmlElement& element) {
    const std::string bytes = printedBytes(element);
    return peru::String::fromCodePage(bytes.data(), int(bytes.size()));
}

void parseXmlText(TiXmlDocument& document, const peru::String& text) {
    const std::string bytes = codePageBytes(text);
    int errorRow = 0;
    // The system code page is UTF-8: character references then become UTF-8
    // as well, instead of single bytes cut from their value.
    if (!peru::parseXmlGuarded(document, bytes, TIXML_ENCODING_UTF8, errorRow)) {
        peru::String message("movie description text could not be parsed");
        // Without a row above 0 the message names no position.
        if (errorRow > 0)
            message = message + " (line " + peru::String::fromInt(errorRow) + ")";
        throw peru::CError(message);
    }
}

}  // namespace moviedisc::infilexml
