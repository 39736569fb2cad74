// GUIDs: new ones, their registry text form, parsing and comparison.
#include "peru/win32/guid_factory.h"

#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/guid_factory.h"
#include "peru/object_error.h"
#include "peru/win32/guid.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

/// A GUID of another kind, for the cast error of `equals`.
class CForeignGUID : public CObject, public virtual IGUID {
public:
    String toString() const override { return String("{x}"); }
    // Not reached by the cast test below, where the foreign GUID is the argument and the factory's
    // own GUID is the receiver.
    bool equals(const IGUID*) const override { return false; }
    P<IGUID> tryParse(const String&) const override { return nullptr; }
};

TEST(CGUIDFactoryTest, ParsesAndPrintsTheRegistryForm) {
    const char* canonical = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";
    // Letter case is ignored and the braces may be left out. The last text has only a closing
    // brace, so the two need not come as a pair. All four print in upper case with both braces.
    for (const char* text : {canonical, "6B29FC40-CA47-1067-B31D-00DD010662DA",
                             "{6b29fc40-ca47-1067-b31d-00dd010662da}",
                             "6b29fc40-CA47-1067-b31d-00DD010662da}"}) {
        P<IGUID> guid = getGUIDFactory()->createGUIDFromString(String(text));
        EXPECT_EQ(canonical, toUTF8Bytes(guid->toString())) << text;
    }
    SGUID fields = cast<IWin32GUID>(
                       getGUIDFactory()->createGUIDFromString(String(canonical)).get())
                       ->getGUID();
    EXPECT_EQ(0x6B29FC40u, fields.data1);
    EXPECT_EQ(0xCA47, fields.data2);
    EXPECT_EQ(0x1067, fields.data3);
    // The last eight bytes keep the order of the text, across the hyphen: B3 1D 00 DD 01 06 62 DA.
    EXPECT_EQ(0xB3, fields.data4[0]);
    EXPECT_EQ(0xDA, fields.data4[7]);
}

TEST(CGUIDFactoryTest, RefusesTextThatIsNoGUID) {
    // Among these are missing hyphens, a last group of 11 or 13 digits instead of 12, a letter
    // beyond F, a plus sign for a hyphen, doubled braces and a leading space.
    const char* bad[] = {"", "{}", "6B29FC40CA471067B31D00DD010662DA",
                         "{6B29FC40-CA47-1067-B31D-00DD010662D}",
                         "{6B29FC40-CA47-1067-B31D-00DD010662DAA}",
                         "{6B29FC40-CA47-1067-B31D-00DD010662DG}",
                         "{6B29FC40+CA47-1067-B31D-00DD010662DA}",
                         "{{6B29FC40-CA47-1067-B31D-00DD010662DA}}",
                         " 6B29FC40-CA47-1067-B31D-00DD010662DA"};
    // tryParse is a member, so some GUID is needed to call it on; its value plays no part.
    P<IGUID> any = getGUIDFactory()->createGUID();
    for (const char* text : bad) {
        try {
            getGUIDFactory()->createGUIDFromString(fromUTF8Bytes(text));
            ADD_FAILURE() << text;
        } catch (const CException& error) {
            EXPECT_EQ("Error create GUID", toUTF8Bytes(error.getText()));
            EXPECT_EQ("OS Error", toUTF8Bytes(error.getType()));
        }
        // The same text that makes the factory throw makes tryParse return null.
        EXPECT_FALSE(any->tryParse(fromUTF8Bytes(text))) << text;
    }
}

TEST(CGUIDFactoryTest, NewGUIDsAreRandomVersionFourAndCompareByValue) {
    std::set<std::string> texts;
    for (int i = 0; i < 100; ++i) {
        P<IGUID> guid = getGUIDFactory()->createGUID();
        std::string text = toUTF8Bytes(guid->toString());
        // 32 digits, 4 hyphens and 2 braces make 38. The ASSERT also protects the fixed indexes
        // below: 15 is the first digit of the third group and 20 the first of the fourth.
        ASSERT_EQ(38u, text.size());
        EXPECT_EQ('4', text[15]) << text;  // version nibble of Data3
        // The variant's top two bits are 10, which leaves 8, 9, A or B as the digit.
        EXPECT_NE(std::string::npos, std::string("89AB").find(text[20])) << text;  // variant
        texts.insert(text);
        P<IGUID> copy = guid->tryParse(guid->toString());
        ASSERT_TRUE(copy);
        EXPECT_TRUE(guid->equals(copy.get()));
        EXPECT_TRUE(copy->equals(guid.get()));
    }
    // The set drops duplicates, so 100 entries mean that no two GUIDs were the same.
    EXPECT_EQ(100u, texts.size());
    P<IGUID> guid = getGUIDFactory()->createGUID();
    EXPECT_FALSE(guid->equals(getGUIDFactory()->createGUID().get()));
    // Null merely compares unequal, whereas a GUID of another class is a cast error.
    EXPECT_FALSE(guid->equals(nullptr));
    P<IGUID> foreign = newObject<CForeignGUID>();
    EXPECT_THROW(guid->equals(foreign.get()), CCastError);
}

}  // namespace
}  // namespace peru::win32
