// peru/win32/file_version.cpp: the file version record and its text.
#include "peru/win32/file_version.h"

#include "peru/string_format.h"

namespace peru::win32 {

CFileVersion::CFileVersion(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision)
    : m_major(major), m_minor(minor), m_build(build), m_revision(revision) {}

P<CFileVersion> CFileVersion::fromVersionWords(uint32_t mostSignificant,
                                               uint32_t leastSignificant) {
    return newObject<CFileVersion>(
        static_cast<uint16_t>(mostSignificant >> 16), static_cast<uint16_t>(mostSignificant),
        static_cast<uint16_t>(leastSignificant >> 16), static_cast<uint16_t>(leastSignificant));
}

String CFileVersion::getDescription() const {
    CStringFormat text("%d.%d.%d.%d");
    text.doInt(m_major);
    text.doInt(m_minor);
    text.doInt(m_build);
    text.doInt(m_revision);
    return text.toString();
}

}  // namespace peru::win32
