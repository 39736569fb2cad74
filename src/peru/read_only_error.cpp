#include "peru/read_only_error.h"

#include "peru/localize.h"

namespace peru {

CReadOnlyError::CReadOnlyError(const String& description)
    : CError(localize(u"peru.readOnlyErrorObjectDesc",
                      u"The object (%DESC%) is read-only and cannot be changed.")
                 .replace(u"%DESC%", description)) {}

CReadOnlyError::~CReadOnlyError() = default;

P<CException> CReadOnlyError::clone() const { return newObject<CReadOnlyError>(*this); }

}  // namespace peru
