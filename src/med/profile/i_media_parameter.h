// med/profile/i_media_parameter.h: the named parameters every level of the
// production profiles carries.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "med_profile_export.h"

namespace med::profile {

/// A table of names and text values (UTF-8) that a level inherits from its
/// parent and may override entry by entry. Immutable after loading; any
/// thread.
class MED_PROFILE_EXPORT IMediaParameter : public virtual peru::IBase {
public:
    /// The value read as a whole base-10 number (leading blanks allowed);
    /// `defaultValue` when absent or not such a number.
    virtual int32_t getInt(const char* name, int32_t defaultValue) = 0;
    /// The value read in full as a number with "." as decimal point;
    /// `defaultValue` when absent, empty or not such a number.
    virtual double getDouble(const char* name, double defaultValue) = 0;
    /// The stored value, valid while the table lives; `defaultValue` itself
    /// when absent.
    virtual const char* getString(const char* name, const char* defaultValue) = 0;
};

}  // namespace med::profile
