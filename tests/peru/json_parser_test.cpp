// Tests of the JSON parser: number kinds, strings and escapes, the exact
// error texts, hostile nesting, and documents written by python3's json.
#include "peru/json_parser.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/json_parser_error.h"
#include "peru/json_printer.h"
#include "peru/parser_base_exception.h"
#include "peru/stream_error.h"
#include "peru/string_in_stream.h"
#include "peru/variant.h"
#include "peru/variant_array.h"
#include "peru/variant_map.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace peru {
namespace {

// The length -1 stands for text that runs up to its zero terminator.
P<IVariant> parse(const char* text) { return CJsonParser::parseText(String::fromUTF8(text, -1)); }

// Spelling alone does not decide the kind. "1.000001" gives the integer 1 while "1.0001" stays a
// double, and "2e1" is the integer 20 while "1e2" is the double 100. "300000000e1" leaves the
// 32-bit range only once its exponent is applied. A change to rounding or exponent handling shows
// up in these rows.
TEST(CJsonParserTest, NumbersBecomeIntegersOrDoubles) {
    struct Case {
        const char* json;
        bool isInteger;
        // A double holds every 32-bit integer exactly, so one field serves both kinds and can be
        // compared without a tolerance.
        double value;
    } cases[] = {
        {"12", true, 12},
        {"-7", true, -7},
        {"0", true, 0},
        {"-0", true, 0},
        {"1.000001", true, 1},
        {"0.000001", true, 0},
        {"2e1", true, 20},
        {"-2E+1", true, -20},
        {"10e-1", true, 1},
        {"-", true, 0},
        {"2147483647", true, 2147483647.0},
        {"-2147483648", true, -2147483648.0},
        {"1.5", false, 1.5},
        {"0.25", false, 0.25},
        {"1.0001", false, 1.0001},
        {"1e2", false, 100},
        {"5e-2", false, 0.05},
        {"15e-1", false, 1.5},
        {"-.5", false, -0.5},
        // Beyond 32 bits: doubles, never wrapped.
        {"2147483648", false, 2147483648.0},
        {"-2147483649", false, -2147483649.0},
        {"12345678901234567890123", false, 12345678901234567890123.0},
        {"300000000e1", false, 3e9},
        {"1e400", false, HUGE_VAL},
        {"1.7976931348623157e308", false, 1.7976931348623157e308},
        {"4.9e-324", false, 4.9e-324},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The parser only starts at a root array or object, so a bare number would run to the end
        // of the stream; the brackets supply that root.
        const std::string json = std::string("[") + cases[i].json + "]";
        P<IVariant> root = parse(json.c_str());
        P<IVariant> element = cast<CVariantArray>(root.get())->get(0);
        if (cases[i].isInteger) {
            // query gives null for another kind, and the ASSERT after it stops the test before the
            // pointer is used.
            auto* number = query<CVariantInteger>(element.get());
            ASSERT_NE(number, nullptr) << "case " << i << ": " << utf8Of(element->toString());
            EXPECT_EQ(number->getValue(), cases[i].value) << "case " << i;
        } else {
            auto* number = query<CVariantDouble>(element.get());
            ASSERT_NE(number, nullptr) << "case " << i;
            EXPECT_EQ(number->getValue(), cases[i].value) << "case " << i;
        }
    }
}

TEST(CJsonParserTest, ReadsStructureAroundTheRoot) {
    // Text before the first bracket is skipped and text after the root is ignored. Null is taken
    // in any letter case, but true and false are not, as "[True]" in the error cases shows.
    P<IVariant> root =
        parse("garbage {\"a\" : 1, \"a\":2 ,\"b\":[NULL, Null, nULl, true,false,{}, []]} trailing");
    auto* map = cast<CVariantMap>(root.get());
    ASSERT_NE(map, nullptr);
    // The key "a" occurs twice: it counts once, and the later value 2 replaces 1.
    EXPECT_EQ(map->getCount(), 2);
    EXPECT_EQ(cast<CVariantInteger>(map->get(String("a")).get())->getValue(), 2);
    auto* list = cast<CVariantArray>(map->get(String("b")).get());
    ASSERT_EQ(list->getCount(), 7);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_NE(query<CVariantNull>(list->get(i).get()), nullptr) << i;
    EXPECT_TRUE(cast<CVariantBoolean>(list->get(3).get())->getValue());
    EXPECT_FALSE(cast<CVariantBoolean>(list->get(4).get())->getValue());
    EXPECT_EQ(cast<CVariantMap>(list->get(5).get())->getCount(), 0);
    EXPECT_EQ(cast<CVariantArray>(list->get(6).get())->getCount(), 0);
}

// The raw literals hand the backslashes on to the parser, so it is the parser and not the compiler
// that decodes them. The escapes d83d and de00 are two UTF-16 units that together make U+1F600. An
// unescaped line feed is accepted. In the last row the second backslash is itself escaped, so the
// quote after it still closes the string.
TEST(CJsonParserTest, ReadsStringsUnitByUnit) {
    struct Case {
        const char* json;
        std::u16string expected;
    } cases[] = {
        {R"([""])", u""},
        {R"(["\u00e9\u0041"])", u"\u00e9A"},
        {R"(["\ud83d\ude00"])", u"\U0001F600"},
        {R"(["\"\\\/\b\f\n\r\t"])", u"\"\\/\b\f\n\r\t"},
        {"[\"line\nfeed\"]", u"line\nfeed"},
        {"[\"\xC3\xA9\xF0\x9F\x98\x80\"]", u"\u00e9\U0001F600"},
        {R"(["a\\"])", u"a\\"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<IVariant> root = parse(cases[i].json);
        String value = cast<CVariantArray>(root.get())->getString(0, String(SNull()));
        EXPECT_EQ(value, String::fromUTF16(cases[i].expected.c_str(), -1)) << "case " << i;
    }
}

