// med/profile/media_parameter.h: the parameter table of one catalogue level.
#pragma once

#include <map>
#include <string>

#include "med/profile/i_media_parameter.h"
#include "peru/object.h"
#include "peru/p.h"

namespace med::profile {

/// Ordered name → value map (UTF-8, byte order). Made empty for the root or
/// as a copy of the parent's table, filled by the reader, then never
/// changed; any thread may read it.
class MED_PROFILE_EXPORT CMediaParameter : public peru::CObject, public virtual IMediaParameter {
public:
    CMediaParameter();
    /// A copy of every entry of `parent` (null: empty).
    explicit CMediaParameter(const CMediaParameter* parent);
    ~CMediaParameter() override;

    /// Sets the entry of `name`, replacing an inherited or earlier value.
    void set(const std::string& name, const std::string& value);

    int32_t getInt(const char* name, int32_t defaultValue) override;
    double getDouble(const char* name, double defaultValue) override;
    const char* getString(const char* name, const char* defaultValue) override;

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace med::profile
