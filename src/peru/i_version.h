// peru/i_version.h: a version of four numbers, as files and products carry.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// Immutable; any thread may read it. The description is the version's
/// text form.
class PERU_EXPORT IVersion : public virtual IBase {
public:
    virtual int getMajor() const = 0;
    virtual int getMinor() const = 0;
    /// The fourth number.
    virtual int getRevision() const = 0;
    /// The third number.
    virtual int getBuild() const = 0;
    /// A fifth number some version kinds have; 0 when there is none.
    virtual int getSubRevision() const = 0;
    /// What the numbers are: 5 for a file version.
    virtual int getVersionKind() const = 0;
};

}  // namespace peru