// A failure between values, such as a missing root, colon, quote or closing bracket, raises
// CParserBaseException. One inside a value raises CJsonParserError. In "[01]" the 0 is already a
// complete number, so the 1 is met where a closing bracket was due; in "[nil]" the n selects the
// null key word, which then wants a u.
TEST(CJsonParserTest, RaisesTheExactErrors) {
    struct Case {
        const char* json;
        bool baseException;  // else CJsonParserError
        // Compared character by character, so changing a single letter of a message fails its row.
        const char* text;
    } cases[] = {
        {"", true, "unexpected end of stream"},
        {"no root here", true, "unexpected end of stream"},
        {"[1,]", false, "unknown object for parse value"},
        {"[x]", false, "unknown object for parse value"},
        {"[True]", false, "could not parse boolean value"},
        {"[falsy]", false, "could not parse boolean value"},
        {"[nil]", false, "exspected char not found: exspected: u  found: i"},
        {R"(["\x"])", false, "unknown char in excaped string: x"},
        {R"(["\u00)", false, "stream size to small for reading unicode char"},
        {R"(["\u00g0"])", false, "could not parse unicode escaped string"},
        {R"(["abc)", false, "unexspected end of stream"},
        {R"([")", false, "unexspected end of stream"},
        {"[1", true, "end of stream found while advancing ignored chars"},
        {"[01]", true, "exspected char not found: exspected: ]  found: 1"},
        {R"({"a" 1})", true, "exspected char not found: exspected: :  found: 1"},
        {R"({"a":1)", true, "end of stream found while advancing ignored chars"},
        {R"({1:2})", true, "exspected char not found: exspected: \"  found: 1"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The flag picks the exception type that errorTextOf is asked to catch, so the class is
        // tested along with the text.
        String text =
            cases[i].baseException
                ? lumi_test::errorTextOf<CParserBaseException>([&] { parse(cases[i].json); })
                : lumi_test::errorTextOf<CJsonParserError>([&] { parse(cases[i].json); });
        EXPECT_EQ(utf8Of(text), cases[i].text) << "case " << i << ": " << cases[i].json;
    }
    // The error classes' type texts.
    EXPECT_EQ(CJsonParserError(String("m")).getType(), String("JSONParser Error"));
    EXPECT_EQ(CParserBaseException(String("m")).getType(), String("ParserBase Exception"));
    // A null string is read as empty input and ends in the same error as the first row.
    EXPECT_EQ(utf8Of(lumi_test::errorTextOf<CParserBaseException>(
                  [] { CJsonParser::parseText(String(SNull())); })),
              "unexpected end of stream");
    // A key word cut short at the end of input is the stream's end.
    EXPECT_THROW(parse("[tru"), CEndOfStreamError);
}

TEST(CJsonParserTest, RefusesHostileNestingWithoutCrashing) {
    // Ten thousand levels of well-formed arrays: only the depth can be the reason for refusal, and
    // it must come as an ordinary exception and not as an exhausted stack.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    EXPECT_EQ(utf8Of(lumi_test::errorTextOf<CJsonParserError>([&] { parse(deep.c_str()); })),
              "nesting too deep");
    // Objects must count towards the depth as well. These are never closed, so only the class of
    // the error is checked.
    std::string objects;
    for (int i = 0; i < 10000; ++i)
        objects += "{\"a\":";
    EXPECT_THROW(parse(objects.c_str()), CJsonParserError);
    // The limit itself is accepted, and the parser is usable afterwards.
    const int32_t limit = CJsonParser::kMaxDepth;
    // The limit is inclusive: exactly kMaxDepth nested arrays still parse.
    const std::string atLimit = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_NE(query<CVariantArray>(parse(atLimit.c_str()).get()), nullptr);
}

