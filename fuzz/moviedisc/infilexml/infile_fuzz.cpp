// Reads arbitrary bytes as a movie description text, prints what was read
// and reads the print again, also through the split video and audio texts.
// Errors of our own classes are the expected outcome; crashes, sanitizer
// reports and leaks are faults.
#include <cstddef>
#include <cstdint>

#include <tinyxml.h>

#include "moviedisc/infilexml/infile.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/exception.h"

namespace {

using namespace moviedisc::infilexml;

peru::P<CInfile> readDescription(const peru::String& text) {
    TiXmlDocument document;
    parseXmlText(document, text);
    peru::P<CInfile> infile = CInfile::create();
    if (const TiXmlElement* root = document.RootElement())
        infile->readXml(*root);
    return infile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // TinyXML parses and our printer indents at a cost that grows with the
    // square of the nesting depth; larger texts only add depth.
    if (size > (1u << 16))
        return 0;
    try {
        peru::String text = peru::String::fromCodePage(reinterpret_cast<const char*>(data), int(size));
        peru::P<CInfile> infile = readDescription(text);
        peru::P<CInfile> again = readDescription(xmlNodeToString(*infile, "infile"));
        again->setVideoXml(infile->getVideoXml());
        again->setAudioXml(infile->getAudioXml());
    } catch (const peru::CException&) {
        // Refusing a text (or a print of it that TinyXML reads differently)
        // is the expected outcome.
    }
    return 0;
}
