// platform/dskb/private_temp.h: a job folder inside the user's private
// temporary folder, removed with everything in it when the job ends.
#pragma once

#include <string>

namespace dskb2 {

/// A fresh folder under $TMPDIR (or /tmp)/lumivista-<uid>, which must be the
/// user's own with mode 0700. Removed by the destructor, also on failure.
class CJobFolder {
public:
    CJobFolder();
    ~CJobFolder();
    CJobFolder(const CJobFolder&) = delete;
    CJobFolder& operator=(const CJobFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace dskb2
