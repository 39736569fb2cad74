// peru/string_tokenizer_enum.cpp: the tokenizer.
#include "peru/string_tokenizer_enum.h"

namespace peru {

CStringTokenizerEnum::CStringTokenizerEnum(const String& text, char16_t separator)
    : m_separator(separator), m_text(text) {
    String units = text.toUTF16();
    // The copy ends at the first zero unit, as a wide C string would.
    m_units = static_cast<const char16_t*>(units->getData());
}

CStringTokenizerEnum::~CStringTokenizerEnum() = default;

bool CStringTokenizerEnum::hasMore() const {
    return m_current < m_units.size();
}

String CStringTokenizerEnum::next() {
    if (!hasMore())
        return String(SNull());
    size_t end = m_current;
    while (end < m_units.size() && m_units[end] != m_separator)
        ++end;
    if (end == m_current) {
        ++m_current;  // an empty token before a separator
        return String(SNull());
    }
    String token = String::fromUTF16(m_units.data() + m_current, static_cast<int>(end - m_current));
    m_current = end < m_units.size() ? end + 1 : end;
    return token;
}

int CStringTokenizerEnum::countTokens() const {
    CStringTokenizerEnum counter(m_text, m_separator);
    int count = 0;
    while (counter.hasMore()) {
        counter.next();
        ++count;
    }
    return count;
}

}  // namespace peru
