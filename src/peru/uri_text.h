// peru/uri_text.h: the text algorithms behind `CURI` on UTF-16 text: escaping
// and decoding of components, removal of dot segments and the parts derived
// from a path. Internal to the library; an absent component is `std::nullopt`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace peru::uri_text {

using Text = std::optional<std::u16string>;

/// Characters that an escape never touches besides letters and digits.
inline constexpr const char* kUnreserved = "-_.!~*'()";
/// Allowed sets of the components.
inline constexpr const char* kUserInfoAllowed = ";:,&=+$";
inline constexpr const char* kPathAllowed = ";:,/@&=+$";
inline constexpr const char* kQueryAllowed = ";:,/?@&=+$";

/// Replaces each character below 128 that is neither unreserved nor in
/// `allowed` by "%" and two upper-case hexadecimal digits.
Text escape(const Text& text, const char* allowed);

/// Replaces each escape (or run of escapes forming one UTF-8 character) by
/// its character when that character is at least `lowerBound`. A byte above
/// 127 that starts no valid UTF-8 sequence is the character of that code
/// with the lower bound 0; with a lower bound above 0 its escape stays.
Text decode(const Text& text, uint32_t lowerBound);

/// Writes every character above 127 as the escapes of its UTF-8 bytes.
std::u16string escapeNonASCII(const std::u16string& text);

/// "%" and two upper-case hexadecimal digits for each UTF-8 byte of `c`.
std::u16string percentEncode(uint32_t c);

/// Removes "." segments, then each ".." with the segment before it; leading
/// ".." segments and ".." right after the root stay.
void removeDotSegments(std::u16string& path);

struct SPathParts {
    Text fileName;
    Text name;
    Text extension;
    Text folder;
};

/// File name, name, extension and folder of a path; all absent for an
/// absent path.
SPathParts derivePathParts(const Text& path);

/// Reads a whole decimal text as a 32-bit number.
std::optional<int32_t> parsePort(const std::u16string& text);

/// Converts ASCII text (no character above 127).
std::u16string ascii(const char* text);

}  // namespace peru::uri_text
