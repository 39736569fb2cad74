// med/xml_file.cpp: reading the editor's XML data files.
#include "med/xml_file.h"

#include <fstream>
#include <sstream>

#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "peru/wxutil/wx_error.h"

namespace med {

// Reads the whole file as raw bytes and hands them to the parser; null means that the file did not
// open or the parser raised CWXError, while other exceptions pass through.
std::unique_ptr<wxXmlDocument> readXmlFile(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    try {
        return graphics::parseXmlText(bytes.str());
    } catch (const wxutil::CWXError&) {
        return nullptr;
    }
}

}  // namespace med