TEST(CJsonParserTest, ReadsAStreamOfUtf16Units) {
    // The x is skipped as text before the root. From it to the closing bracket are 8 UTF-16 units
    // of two bytes each, so the position at the end is 16 and "rest" is still unread.
    P<IInStream> input = newObject<CStringInStream>(u"x[1,\"\u20ac\"]rest");
    P<CJsonParser> parser = newObject<CJsonParser>();
    P<IVariant> root = parser->parse(input.get());
    EXPECT_EQ(utf8Of(CJsonPrinter::print(root.get())), "[1,\"\xE2\x82\xAC\"]");
    // Nothing after the root was consumed.
    EXPECT_EQ(input->getPosition(), 2 * 8);
}

// Debian's python3 writes a document (escaping non-ASCII text or not); we parse it,
// print it again, and python3 compares what it reads back with the original.
TEST(CJsonParserTest, ReadsWhatPython3WritesAndPrintsItBack) {
    // In write mode the script dumps its document; in read mode it loads the given path and
    // compares. On a mismatch print returns None, so the exit code becomes 1 and the output shows
    // what was read. Python treats 123456 and 123456.0 as equal, so a number may change its kind
    // on the way and still pass.
    const char* script =
        "import json,sys\n"
        "doc = {'text': 'caf\\u00e9 \\u20ac \\U0001F600 \"q\" \\\\ / \\x01\\x1f\\n\\t',\n"
        "       'ints': [0, -1, 2147483647, -2147483648], 'floats': [0.5, -1.25, 1e-07, "
        "123456.0],\n"
        "       'flags': [True, False, None], 'nested': {'a': [[], {}], 'b': {'c': [1, [2, "
        "[3]]]}},\n"
        "       '\\u00fcber': '', 'empty': {}}\n"
        "if sys.argv[1] == 'write':\n"
        "    sys.stdout.write(json.dumps(doc, ensure_ascii=sys.argv[2] == 'ascii', "
        "indent=sys.argv[3] == 'indent' or None))\n"
        "else:\n"
        "    got = json.load(open(sys.argv[2], encoding='utf-8'))\n"
        "    sys.exit(0 if got == doc else print(got) or 1)\n";
    // "ascii" makes Python escape everything beyond ASCII, with surrogate pairs for the emoji,
    // while "raw" sends UTF-8 bytes. Indenting adds line breaks and blanks between the tokens.
    for (const char* ascii : {"ascii", "raw"}) {
        for (const char* indent : {"indent", "compact"}) {
            lumi_test::SToolResult written = lumi_test::runTool(
                std::string("/usr/bin/python3 @FILE@ write ") + ascii + " " + indent, script);
            ASSERT_EQ(written.exitCode, 0) << ascii << indent;
            P<IVariant> root = CJsonParser::parseText(
                String::fromUTF8(written.output.c_str(), int(written.output.size())));
            const std::string printed = utf8Of(CJsonPrinter::print(root.get()));
            // The script goes in the file; our text is handed over by path.
            const std::string check =
                "/usr/bin/python3 -c \"$(cat @FILE@)\" read /dev/stdin <<'LUMI_EOF'\n" + printed +
                "\nLUMI_EOF";
            // The script fills the one input file, so it is passed through -c and the JSON arrives
            // on standard input. The quoted here-document marker keeps the shell from touching
            // backslashes or dollar signs in the JSON.
            lumi_test::SToolResult judged = lumi_test::runTool(check, script);
            EXPECT_EQ(judged.exitCode, 0) << ascii << " " << indent << ": " << judged.output;
        }
    }
}

}  // namespace
}  // namespace peru
