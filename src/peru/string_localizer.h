// peru/string_localizer.h: the string localizer, a mutex-guarded table of
// texts with a parent chain. The process-wide instance and `localize` are in
// localize.h.
#pragma once

#include <utility>
#include <vector>

#include "peru/i_mutex.h"
#include "peru/i_string_localizer.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru/value_list.h"

namespace peru {

/// Made with `newObject` (the registry's creator makes the process-wide
/// one); starts with no texts and no parent. Any thread may use it: every
/// operation takes the localizer's recursive mutex, and `translate` keeps it
/// while it asks the parent, so a chain is locked from child to parent.
/// `setParent` raises `CInvalidArgError` for a parent whose chain leads back
/// to this localizer; errors of a parent pass through.
class PERU_EXPORT CStringLocalizer : public CObject, public virtual IStringLocalizer {
public:
    CStringLocalizer();
    ~CStringLocalizer() override;

    void clear() override;
    void setParent(IStringLocalizer* parent) override;
    void setText(const String& key, const String& text) override;
    String translate(const String& key, const String& defaultText) override;

    /// The current parent; null for none.
    P<IStringLocalizer> getParent();

    /// The keys stored here (not in the parent) that start with `prefix`,
    /// with their texts, in no particular order; keys stored with the null
    /// string are left out. The toolkit's translation catalogue is built
    /// from the "id:" texts this way.
    std::vector<std::pair<String, String>> getTextsStartingWith(const String& prefix);

private:
    CValueList m_texts;            // guarded by m_mutex; keys differ by letter case
    P<IStringLocalizer> m_parent;  // guarded by m_mutex
    P<IMutex> m_mutex;             // taken before the parent's mutex
};

}  // namespace peru
