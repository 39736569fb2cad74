// peru/win32/file_type.cpp: file type records.
#include "peru/win32/file_type.h"

#include "peru/array.h"
#include "peru/i_const_enum.h"
#include "peru/i_uri.h"
#include "peru/win32/icon_uris.h"

namespace peru::win32 {

CFileType::CFileType() : m_extensions(newObject<CArray>()) {}

CFileType::~CFileType() = default;

void CFileType::setIconURI(const IURI* uri) { m_iconURI = uri ? uri->clone() : nullptr; }

void CFileType::addExtension(const String& extension) { m_extensions->add(extension.get()); }

P<IURI> CFileType::getIconURI() {
    if (m_iconIndex < 0)
        return m_iconURI ? m_iconURI->clone() : P<IURI>();
    return makeSystemIconURI(m_iconIndex);
}

P<IConstEnum> CFileType::getExtensions() { return m_extensions->createConstEnum(); }

P<CFileType> makeFileType() { return newObject<CFileType>(); }

}  // namespace peru::win32
