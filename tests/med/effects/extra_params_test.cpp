// Parameter sets: order, duplicates, exact lookup, shared values, and the
// filter parameters they write, judged by xmllint.
#include "med/effects/extra_params_impl.h"

#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "moviedisc/infilexml/filter.h"
#include "support/outside_tool.h"

namespace med {
namespace {

// Fills parameter sets, writes them into filters and reads the resulting XML back with an outside
// tool. filterText turns a filter into text, and xpath asks xmllint for one value from that text,
// so the expected results do not depend on the program's own XML reading. The remaining tests look
// at the set itself: lookup by name, and values shared between sets.
std::string filterText(const moviedisc::infilexml::CFilter& filter) {
    TiXmlElement element("filter");
    filter.writeXml(element);
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}

// The expression is put in single quotes, so it cannot contain one itself.
std::string xpath(const std::string& expression, const std::string& document) {
    std::string output =
        lumi_test::runTool("xmllint --xpath '" + expression + "' @FILE@", document).output;
    // Takes off the line end after xmllint's result, so that it compares equal to plain text such
    // as "6".
    if (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

TEST(CExtraParamsImplTest, WritesOneNodePerValueInOrderWithDuplicates) {
    peru::P<CExtraParamsImpl> set = CExtraParamsImpl::create();
    set->add(CExtraParamsFloatValue::create("f", 1.0));
    set->add(CExtraParamsFloatValue::create("f", 2.0));
    set->add(CExtraParamsIntegerValue::create("count", 7));
    set->add(CExtraParamsBooleanValue::create("enableshadow", true));
    set->add(CExtraParamsStringValue::create("color", "red"));
    set->add(CExtraParamsURIValue::create("first", wxFileName("/tmp/my pictures/a.jpg")));

    // Writing into two filters shows that addToFilter neither uses up nor alters the set.
    moviedisc::infilexml::CFilter first, second;
    set->addToFilter(first);
    set->addToFilter(second);
    const std::string text = filterText(first);
    EXPECT_EQ(text, filterText(second));
    EXPECT_EQ(set->getCount(), 6);

    // Both values named "f" count: a second value of the same name is added, not put in place of
    // the first.
    EXPECT_EQ(xpath("count(/filter/*)", text), "6");
    std::string names;
    // XPath counts positions from 1. Each round adds "type:name " for one node, which checks
    // kinds, names and order in one string.
    for (int i = 1; i <= 6; ++i)
        names += xpath("name(/filter/*[" + std::to_string(i) + "])", text) + ":" +
                 xpath("string(/filter/*[" + std::to_string(i) + "]/@name)", text) + " ";
    EXPECT_EQ(names, "float:f float:f integer:count boolean:enableshadow string:color uri:first ");
    // Whole floats are written without decimals, 1.0 as "1".
    EXPECT_EQ(xpath("string(/filter/*[1]/@value)", text), "1");
    EXPECT_EQ(xpath("string(/filter/*[2]/@value)", text), "2");
    EXPECT_EQ(xpath("string(/filter/*[3]/@value)", text), "7");
    EXPECT_EQ(xpath("string(/filter/*[5]/@value)", text), "red");
    // The file name becomes a file URI, with the blank escaped as %20.
    EXPECT_EQ(xpath("string(/filter/*[6]/@value)", text), "file:///tmp/my%20pictures/a.jpg");
}

TEST(CExtraParamsImplTest, EmptySetAddsNothing) {
    moviedisc::infilexml::CFilter filter;
    CExtraParamsImpl::create()->addToFilter(filter);
    EXPECT_EQ(filter.getParameterCount(), 0);
}

TEST(CExtraParamsImplTest, FindIsExactAndReturnsTheFirst) {
    peru::P<CExtraParamsImpl> set = CExtraParamsImpl::create();
    set->add(CExtraParamsFloatValue::create("OffsetX", 1.0));
    set->add(CExtraParamsFloatValue::create("OffsetX", 2.0));
    // The set keeps the value alive, so the plain pointer stays valid after the pointer returned
    // by find is gone.
    auto* found = dynamic_cast<CExtraParamsFloatValue*>(set->find("OffsetX").get());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getValue(), 1.0);
    // Case and trailing blanks count, and an empty name finds nothing here.
    EXPECT_FALSE(set->find("offsetx"));
    EXPECT_FALSE(set->find("OffsetX "));
    EXPECT_FALSE(set->find(""));
}

TEST(CExtraParamsImplTest, AddAllSharesTheValues) {
    peru::P<CExtraParamsImpl> source = CExtraParamsImpl::create();
    source->add(CExtraParamsStringValue::create("fadein", "true"));
    peru::P<CExtraParamsImpl> target = CExtraParamsImpl::create();
    target->addAll(*source);
    // Changed through the target and read through the source: addAll passes on the same value
    // objects, not copies.
    dynamic_cast<CExtraParamsStringValue&>(*target->find("fadein")).setValue("false");
    EXPECT_EQ(dynamic_cast<CExtraParamsStringValue&>(*source->find("fadein")).getValue(),
              "false");
    // Adding a set to itself must come to an end although the list grows meanwhile; its one value
    // becomes two.
    target->addAll(*target);
    EXPECT_EQ(target->getCount(), 2);
}

}  // namespace
}  // namespace med
