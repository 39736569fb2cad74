// med/core/xml_file.cpp: reading the editor's XML data files.
#include "med/core/xml_file.h"

#include <string>

#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "peru/exception.h"
#include "peru/win32/os/whole_file.h"
#include "peru/wxutil/wx_error.h"

namespace med {

std::unique_ptr<wxXmlDocument> readXmlFile(const wxString& path) {
    std::string bytes;
    try {
        if (!peru::win32::os::readWholeFile(std::string(path.fn_str()), bytes))
            return nullptr;
        return graphics::parseXmlText(bytes);
    } catch (const wxutil::CWXError&) {
        return nullptr;
    } catch (const peru::CException&) {  // unreadable: a folder, no right
        return nullptr;
    }
}

}  // namespace med
