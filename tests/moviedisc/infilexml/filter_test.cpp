// Tests of filters and their parameters: exact forms of every kind and of
// the presets, and how parameters read.
#include "moviedisc/infilexml/filter.h"

#include <gtest/gtest.h>

#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/black_frame_filter.h"
#include "moviedisc/infilexml/bool.h"
#include "moviedisc/infilexml/boolean.h"
#include "moviedisc/infilexml/credits_filter.h"
#include "moviedisc/infilexml/float.h"
#include "moviedisc/infilexml/integer.h"
#include "moviedisc/infilexml/merge_filter.h"
#include "moviedisc/infilexml/pass_through.h"
#include "moviedisc/infilexml/subtitle_filter.h"
#include "moviedisc/infilexml/uri.h"
#include "moviedisc/infilexml/xml_fixture.h"
#include "support/error_text.h"

namespace {

using namespace moviedisc::infilexml;
using lumi_test::printed;
using lumi_test::readAs;
using peru::P;
using peru::String;

// The cast is not checked at run time: it relies on the factory answering "bool" with a CBool, so
// a changed mapping there would break this helper before any expectation runs.
P<CFilterParam> boolOf(bool value) {
    P<CFilterParam> param = createFilterParam("bool");
    param->setName("b");
    static_cast<CBool*>(param.get())->setValue(value);
    return param;
}

// The two truth kinds differ only in wording: "boolean" writes 1 and "bool" writes true or false.
// Floats keep six significant digits, so 1234567 prints as 1.23457e+06. A line break inside an
// attribute has to become &#x0A;, because an XML parser would turn a bare one into a space. A
// pass-through keeps its text in the element body and writes both tags even when that text is
// empty.
TEST(CFilterParamTest, EachKindWritesItsOwnForm) {
    const struct {
        P<CFilterParam> param;
        const char* text;
    } cases[] = {
        {peru::newObject<CBoolean>("on", true), "<boolean name=\"on\" value=\"1\" />\n"},
        {boolOf(true), "<bool name=\"b\" value=\"true\" />\n"},
        {boolOf(false), "<bool name=\"b\" value=\"false\" />\n"},
        {peru::newObject<CFloat>("f", 0.1), "<float name=\"f\" value=\"0.1\" />\n"},
        {peru::newObject<CFloat>("f", 1234567.0), "<float name=\"f\" value=\"1.23457e+06\" />\n"},
        {peru::newObject<CInteger>("i", -7), "<integer name=\"i\" value=\"-7\" />\n"},
        {peru::newObject<CUri>("u", u"file:///b\u00e4r.png"),
         "<uri name=\"u\" value=\"file:///b\xC3\xA4r.png\" />\n"},
        {peru::newObject<CString>("s", "a & b\nc"),
         "<string name=\"s\" value=\"a &amp; b&#x0A;c\" />\n"},
        {peru::newObject<CPassThrough>("p", "<x/>"),
         "<passthrough name=\"p\">&lt;x/&gt;</passthrough>\n"},
        {createFilterParam("passthrough"), "<passthrough name=\"\"></passthrough>\n"},
    };
    // The tag name is passed in from getElementName(), so each comparison checks the name a kind
    // reports as well as the attributes it writes.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].text, printed(*cases[i].param, cases[i].param->getElementName()))
            << "case " << i;
}

// Matching is exact and case-sensitive: "TRUE", "yes" and a missing attribute all read as false
// without an error.
TEST(CFilterParamTest, BooleansReadTrueOnlyForTrueOrOne) {
    const struct {
        const char* xml;
        bool value;
        // A "boolean" keeps the wording it was read with when that wording is known: "true" goes
        // back as "true" and "1" as "1", while "yes" falls back to "0". A "bool" does not: its "1"
        // goes back as "true".
        const char* writtenBack;
    } cases[] = {
        {"<boolean value=\"true\"/>", true, "true"}, {"<boolean value=\"false\"/>", false, "false"},
        {"<boolean value=\"1\"/>", true, "1"},       {"<boolean value=\"yes\"/>", false, "0"},
        {"<boolean value=\"TRUE\"/>", false, "0"},   {"<boolean/>", false, "0"},
        {"<bool value=\"1\"/>", true, "true"},       {"<bool/>", false, "false"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TiXmlDocument document;
        parseXmlText(document, cases[i].xml);
        P<CFilterParam> param = readFilterParam(*document.RootElement());
        // Both kinds share this base class. The assertion after it ends the test on a wrong type,
        // before the null pointer would be used.
        auto* boolean = dynamic_cast<CBooleanParamBase*>(param.get());
        ASSERT_TRUE(boolean) << "case " << i;
        EXPECT_EQ(cases[i].value, boolean->getValue()) << "case " << i;
        // writeXml() fills an element it is given and leaves the tag alone, so any name serves
        // here.
        TiXmlElement element("x");
        param->writeXml(element);
        EXPECT_STREQ(cases[i].writtenBack, element.Attribute("value")) << "case " << i;
        // With no name attribute the name is null, whereas a parameter fresh from the factory has
        // a name that is empty.
        EXPECT_TRUE(param->getName()->isNull()) << "case " << i;
    }
}

// Texts with spaces at their ends, or that TinyXML's parser would decode, come back as
// written and print as they did: the credits filter's pages and the authoring filter's
// documents travel to the worker this way.
TEST(CFilterParamTest, PassThroughTextsComeBackAsWritten) {
    // "&#x41; is no A" would come back as "A is no A" if the text were decoded once too often, and
    // the "]]>" entries would end a CDATA section early if they were written into one unchanged.
    const char* const texts[] = {
        " leading",
        "trailing ",
        "  both  ",
        " inner  run  of   spaces ",
        "   ",
        "one space",
        "tab\tand\nline",
        " \n  indented\n ",
        "&#x41; is no A",
        "&amp; & &#",
        "",
        " <page> x </page> ",
        " ]]> twice ]]>",
        "]]> ",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Print, read, then print again: the first check compares the text itself, the second
        // makes sure that a text which was read back is also written in the same form as before.
        const std::string once = printed(*peru::newObject<CPassThrough>("p", text), "passthrough");
        P<CPassThrough> back = readAs<CPassThrough>(once);
        EXPECT_EQ(String(text), back->getText());
        EXPECT_EQ(printed(*back, "passthrough"), once);
    }
    // What has no spaces at its ends prints as before; its inner runs read as one.
    EXPECT_EQ(printed(*peru::newObject<CPassThrough>("p", "a  b & c"), "passthrough"),
              "<passthrough name=\"p\">a  b &amp; c</passthrough>\n");
}

// Base64 carries the line break and the ampersand through the parser untouched, while a plain
// element body has its white space condensed.
TEST(CFilterParamTest, MimeStringsKeepWhatPassThroughCondenses) {
    P<CString> mime =
        readAs<CString>("<string name=\"t\" usesmime=\"1\"><![CDATA[YSAmIGIKYw==]]></string>");
    EXPECT_TRUE(mime->getUsesMime());
    EXPECT_EQ(String("a & b\nc"), mime->getValue());
    // The flag survives reading, so the value goes out as Base64 in a CDATA section again and no
    // value attribute appears.
    EXPECT_EQ("<string name=\"t\" usesmime=\"1\">\n\t<![CDATA[YSAmIGIKYw==]]>\n</string>\n",
              printed(*mime, "string"));
    // Runs of white space, line breaks included, shrink to one space and the ends are dropped: "\n
    // two\n   words  " becomes "two words".
    P<CPassThrough> condensed =
        readAs<CPassThrough>("<passthrough name=\"p\">\n  two\n   words  </passthrough>");
    EXPECT_EQ(String("two words"), condensed->getText());
    // An element without any body yields a null text.
    EXPECT_TRUE(readAs<CPassThrough>("<passthrough/>")->getText()->isNull());
}

TEST(CFilterParamTest, MimeStringEdgeCases) {
    // Only complete groups of four characters count. "QUJDR" and "QUJDRA" give ABC from their
    // first four, and the unpadded rest is dropped. Padding may stand in the middle: "QUI=" gives
    // AB and "QQ==" adds A. A decoded byte that is not valid UTF-8 turns into U+FFFD. When
    // usesmime is "0", the value attribute is used and the body is ignored.
    const struct {
        const char* xml;
        // A null pointer here stands for a null string, which is kept apart from an empty one: an
        // empty Base64 body gives an empty value, an absent value attribute gives null.
        const char16_t* value;
    } cases[] = {
        {"<string usesmime=\"1\"><![CDATA[QUJDR]]></string>", u"ABC"},
        {"<string usesmime=\"1\"><![CDATA[QUJDRA]]></string>", u"ABC"},
        {"<string usesmime=\"1\"><![CDATA[QUI=QQ==]]></string>", u"ABA"},
        {"<string usesmime=\"1\"><![CDATA[]]></string>", u""},
        {"<string usesmime=\"1\"/>", u""},
        {"<string usesmime=\"1\"><b/></string>", u""},
        {"<string usesmime=\"1\">/w==</string>", u"\uFFFD"},
        {"<string usesmime=\"0\" value=\"v\"><![CDATA[QQ==]]></string>", u"v"},
        {"<string usesmime=\"x\"/>", nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CString> read = readAs<CString>(cases[i].xml);
        if (cases[i].value)
            EXPECT_EQ(String(cases[i].value), read->getValue()) << "case " << i;
        else
            EXPECT_TRUE(read->getValue()->isNull()) << "case " << i;
    }
    // Characters outside the Base64 alphabet raise an error, even a single space between groups.
    // The second literal is split because a hex escape takes in every hex digit that follows, so
    // "\xA9A" would be read as one oversized escape.
    for (const char* bad : {"<string usesmime=\"1\">QUJD RA==</string>",
                            "<string usesmime=\"1\"><![CDATA[QUJD\xC3\xA9"
                            "A==]]></string>"})
        EXPECT_EQ(String("invalid Base64 text in string parameter"),
                  lumi_test::errorTextOf<peru::CError>([&] { readAs<CString>(bad); }))
            << bad;
}

// A created parameter reports the very name it was asked for, which is what lets a written element
// find its way back to the same kind. An unlisted name throws.
TEST(CFilterParamTest, FactoryKnowsSevenKinds) {
    for (const char* name :
         {"string", "passthrough", "boolean", "bool", "uri", "float", "integer"}) {
        P<CFilterParam> param = createFilterParam(name);
        EXPECT_EQ(String(name), param->getElementName());
        EXPECT_TRUE(param->getName()->isEmpty());
    }
    EXPECT_EQ(String("unknown filter param type"),
              lumi_test::errorTextOf<peru::CError>([] { createFilterParam("double"); }));
}

TEST(CFilterTest, WritesAndReadsParametersInOrder) {
    P<CFilter> filter = peru::newObject<CFilter>(2.5, u"/filters/gl\u00fchen.filter");
    filter->setName("f1");
    filter->addStringParameter("text", "hello");
    filter->addFloatParameter("alpha", 0.5);
    // The typed add methods and addParameter() feed one list, so the order of the calls is the
    // order of the elements and of the indexes used below.
    filter->addParameter(peru::newObject<CInteger>("n", 2));
    const std::string text = printed(*filter, "filter");
    EXPECT_EQ("<filter id=\"f1\" duration=\"2.5\" src=\"/filters/gl\xC3\xBChen.filter\">\n"
              "\t<string name=\"text\" value=\"hello\" />\n"
              "\t<float name=\"alpha\" value=\"0.5\" />\n"
              "\t<integer name=\"n\" value=\"2\" />\n"
              "</filter>\n",
              text);
    P<CFilter> read = readAs<CFilter>(text);
    // This has to be an assertion, since getParameter(2) below needs a third entry.
    ASSERT_EQ(3, read->getParameterCount());
    EXPECT_EQ(String("integer"), read->getParameter(2)->getElementName());
    EXPECT_EQ(text, printed(*read, "filter"));
    // One unknown child makes the whole read fail, even though the float before it is acceptable.
    EXPECT_EQ(String("unknown filter param type"), lumi_test::errorTextOf<peru::CError>([] {
                  readAs<CFilter>("<filter><float/><parameter/></filter>");
              }));
}

TEST(CFilterTest, CreditsPagesFollowTheOtherParameters) {
    // The negative duration is replaced by 0 here, while the authoring and black frame filters
    // keep their -1.
    P<CCreditsFilter> credits = peru::newObject<CCreditsFilter>(-1);
    EXPECT_EQ(0, credits->getDuration());
    EXPECT_EQ(String("creditsfilter"), credits->getFilterName());
    for (const char* page : {"<page1/>", "two", "three"})
        credits->addPlugindata(page);
    // Added after the pages yet written before them: pages are held apart from the parameters and
    // numbered from zero as they go out.
    credits->addFloatParameter("speed", 1);
    const std::string text = printed(*credits, "filter");
    EXPECT_EQ("<filter duration=\"0\" src=\"creditsfilter/filter_credits.filter\">\n"
              "\t<float name=\"speed\" value=\"1\" />\n"
              "\t<passthrough name=\"plugindata_0\">&lt;page1/&gt;</passthrough>\n"
              "\t<passthrough name=\"plugindata_1\">two</passthrough>\n"
              "\t<passthrough name=\"plugindata_2\">three</passthrough>\n"
              "</filter>\n",
              text);
    // A plain filter sees pages as ordinary pass-through parameters, so it counts 1 + 3 = 4 and
    // prints the same text.
    P<CFilter> plain = readAs<CFilter>(text);
    EXPECT_EQ(4, plain->getParameterCount());
    EXPECT_EQ(text, printed(*plain, "filter"));
    // A credits filter reads its pages as parameters and as plug-in data.
    P<CCreditsFilter> reread = peru::newObject<CCreditsFilter>(0);
    TiXmlDocument document;
    parseXmlText(document, String::fromCodePage(text.c_str(), -1));
    reread->readXml(*document.RootElement());
    EXPECT_EQ(4, reread->getParameterCount());
    // The pages are now held twice, once as parameters and once as plug-in data, and both are
    // written. Reading back into this class is therefore not a stable round trip, unlike reading
    // into CFilter.
    EXPECT_NE(text, printed(*reread, "filter"));
}

TEST(CFilterTest, PresetsSetSourceDurationAndParameters) {
    // Each preset supplies its own src, and each setter adds a parameter with a fixed name and
    // kind. The parameters here stand in the order of the calls.
    P<CAuthoringFilter> authoring = peru::newObject<CAuthoringFilter>(-1);
    authoring->setSkinPath("skins/blue");
    authoring->setPlugindata("data");
    authoring->setNoAlpha(true);
    EXPECT_EQ("<filter duration=\"-1\" src=\"authoringfilter/filter_authoring.filter\">\n"
              "\t<string name=\"skinpath\" value=\"skins/blue\" />\n"
              "\t<passthrough name=\"plugindata\">data</passthrough>\n"
              "\t<boolean name=\"noalpha\" value=\"1\" />\n"
              "</filter>\n",
              printed(*authoring, "filter"));

    P<CSubtitleFilter> subtitles = peru::newObject<CSubtitleFilter>(-1);
    subtitles->setPlugindata("subs");
    // An explicit source replaces the preset path, but the filter name stays "subtitlefilter". As
    // with credits, the duration of -1 becomes 0.
    subtitles->setSource("/opt/filters/sub.filter");
    EXPECT_EQ(String("subtitlefilter"), subtitles->getFilterName());
    EXPECT_EQ("<filter duration=\"0\" src=\"/opt/filters/sub.filter\">\n"
              "\t<passthrough name=\"plugindata\">subs</passthrough>\n"
              "</filter>\n",
              printed(*subtitles, "filter"));

    // Without parameters the element closes itself.
    EXPECT_EQ("<filter duration=\"-1\" src=\"blackframefilter/filter_blackframe.filter\" />\n",
              printed(*peru::newObject<CBlackFrameFilter>(-1), "filter"));
    EXPECT_EQ("<filter duration=\"3\" src=\"mergefilter/filter_merge.filter\" />\n",
              printed(*peru::newObject<CMergeFilter>(3), "filter"));
}

}  // namespace
