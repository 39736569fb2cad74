// peru/mime_type.h: a MIME type (type and subtype), made from its text or
// from a file extension through the built-in extension table.
#pragma once

#include "peru/object.h"
#include "peru/string.h"

namespace peru {

/// A MIME type value. Made as a local object or with `newObject`; immutable
/// after construction, so any thread may read it. The text constructor
/// raises `CException` "Incomplete Mimetype: " + text when the text is not
/// type "/" subtype, or is an extension missing from the table.
class PERU_EXPORT CMimeType : public CObject {
public:
    /// Type and subtype empty (not null).
    CMimeType();
    CMimeType(const CMimeType& other);
    /// "type/subtype", or an extension with its dot (".jpg", any case).
    explicit CMimeType(const String& text);
    ~CMimeType() override;

    String getType() const { return m_type; }
    String getSubtype() const { return m_subtype; }
    /// Both type and subtype are empty.
    bool isEmpty() const;
    /// type + "/" + subtype.
    String getDescription() const override;

    /// The MIME type text of an extension (lower case, with its dot); the
    /// empty text when the table does not hold it.
    static String lookupExtension(const String& extension);

private:
    String m_type;
    String m_subtype;
};

}  // namespace peru
