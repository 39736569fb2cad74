// Tests of the String value: construction, the shared strings, factories,
// conversions and operators.
#include "peru/string.h"

#include <cstring>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "peru/referencable.h"
#include "peru/shared_strings.h"
#include "peru/string_storage.h"
#include "peru/utf8_string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_test {
namespace {

using testing::bytesOf;
using testing::codePointsOf;

// Casts across from the string interface to the counting base and uses the result unchecked, so
// the text must hold an object that derives from CReferencable.
int referencesOf(const String& text) {
    return dynamic_cast<CReferencable*>(text.get())->getReferenceCountForTesting();
}

// The empty and the null string are two separate shared objects that still compare equal, both
// having length 0. Only isNull or a pointer comparison tells them apart.
TEST(StringTest, DefaultIsEmptyAndTagIsNull) {
    String empty;
    String null{SNull()};
    EXPECT_EQ(empty.get(), getEmptyString().get());
    EXPECT_EQ(null.get(), getNullUTF8String().get());
    EXPECT_FALSE(empty->isNull());
    EXPECT_TRUE(null->isNull());
    EXPECT_EQ(empty->getLength(), 0);
    EXPECT_EQ(null->getLength(), 0);
    EXPECT_EQ(empty, null);
    EXPECT_TRUE(empty->isZeroTerminated());
}

TEST(StringTest, NullPointersGiveTheNullStringOfTheirKind) {
    // The pointers are typed so that each picks its own constructor. The pointer type then decides
    // the encoding of the null string: char gives the code page one, char16_t the UTF-16 one,
    // uint32_t the UTF-32 one.
    const char* narrow = nullptr;
    const char16_t* wide = nullptr;
    const uint32_t* utf32 = nullptr;
    const struct {
        String text;
        const P<IString>& expected;
    } cases[] = {
        {String(narrow), getNullCodePageString()},
        {String(wide), getNullUTF16String()},
        {String(utf32), getNullUTF32String()},
        {String(static_cast<IString*>(nullptr)), getNullUTF8String()},
        {String(P<IString>()), getNullUTF8String()},
        {String::fromUTF16(nullptr, 3), getNullUTF16String()},
        {String::fromCodePage(nullptr, -1), getNullCodePageString()},
        {String::fromUTF8(nullptr, -1), getNullUTF8String()},
        {String::fromUTF32(static_cast<const uint32_t*>(nullptr), -1), getNullUTF32String()},
        {String::fromLatin1(nullptr, -1), getNullLatin1String()},
        {String::adoptUTF16(nullptr), getNullUTF16String()},
        {String::referUTF16(nullptr, 2), getNullUTF16String()},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Compares pointers because == would also accept the shared empty string, which equals a
        // null one.
        EXPECT_EQ(cases[i].text.get(), cases[i].expected.get());
        EXPECT_TRUE(cases[i].text->isNull());
        EXPECT_EQ(cases[i].text->getEncodingId(), cases[i].expected->getEncodingId());
    }
}

TEST(StringTest, LiteralsAreReferredToAndOtherTextIsCopied) {
    // The String keeps this address instead of copying the characters, so the array has to outlive
    // it; static storage ensures that.
    static const char kLiteral[] = "abc";
    String literal(kLiteral);
    EXPECT_EQ(literal->getData(), static_cast<const void*>(kLiteral));
    EXPECT_EQ(literal->getEncodingId(), kCodePageEncodingId);
    EXPECT_TRUE(literal->isZeroTerminated());

    String wideLiteral(u"\u00e9t\u00e9");
    EXPECT_EQ(wideLiteral->getEncodingId(), kUTF16EncodingId);
    EXPECT_EQ(wideLiteral->getLength(), 3);

    // Going through a pointer loses the array type, so the same characters are now copied: the
    // address differs while the text stays equal.
    const char* pointer = kLiteral;
    String copied(pointer);
    EXPECT_NE(copied->getData(), static_cast<const void*>(kLiteral));
    EXPECT_EQ(copied, literal);

    // A writable array may change after the call, so it is copied.
    char buffer[8] = "xyz";
    String fromBuffer(buffer);
    // Overwriting the buffer after construction shows the copy: a String that merely pointed at it
    // would now read "QQQ".
    std::strcpy(buffer, "QQQ");
    EXPECT_EQ(fromBuffer, String("xyz"));
}

TEST(StringTest, CopiesShareTheObjectAndSelfAssignmentKeepsIt) {
    String text = String::fromUTF8("shared", -1);
    // A freshly built string is not one of the shared objects, so its count starts at exactly 1
    // and the later counts can be checked as exact numbers.
    EXPECT_EQ(referencesOf(text), 1);
    String copy = text;
    EXPECT_EQ(copy.get(), text.get());
    EXPECT_EQ(referencesOf(text), 2);
    const String& alias = copy;
    // The alias names copy itself, so this is a self-assignment. The count must stay 2: a lost
    // reference would show as 1, a leaked one as 3.
    copy = alias;
    EXPECT_EQ(referencesOf(text), 2);
    // Assigning the raw pointer of the object already held must also take and release one
    // reference in balance.
    copy = text.get();
    EXPECT_EQ(referencesOf(text), 2);
    // Pointing copy at another object gives back its reference, which leaves text as the single
    // owner.
    copy = String();
    EXPECT_EQ(referencesOf(text), 1);
    EXPECT_EQ(text, String("shared"));
}

TEST(StringTest, ConversionsAnswerTheSameObjectWhenAlreadyInForm) {
    String utf16 = String(u"abc");
    EXPECT_EQ(utf16.toUTF16().get(), utf16.get());
    // A slice has the right encoding but does not count as zero-terminated. The as form asks for
    // the encoding alone and answers the slice itself; the to form also needs the terminator and
    // so builds a new string.
    String slice = utf16.substring(1, 3);
    EXPECT_EQ(slice.asUTF16().get(), slice.get());
    String terminated = slice.toUTF16();
    EXPECT_NE(terminated.get(), slice.get());
    EXPECT_TRUE(terminated->isZeroTerminated());
    EXPECT_EQ(terminated, String("bc"));

    String utf8 = String::fromUTF8("x", -1);
    EXPECT_EQ(utf8.toUTF8().get(), utf8.get());
    EXPECT_EQ(utf8.asUTF8().get(), utf8.get());
    String codePage("y");
    EXPECT_EQ(codePage.toCodePage().get(), codePage.get());
    String latin1 = String::fromLatin1("z", -1);
    EXPECT_EQ(latin1.toLatin1().get(), latin1.get());
}

TEST(StringTest, ConversionsOfNullStringsStayNull) {
    // The tag gives the null UTF-8 string, so toUTF8 answers the same object, while the other
    // conversions switch to the shared null string of their target encoding.
    String null{SNull()};
    EXPECT_EQ(null.toUTF8().get(), getNullUTF8String().get());
    EXPECT_EQ(null.toUTF16().get(), getNullUTF16String().get());
    EXPECT_EQ(null.asUTF16().get(), getNullUTF16String().get());
    EXPECT_EQ(null.toCodePage().get(), getNullCodePageString().get());
    EXPECT_EQ(null.toLatin1().get(), getNullLatin1String().get());
}

TEST(StringTest, ConversionsLeaveOutOrReplaceWhatTheTargetCannotHold) {
    // Two ordinary letters surround a character outside Latin-1, a value above the Unicode range
    // and a lone surrogate, so each target has to deal with all three.
    const uint32_t points[] = {'a', 0x20AC, 0x110000, 0xD800, 'b'};
    String text = String::fromUTF32(points, 5);
    // Latin-1 replaces instead of dropping: each of the three middle values becomes one question
    // mark, and the length stays 5.
    EXPECT_EQ(bytesOf(text.toLatin1()), "a???b");
    EXPECT_EQ(text.toCodePage()->getLength(), 4);  // above U+10FFFF left out
    // The surrogate is kept here as the three bytes ED A0 80. The literal is split before the b
    // because b is a hex digit and would otherwise be read as part of the \x80 escape.
    EXPECT_EQ(bytesOf(text.toCodePage()), "a\xE2\x82\xAC\xED\xA0\x80"
                                          "b");
    EXPECT_EQ(text.toUTF16()->getLength(), 3);  // no surrogate code points in UTF-16
}

TEST(StringTest, FactoriesCopyAdoptAndRefer) {
    // A length of 0 with a valid pointer gives an empty string; a null pointer is what gives a
    // null one.
    String empty = String::fromUTF16(u"abc", 0);
    EXPECT_FALSE(empty->isNull());
    EXPECT_EQ(empty->getLength(), 0);
    EXPECT_TRUE(empty->isZeroTerminated());

    String part = String::fromUTF8("hello", 3);
    EXPECT_EQ(part, String("hel"));
    EXPECT_TRUE(part->isZeroTerminated());

    // Adopting hands the array over to the string without copying, hence the equal address below,
    // and the test must not delete it. With no length passed, the final 0 marks the end.
    char16_t* units = new char16_t[3]{u'h', u'i', 0};
    String adopted = String::adoptUTF16(units);
    EXPECT_EQ(adopted->getData(), static_cast<const void*>(units));
    EXPECT_EQ(adopted, String("hi"));

    // The unit just after the given length is 'd', not 0, so the adopted string has to report that
    // it is not zero-terminated.
    char* bytes = new char[4]{'a', 'b', 'c', 'd'};
    String unterminated = String::adoptUTF8(bytes, 3);
    EXPECT_FALSE(unterminated->isZeroTerminated());
    EXPECT_EQ(unterminated->getLength(), 3);

    static const char16_t kPair[] = {u'x', 0xD83D, 0xDE00, u'y'};
    // Takes the first three of four units: x and a surrogate pair. That makes 3 * 2 = 6 bytes but
    // two characters, so byte length and length must not be derived from each other.
    String referred = String::referUTF16(kPair, 3);
    EXPECT_EQ(referred->getData(), static_cast<const void*>(kPair));
    EXPECT_FALSE(referred->isZeroTerminated());
    EXPECT_EQ(referred->getByteLength(), 6);
    EXPECT_EQ(referred->getLength(), 2);  // the pair is one character

    P<CUTF8String> typed = newObject<CUTF8String>("typed", -1, -1, EStorageMode::copy);
    EXPECT_EQ(String(typed), String("typed"));
    EXPECT_EQ(String(newObject<CUTF8String>("moved", -1, -1, EStorageMode::copy)), String("moved"));

    // Decodes UTF-8 input straight into a UTF-16 string: the five bytes become three characters.
    String decoded = String::fromUTF16Of("\xC3\xA9t\xC3\xA9", -1);
    EXPECT_EQ(decoded->getEncodingId(), kUTF16EncodingId);
    EXPECT_EQ(codePointsOf(decoded), (std::vector<uint32_t>{0xE9, 't', 0xE9}));

    // A length of -1 asks for the text up to its terminator; -2 has no such meaning and is
    // rejected with an exception.
    EXPECT_THROW(String::fromUTF8("abc", -2), CInvalidArgError);
}

TEST(StringTest, ConstructorsReadTheCodePageAndOperationsReadLatin1) {
    const char* utf8 = "\xC3\xA9";
    // The same two bytes are read in two ways: the constructor decodes them to the one character
    // E9, while operator+ takes each byte as a character of its own, C3 and A9.
    EXPECT_EQ(codePointsOf(String(utf8)), (std::vector<uint32_t>{0xE9}));
    EXPECT_EQ(codePointsOf(String() + utf8), (std::vector<uint32_t>{0xC3, 0xA9}));
    EXPECT_EQ(codePointsOf("\xE9" + String("x")), (std::vector<uint32_t>{0xE9, 'x'}));
}

TEST(StringTest, OperatorsBuildNewStrings) {
    String base("ab");
    EXPECT_EQ(base + "c", String("abc"));
    EXPECT_EQ(base + u"\u20ac", String::fromUTF8("ab\xE2\x82\xAC", -1));
    EXPECT_EQ(base + String("cd"), String("abcd"));
    EXPECT_EQ("x" + base, String("xab"));
    EXPECT_EQ(u"y" + base, String("yab"));
    EXPECT_EQ(base.prepend("0"), String("0ab"));
    EXPECT_EQ(base.append(u"!"), String("ab!"));
    EXPECT_TRUE(base != String("ab "));

    // grown starts out sharing the object of base, so += must give grown a new string instead of
    // changing the shared one; the last check on base proves it.
    String grown = base;
    grown += "c";
    grown += u"d";
    grown += String("e");
    EXPECT_EQ(grown, String("abcde"));
    EXPECT_EQ(base, String("ab"));

    EXPECT_EQ(String("a %NAME% b %NAME%").replace("%NAME%", "x"), String("a x b x"));
    EXPECT_EQ(String("abcd").replaceRange(1, 2, u"X"), String("aXd"));
    // The -1 stands for everything up to the end, so from position 3 only the d is replaced.
    EXPECT_EQ(String("abcd").replaceRange(SStringPosition(3, 3), -1, String("Z")), String("abcZ"));
    // The second argument moves the place of comparison: "bc" is looked for at index 1, not at the
    // start of the text.
    EXPECT_TRUE(String("abcd").startsWith("bc", 1));
    EXPECT_EQ(String("abcd").substring(1), String("bcd"));
}

}  // namespace
}  // namespace string_test
}  // namespace peru
