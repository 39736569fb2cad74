// peru/win32/file_version.h: the four-part version of a program file.
#pragma once

#include <cstdint>

#include "peru/i_version.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru::win32 {

/// Immutable; any thread may read it. Its description is
/// "major.minor.build.revision".
class PERU_EXPORT CFileVersion : public CObject, public virtual IVersion {
public:
    /// The kind a file version answers.
    static constexpr int kFileVersionKind = 5;

    CFileVersion(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision);
    /// From the two 32-bit halves of a version record: major and minor in the
    /// high and low word of `mostSignificant`, build and revision in those of
    /// `leastSignificant`.
    static P<CFileVersion> fromVersionWords(uint32_t mostSignificant, uint32_t leastSignificant);

    int getMajor() const override { return m_major; }
    int getMinor() const override { return m_minor; }
    int getRevision() const override { return m_revision; }
    int getBuild() const override { return m_build; }
    int getSubRevision() const override { return 0; }
    int getVersionKind() const override { return kFileVersionKind; }
    String getDescription() const override;

private:
    int m_major;
    int m_minor;
    int m_build;
    int m_revision;
};

}  // namespace peru::win32
