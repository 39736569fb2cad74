// support/string_samples.h: the same text in each of the five encodings, and
// helpers to read fixtures and code points.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/string.h"

namespace peru::testing {

inline const std::vector<uint32_t>& allEncodingIds() {
    static const std::vector<uint32_t> ids = {kUTF8EncodingId, kUTF16EncodingId, kUTF32EncodingId,
                                              kCodePageEncodingId, kLatin1EncodingId};
    return ids;
}

inline std::string encodingName(uint32_t id) {
    return std::string(reinterpret_cast<const char*>(&id), 4);
}

/// The characters of a string, read forward.
inline std::vector<uint32_t> codePointsOf(const String& text) {
    std::vector<uint32_t> points;
    SStringPosition position;
    for (int i = 0; i < text->getLength(); ++i)
        points.push_back(text->getNextChar(position));
    return points;
}

inline String fromCodePoints(const std::vector<uint32_t>& points) {
    return String::fromUTF32(points.data(), static_cast<int>(points.size()));
}

/// `text` (given as UTF-8) held in the encoding `id`; Latin-1 can hold only
/// texts up to U+00FF.
inline String inEncoding(const char* utf8, uint32_t id) {
    String text = String::fromUTF8(utf8, -1);
    switch (id) {
    case kUTF16EncodingId:
        return text.toUTF16();
    case kUTF32EncodingId:
        return fromCodePoints(codePointsOf(text));
    case kCodePageEncodingId:
        return text.toCodePage();
    case kLatin1EncodingId:
        return text.toLatin1();
    default:
        return text;
    }
}

/// The same text as an unterminated slice in the middle of a longer buffer,
/// so that nothing can rely on a terminator or on starting at byte 0.
inline String asSlice(const String& text) {
    String padded = text->prepend(u"<<")->append(u">>");
    return padded.substring(2, 2 + text->getLength());
}

/// The bytes of a file in tests/data/peru.
inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(LUMI_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string bytesOf(const String& text) {
    return std::string(static_cast<const char*>(text->getData()), text->getByteLength());
}

}  // namespace peru::testing

namespace peru::testing {

/// Whether every character of the UTF-8 text fits in Latin-1.
inline bool fitsLatin1(const char* utf8) {
    for (uint32_t c : codePointsOf(String::fromUTF8(utf8, -1))) {
        if (c > 0xFF)
            return false;
    }
    return true;
}

/// Calls `check(self, text)` for `selfUtf8` in every encoding that can hold
/// it, whole and as a slice, and for `textUtf8` as each argument kind: a
/// UTF-16 text, a narrow (Latin-1) text when it fits, and a string.
template <class Check>
void forEachForm(const char* selfUtf8, const char* textUtf8, Check check) {
    String utf16 = String::fromUTF8(textUtf8, -1).toUTF16();
    String latin1 = String::fromUTF8(textUtf8, -1).toLatin1();
    String asString = String::fromUTF8(textUtf8, -1);
    for (uint32_t id : allEncodingIds()) {
        if (id == kLatin1EncodingId && !fitsLatin1(selfUtf8))
            continue;
        String whole = inEncoding(selfUtf8, id);
        for (const String& self : {whole, asSlice(whole)}) {
            SCOPED_TRACE(encodingName(id) + (self->isZeroTerminated() ? "" : " slice"));
            {
                SCOPED_TRACE("UTF-16 text");
                check(self, static_cast<const char16_t*>(utf16->getData()));
            }
            if (fitsLatin1(textUtf8)) {
                SCOPED_TRACE("narrow text");
                check(self, static_cast<const char*>(latin1->getData()));
            }
            {
                SCOPED_TRACE("string");
                check(self, static_cast<const IString*>(asString.get()));
            }
        }
    }
}

}  // namespace peru::testing
