// graphics/skin/i_skin.h: what every skin offers its package and the
// resource stores: its XML type name and its XML form.
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace graphics::skin {

/// Implemented by `CSkin`. One thread at a time.
class ISkin : public virtual peru::IBase {
public:
    /// "buttonskin" or "shapeskin".
    virtual wxString getTypeName() const = 0;
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store) = 0;
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store) = 0;
};

}  // namespace graphics::skin
