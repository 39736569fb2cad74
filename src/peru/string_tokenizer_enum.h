// peru/string_tokenizer_enum.h: splits a text at one UTF-16 separator unit,
// answering each token as a new UTF-16 string.
#pragma once

#include <string>

#include "peru/object.h"
#include "peru/string.h"

namespace peru {

/// Walks a private UTF-16 copy of a text, comparing raw code units (so the
/// separator must lie in the Basic Multilingual Plane). Empty tokens (a
/// separator at the start or two in a row) are answered as the null string; a
/// separator at the very end gives no further token. Used as a local object
/// or held with `P`; confined to one thread at a time. Raises nothing of its
/// own.
class PERU_EXPORT CStringTokenizerEnum : public CObject {
public:
    CStringTokenizerEnum(const String& text, char16_t separator);
    CStringTokenizerEnum(const CStringTokenizerEnum&) = delete;
    CStringTokenizerEnum& operator=(const CStringTokenizerEnum&) = delete;
    ~CStringTokenizerEnum() override;

    bool hasMore() const;
    /// The next token as a new terminated UTF-16 string; the null string for
    /// an empty token and once the text is used up.
    String next();
    /// The number of tokens of the whole text, whatever was read already.
    int countTokens() const;

private:
    char16_t m_separator;
    String m_text;
    std::u16string m_units;
    size_t m_current = 0;  // index of the next unread unit in m_units
};

}  // namespace peru
