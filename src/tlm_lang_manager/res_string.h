// tlm_lang_manager/res_string.h: one text of a language file.
#pragma once

#include <cstdint>
#include <memory>

#include "tlm_lang_export.h"

namespace chf {
class IStream;
}

namespace tlm_lang {

/// An owned zero-terminated UTF-16 text, or no text at all (null).
class TLM_LANG_EXPORT CResString {
public:
    CResString() = default;
    CResString(CResString&&) = default;
    CResString& operator=(CResString&&) = default;

    /// Reads a 32-bit unit count N that includes the terminator, then N
    /// little-endian units; N = 0 is no text. A count larger than the rest of
    /// the stream raises `peru::CFileCorruptedError` before anything is
    /// allocated.
    void read(chf::IStream* stream);

    /// The text, or null for no text.
    const char16_t* getText() const { return m_text.get(); }
    /// The text, or the empty text for no text.
    const char16_t* getTextOrEmpty() const { return m_text ? m_text.get() : u""; }
    /// Units before the terminator (or an embedded zero); 0 for no text.
    uint32_t getLength() const { return m_length; }
    bool isNull() const { return !m_text; }

private:
    std::unique_ptr<char16_t[]> m_text;
    uint32_t m_length = 0;
};

/// Reads a little-endian 32-bit number from a chunk stream.
uint32_t readUInt32(chf::IStream* stream);

/// Raises `peru::CFileCorruptedError` when fewer than `bytes` bytes are left.
void requireRemaining(chf::IStream* stream, uint64_t bytes);

}  // namespace tlm_lang
