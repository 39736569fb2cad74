// authed/data/encodable.h: the common base of the disc project's objects that
// are stored as XML with resources (movies, menu pages).
#pragma once

#include "authed_data_export.h"
#include "peru/object.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace authed::data {

/// Reference counted; main thread. The base writes an empty
/// "finished-files" child (read by nobody) and copies and reads nothing.
class AUTHED_DATA_EXPORT CEncodable : public peru::CObject {
public:
    ~CEncodable() override;

    virtual void copyFrom(CEncodable* other);
    virtual void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store);
    virtual void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store);

protected:
    CEncodable();
};

}  // namespace authed::data
