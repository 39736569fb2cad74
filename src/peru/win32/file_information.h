// peru/win32/file_information.h: what the system knows about one local
// file: its name, size, times, content type, icon and program.
#pragma once

#include "peru/i_file_system.h"
#include "peru/object.h"

namespace peru::win32 {

/// Read once at construction from a "file" URI, or from a "shellid" URI of
/// an item with a path. The content type comes from shared-mime-info (name
/// and first bytes), the program from the user's default applications.
/// Raises `CFileNotFoundError` for a missing item, `CError` ("The ITEMIDLIST
/// does not refer to a path.") for a virtual shell item, and the URI errors
/// of malformed or foreign URIs. Immutable afterwards; any thread.
class PERU_EXPORT CFileInformation : public CObject, public virtual IFileInformation {
public:
    explicit CFileInformation(const IURI* uri);

    P<IURI> getURI() override { return m_uri; }
    String getDisplayName() override { return m_displayName; }
    int64_t getSize() override { return m_size; }
    P<IFileTimes> getFileTimes() override { return m_times; }
    String getMimeType() override { return m_mimeType; }
    String getTypeName() override { return m_typeName; }
    String getIconId() override { return m_iconId; }
    String getAssociatedProgramName() override { return m_programName; }
    String getAssociatedExecutable() override { return m_executable; }
    // Local files carry no version resource: the texts are empty and the
    // version null, as for a file without one.
    String getCompanyName() override { return String(); }
    String getLegalCopyright() override { return String(); }
    String getLegalTrademarks() override { return String(); }
    String getOriginalFilename() override { return String(); }
    String getProductName() override { return String(); }
    String getProductVersion() override { return String(); }
    String getFileDescription() override { return String(); }
    String getInternalName() override { return String(); }
    P<IVersion> getVersion() override { return nullptr; }

private:
    P<IURI> m_uri;
    String m_displayName;
    int64_t m_size = 0;
    P<IFileTimes> m_times;
    String m_mimeType;
    String m_typeName;
    String m_iconId;
    String m_programName;
    String m_executable;
};

}  // namespace peru::win32
