// Tests of the JSON printer: exact compact texts, and jq as the judge of
// validity for control characters and non-finite numbers.
#include "peru/json_printer.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "peru/variant.h"
#include "peru/variant_array.h"
#include "peru/variant_map.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace peru {
namespace {

P<IVariant> text(const String& value) { return newObject<CVariantString>(value); }

P<IVariant> number(int32_t value) { return newObject<CVariantInteger>(value); }

P<IVariant> real(double value) { return newObject<CVariantDouble>(value); }

TEST(CJsonPrinterTest, PrintsEachKindCompactly) {
    P<CVariantMap> members = newObject<CVariantMap>();
    // Put in this order on purpose: the expected text lists them sorted, as list, n, name, ok, x.
    for (const char* key : {"name", "n", "ok", "x", "list"})
        members->put(String(key), number(1).get());
    P<CVariantMap> holdsEmpty = newObject<CVariantMap>();
    holdsEmpty->put(String("a"), newObject<CVariantArray>().get());
    P<CVariantArray> mixed = newObject<CVariantArray>();
    mixed->add(number(-3).get());
    mixed->add(newObject<CVariantBoolean>(false).get());
    mixed->add(newObject<CVariantNull>().get());
    mixed->add(real(0.1).get());
    mixed->add(text("s").get());

    struct Case {
        P<IVariant> variant;
        const char* expected;
    } cases[] = {
        {members, R"({"list":1,"n":1,"name":1,"ok":1,"x":1})"},
        {newObject<CVariantMap>(), "{}"},
        {newObject<CVariantArray>(), "[]"},
        {holdsEmpty, R"({"a":[]})"},
        {mixed, R"([-3,false,null,0.1,"s"])"},
        {number(INT32_MIN), "-2147483648"},
        {real(1e20), "1e+20"},
        {real(1234567.0), "1.23457e+06"},
        {newObject<CVariantBoolean>(true), "true"},
        {text("a\\nb"), R"("a\\nb")"},
        {text("\"/\b\f\n\r\t"), R"("\"/\b\f\n\r\t")"},
        {text(String(u"\u00e9\u20ac")), "\"\xC3\xA9\xE2\x82\xAC\""},
        {text(String(u"\u0001\u001f")), R"("\u0001\u001f")"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(utf8Of(CJsonPrinter::print(cases[i].variant.get())), cases[i].expected)
            << "case " << i;
}

TEST(CJsonPrinterTest, UnknownKindsAreNullAlone) {
    // With no variant at all the result is a null String and not the word null.
    EXPECT_TRUE(CJsonPrinter::print(nullptr)->isNull());
    P<CVariantArray> array = newObject<CVariantArray>();
    // Inside an array a null pointer has to print as null, or the element would vanish and leave
    // broken JSON.
    array->add(nullptr);
    EXPECT_EQ(utf8Of(CJsonPrinter::print(array.get())), "[null]");
}

TEST(CJsonPrinterTest, JqAcceptsEveryControlCharacterAndNonFiniteNumbers) {
    std::u16string controls;
    // The loop begins at zero, so the text contains U+0000. That is why it is passed on with its
    // size and not with -1.
    for (char16_t c = 0; c < 0x20; ++c)
        controls += c;
    controls += u"\\\"\u007f\u00e9\U0001F600";
    P<CVariantMap> map = newObject<CVariantMap>();
    // The same text serves as key and value, because both must be escaped alike.
    map->put(String::fromUTF16(controls.data(), int(controls.size())),
             text(String::fromUTF16(controls.data(), int(controls.size()))).get());
    P<CVariantArray> numbers = newObject<CVariantArray>();
    // JSON has no spelling for NaN or the infinities, so all three are expected back as null,
    // while negative zero keeps its sign.
    numbers->add(real(std::numeric_limits<double>::quiet_NaN()).get());
    numbers->add(real(std::numeric_limits<double>::infinity()).get());
    numbers->add(real(-std::numeric_limits<double>::infinity()).get());
    numbers->add(real(-0.0).get());
    numbers->add(real(1e-300).get());
    map->put(String("numbers"), numbers.get());

    const std::string json = utf8Of(CJsonPrinter::print(map.get()));
    EXPECT_EQ(lumi_test::runTool("jq -e . @FILE@ >/dev/null", json).exitCode, 0) << json;
    // jq reads the texts back exactly: keys and values as written.
    lumi_test::SToolResult keys = lumi_test::runTool(
        "jq -j '[keys[], (to_entries[0].value)] | map(@json) | join(\" \")' @FILE@", json);
    EXPECT_EQ(keys.exitCode, 0);
    // This is jq's own spelling of the decoded text, which escapes U+007F too, so it need not
    // match the printer's output letter for letter.
    const std::string expectedText =
        R"("\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f)"
        R"(\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c)"
        R"(\u001d\u001e\u001f\\\"\u007f)"
        "\xC3\xA9\xF0\x9F\x98\x80\"";
    // The key of control characters sorts ahead of "numbers" and is also the first entry, so the
    // output is that key, then "numbers", then the first entry's value.
    EXPECT_EQ(keys.output, expectedText + " \"numbers\" " + expectedText);
    lumi_test::SToolResult values = lumi_test::runTool("jq -c .numbers @FILE@", json);
    EXPECT_EQ(values.output, "[null,null,null,-0,1e-300]\n");
}

}  // namespace
}  // namespace peru
