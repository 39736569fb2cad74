// peru/win32/file_type.h: one file type or perceived-type group.
#pragma once

#include "peru/i_array.h"
#include "peru/object.h"
#include "peru/win32/i_win32_file_type.h"

namespace peru::win32 {

/// A file type: name, perceived type, extensions, and an icon given as a
/// URI or as an index of the system image list. Made empty (no name, no
/// extensions, no icon, index -1, perceived type unknown) by `makeFileType`
/// and filled by the file types manager before anyone else sees it; read by
/// any thread afterwards. There is no shell information
/// record here: the manager fills types from the shared MIME database.
class PERU_EXPORT CFileType : public CObject, public virtual IWin32FileType {
public:
    CFileType();
    ~CFileType() override;

    /// Keeps a copy of the URI.
    void setIconURI(const IURI* uri);
    void setTypeName(const String& name) { m_typeName = name; }
    void setPerceivedType(int32_t type) { m_perceivedType = type; }
    void addExtension(const String& extension);
    void setIconIndex(int32_t index) { m_iconIndex = index; }
    int32_t getIconIndex() const { return m_iconIndex; }
    void setPerceivedTypeGroup(bool group) { m_group = group; }

    /// A "winsysicon" URI when the type has an icon index, else its icon URI.
    P<IURI> getIconURI() override;
    String getTypeName() override { return m_typeName; }
    P<IConstEnum> getExtensions() override;
    bool isPerceivedTypeGroup() override { return m_group; }
    int32_t getPerceivedType() override { return m_perceivedType; }

private:
    String m_typeName;
    int32_t m_perceivedType = kPerceivedUnknown;
    P<IArray> m_extensions;
    bool m_group = false;
    P<IURI> m_iconURI;
    int32_t m_iconIndex = -1;
};

/// A new empty file type.
PERU_EXPORT P<CFileType> makeFileType();

}  // namespace peru::win32
