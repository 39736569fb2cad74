// peru/json_parser.h: JSON text into a tree of variants. Writing JSON is
// json_printer.h.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/i_variant.h"
#include "peru/p.h"
#include "peru/parser_base.h"
#include "peru/string.h"

namespace peru {

/// Reads the first JSON object or array of a UTF-16LE stream (text before
/// it is skipped, text after it is not read). Lenient where JSON is strict:
/// raw control characters in strings, null in any letter case, a lone "-"
/// as 0. Integers that fit 32 bits become integer variants, larger ones and
/// values with a fraction double variants. Nesting deeper than
/// `kMaxDepth` is refused. Made with `newObject` (or through the static
/// `parseText`); one thread at a time; keeps its input until the next parse.
/// Raises `CJsonParserError`, `CParserBaseException` and the stream's
/// `CEndOfStreamError`.
class PERU_EXPORT CJsonParser : public CParserBase {
public:
    /// Deepest nesting of arrays and objects accepted.
    static constexpr int32_t kMaxDepth = 512;

    CJsonParser();
    ~CJsonParser() override;

    /// Parses a text (any encoding; read as UTF-16).
    P<IVariant> parse(const String& text);
    /// Parses a stream of UTF-16LE units; the root map or array.
    P<IVariant> parse(IInStream* input);
    /// `parse` of a text with a temporary parser.
    static P<IVariant> parseText(const String& text);

    P<IVariant> parseValue();
    P<IVariant> parseObject();
    P<IVariant> parseArray();
    P<IVariant> parseString();
    P<IVariant> parseNumber();
    P<IVariant> parseBoolean();
    P<IVariant> parseNull();
    char16_t readUnicodeEscape();

private:
    /// Counts one nesting level for as long as it lives.
    class CDepthGuard;

    int32_t m_depth = 0;
};

}  // namespace peru
