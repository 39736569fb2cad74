// peru/numeric_based_string_comparer.h: the natural order of names, in which
// runs of decimal digits compare by their value (file2 before file10).
#pragma once

#include "peru/i_string_comparer.h"
#include "peru/object.h"

namespace peru {

/// Splits each string into runs of ASCII digits and runs of other
/// characters and compares the runs pairwise: digit runs by their value
/// (leading zeros do not count, and any length is read exactly), digits
/// before text, text by code point with or without letter case; when all
/// pairs are equal, the string with fewer runs comes first. Strings equal as
/// a whole (ignoring case when asked) are equal at once. Made with
/// `newObject`, or shared through `getDefault`. Stateless after
/// construction: any thread may use one. Raises nothing of its own.
class PERU_EXPORT CNumericBasedStringComparer : public CObject, public virtual IStringComparer {
public:
    explicit CNumericBasedStringComparer(bool ignoreCase);
    ~CNumericBasedStringComparer() override;

    /// The process-wide comparer that ignores case, made by the first call
    /// and kept by the registry until it releases its objects. The pointer
    /// carries no reference of its own.
    static IStringComparer* getDefault();

    int compare(const String& first, const String& second) const override;

private:
    bool m_ignoreCase;
};

}  // namespace peru
