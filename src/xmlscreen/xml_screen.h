// xmlscreen/xml_screen.h: what TinyXML 2.6 cannot read safely. It skips a
// UTF-8 sequence by the length its first byte declares, so a sequence cut off
// at the end makes it read past the text; it parses nested elements by
// recursion, so deep nesting overflows the stack; and it looks up each
// attribute among the earlier ones, so thousands of them take minutes. A
// dependency-free static library, so that the base library's guarded parser
// and the stand-ins (which link nothing of ours) share one check.
#pragma once

#include <cstdint>
#include <string_view>

#include <tinyxml.h>

namespace xmlscreen {

using Size = std::string_view::size_type;

/// Elements nested deeper than this are refused: far beyond any document of
/// ours, far below what a thread's stack holds.
inline constexpr int kMaxNesting = 256;
/// Elements with more attributes than this are refused: one such element
/// alone stays within the document's budget below.
inline constexpr int kMaxAttributes = 2048;
/// TinyXML compares each attribute's name with all earlier ones of its
/// element: n attributes cost n(n-1)/2 comparisons (about 20 ns each). Up
/// to this many attributes an element costs no more than parsing them does,
/// so such elements are free; the pairs of larger elements are summed over
/// the whole document.
inline constexpr int kFreeAttributes = 32;
/// The most attribute pairs of larger elements in one document: some 40 ms
/// of comparisons. 28 elements of 4000 attributes (977 KB) took 4.5 s.
inline constexpr int64_t kMaxAttributePairs = int64_t(1) << 21;

/// The position of the first byte that makes the text unsafe for TinyXML
/// (a NUL byte, invalid or cut-off UTF-8, nesting or attributes over the
/// limits, per element or over the document, a declaration that is not
/// ASCII), or npos when it is safe.
Size findUnsafeXmlByte(std::string_view bytes);

enum class EParseResult { kParsed, kRefused, kMalformed };

/// Screens `bytes`, then parses them into `document` (empty) from a
/// terminated copy. kRefused: `refusedAt` is the offending byte; kMalformed:
/// TinyXML's own error is in the document. The one place that calls Parse.
EParseResult parseScreened(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding,
                           Size& refusedAt);

}  // namespace xmlscreen
