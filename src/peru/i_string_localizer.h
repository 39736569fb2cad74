// peru/i_string_localizer.h: the interface of the table of translated texts
// that every user-visible text is looked up in.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// Translated texts by dotted key ("peru.CEndOfEnumError.desc"), with a
/// parent that answers the keys this one lacks. Keys differ by letter case.
/// Texts are answered as stored: "%NAME%" placeholders are left for the
/// caller to fill. Any thread may use it. The process-wide one is reached
/// through `getStringLocalizer` or `localize` (localize.h).
class PERU_EXPORT IStringLocalizer : public virtual IBase {
public:
    /// Removes every text.
    virtual void clear() = 0;
    /// The localizer asked for keys this one lacks; null for none.
    virtual void setParent(IStringLocalizer* parent) = 0;
    /// Stores `text` under `key`, replacing what the key held. A null text
    /// makes the key act as missing; an empty one is a translation.
    virtual void setText(const String& key, const String& text) = 0;
    /// The text of `key`, else the parent's translation, else
    /// `defaultText`.
    virtual String translate(const String& key, const String& defaultText) = 0;
};

}  // namespace peru
