// Ken Burns values: their XML form, their filter parameters, the frame
// geometry and the random movements drawn from a stub generator.
#include "med/effects/ken_burns_params.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_random_params.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/float.h"
#include "peru/wxutil/wx_string.h"

namespace med {
namespace {

// Checks that six numbers, a start and an end position each with x, y and z, survive every form
// they take. They are written to and read from XML nodes, appended to a filter as named float
// parameters, converted to and from a crop rectangle, and drawn at random. The helpers turn each
// form into a plain vector, so a whole set is compared at once and in order. The random source
// takes its generator as a function, which lets the tests fix the number behind each movement.
std::unique_ptr<wxXmlDocument> parse(const std::string& text) {
    wxStringInputStream in(wxString::FromUTF8(text));
    auto document = std::make_unique<wxXmlDocument>();
    EXPECT_TRUE(document->Load(in));
    return document;
}

std::vector<double> valuesOf(const CKenBurnsParams& params) {
    return {params.getStartX(), params.getStartY(), params.getStartZ(),
            params.getEndX(),   params.getEndY(),   params.getEndZ()};
}

std::vector<std::string> parameterNames(const moviedisc::infilexml::CFilter& filter) {
    std::vector<std::string> names;
    for (int i = 0; i < filter.getParameterCount(); ++i)
        names.push_back(wxutil::toWxString(filter.getParameter(i)->getName()).utf8_string());
    return names;
}

// Same order as valuesOf: start before end, and x, y, z within each.
const std::vector<std::string> kNames = {"startx", "starty", "startz", "endx", "endy", "endz"};

TEST(CKenBurnsParamsTest, WritesSixFloatsWithSixDecimalsAndReadsThemBackAsCustom) {
    // Starts with the random type so that the change to custom after reading is visible.
    peru::P<CKenBurnsParams> params = createKenBurnsParams(kKenBurnsRandom);
    params->setStart(-0.1, 0.25, 0.15);
    params->setEnd(0.5, -0.125, 0.44);
    wxXmlDocument document;
    document.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "effect"));
    params->writeXml(document.GetRoot());

    std::vector<std::string> written;
    // Walks the children in document order, so the comparison below covers their order as well as
    // their text.
    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
        written.push_back((node->GetName() + " " + node->GetAttribute("name") + "=" +
                           node->GetAttribute("value"))
                              .utf8_string());
    EXPECT_EQ(written, (std::vector<std::string>{
                           "float startx=-0.100000", "float starty=0.250000",
                           "float startz=0.150000", "float endx=0.500000",
                           "float endy=-0.125000", "float endz=0.440000"}));

    CKenBurnsParams back(kKenBurnsRandom);
    back.readXml(document.GetRoot());
    // Exact equality holds because none of these values has more than six decimals, so the written
    // text parses back to the same doubles.
    EXPECT_EQ(valuesOf(back), valuesOf(*params));
    EXPECT_EQ(back.getType(), kKenBurnsCustom);
}

TEST(CKenBurnsParamsTest, ReadingTakesExactNamesAndResetsTheRest) {
    // In turn: no children give zeros; a name in other case or a missing name is ignored; a
    // missing value reads as 0; of two equal names the last wins; a decimal comma is accepted, so
    // "0,5" is 0.5, while "x" gives 0; an int element is ignored, and -1.5 is kept without
    // clamping.
    struct SCase {
        const char* children;
        std::vector<double> expected;
    } cases[] = {
        {"", {0, 0, 0, 0, 0, 0}},
        {"<float name='StartX' value='0.3'/><float value='0.3'/>", {0, 0, 0, 0, 0, 0}},
        {"<float name='endz'/>", {0, 0, 0, 0, 0, 0}},
        {"<float name='startx' value='0.1'/><float name='startx' value='0.2'/>",
         {0.2, 0, 0, 0, 0, 0}},
        {"<float name='starty' value='0,5'/><float name='endx' value='x'/>", {0, 0.5, 0, 0, 0, 0}},
        {"<int name='startz' value='1'/><float name='endy' value='-1.5'/>",
         {0, 0, 0, 0, -1.5, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto document = parse(std::string("<effect>") + cases[i].children + "</effect>");
        CKenBurnsParams params(kKenBurnsRandom);
        // All six values start at 1, so one that readXml failed to reset would stand out against
        // the expected zeros.
        params.setStart(1, 1, 1);
        params.setEnd(1, 1, 1);
        params.readXml(document->GetRoot());
        EXPECT_EQ(valuesOf(params), cases[i].expected) << "case " << i;
        EXPECT_EQ(params.getType(), kKenBurnsCustom) << "case " << i;
    }
}

TEST(CKenBurnsParamsTest, AddsSixFloatParametersInOrder) {
    CKenBurnsParams params;
    params.setStart(0.1, 0.2, 0.3);
    params.setEnd(0.4, 0.5, 0.6);
    moviedisc::infilexml::CFilter filter;
    params.addToFilter(filter);
    EXPECT_EQ(parameterNames(filter), kNames);
    auto* first = dynamic_cast<moviedisc::infilexml::CFloat*>(filter.getParameter(0).get());
    ASSERT_NE(first, nullptr);
    // Compared exactly with the double 0.1: the parameter must not round the value to single
    // precision.
    EXPECT_EQ(first->getValue(), 0.1);
}

TEST(KenBurnsGeometryTest, RectAndValuesRoundTripOnEveryFrameShape) {
    struct SFrame {
        double width, height;
    } frames[] = {{640, 480}, {1920, 1080}, {720, 1280}};
    struct SCrop {
        double x, y, width;  // fractions of the frame
    } crops[] = {{0, 0, 1}, {0.1, 0.05, 0.8}, {0.25, 0.3, 0.5}, {0.4, 0.0, 0.2}};
    for (const SFrame& frame : frames) {
        for (const SCrop& crop : crops) {
            // The height also uses crop.width, which gives the window the frame's proportions.
            // That is needed for the round trip, since a single z has to stand for both width and
            // height. On 640 by 480 the third crop becomes x 160, y 144, width 320, height 240.
            graphics::SRect rect{crop.x * frame.width, crop.y * frame.height,
                                 crop.width * frame.width, crop.width * frame.height};
            double x, y, z;
            kenBurnsRectToParams(frame.width, frame.height, rect, x, y, z);
            graphics::SRect back;
            kenBurnsParamsToRect(back, frame.width, frame.height, x, y, z);
            EXPECT_NEAR(back.x, rect.x, 1e-9) << frame.width << "x" << frame.height;
            EXPECT_NEAR(back.y, rect.y, 1e-9) << frame.width << "x" << frame.height;
            EXPECT_NEAR(back.width, rect.width, 1e-9) << frame.width << "x" << frame.height;
            EXPECT_NEAR(back.height, rect.height, 1e-9) << frame.width << "x" << frame.height;
        }
    }
    // The window centre on the left edge is x = 1; on the top edge y = -0.5.
    double x, y, z;
    // The window is half the frame in each direction, and its centre is -480 + 960/2 = 0 and -270
    // + 540/2 = 0, the frame's top left corner, so both edge values are checked at once.
    kenBurnsRectToParams(1920, 1080, graphics::SRect{-480, -270, 960, 540}, x, y, z);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, -0.5);
    EXPECT_DOUBLE_EQ(z, 0.275);
}

TEST(CKenBurnsRandomParamsTest, DrawsTheMovementOfEachNumberRange) {
    // Single-precision constants widened to double. They differ slightly from the doubles 0.1 and
    // 0.15, and the comparison below is exact, so plain literals would fail.
    const double P = double(0.1f), Q = double(0.1f), R = double(0.15f);
    // The smallest u with 17 u >= 2^32.
    const uint32_t firstOfKind1 = uint32_t((uint64_t(1) << 32) / 17 + 1);
    // The 32-bit range is split into seventeen nearly equal parts, numbered 0 to 16. 2^32 / 17
    // rounds down to 252645135, so part 1 starts at 252645136; the second and third cases sit on
    // either side of that border. Multiples of that start fall just inside the part of the same
    // number, such as 6 times it in part 6, and the largest number belongs to part 16.
    struct SCase {
        uint32_t u;
        std::vector<double> expected;
    } cases[] = {
        {0, {-P, Q, 0, 0, 0, R}},
        {firstOfKind1 - 1, {-P, Q, 0, 0, 0, R}},
        {firstOfKind1, {0, Q, R, 0, 0, 0}},
        {uint32_t(uint64_t(6) * firstOfKind1), {-P, -Q, R, 0, 0, 0}},
        {uint32_t(uint64_t(9) * firstOfKind1), {0, 0, 0, P, -Q, R}},
        {uint32_t(uint64_t(15) * firstOfKind1), {0, 0, 0, P, Q, R}},
        {0xFFFFFFFFu, {0, 0, 0, 0, Q, R}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CKenBurnsRandomParams source([u = cases[i].u] { return u; });
        // No movement uses 9, so an output that was left unwritten would show.
        std::vector<double> drawn(6, 9.0);
        source.makeRandomRectangles(drawn[0], drawn[1], drawn[2], drawn[3], drawn[4], drawn[5]);
        EXPECT_EQ(drawn, cases[i].expected) << "case " << i;
    }
}

TEST(CKenBurnsRandomParamsTest, EachFilterGetsAFreshDraw) {
    uint32_t next = 0;
    // The first call returns 0 and later ones the largest number, so two draws land in the first
    // and the last movement.
    CKenBurnsRandomParams source([&next] {
        uint32_t u = next;
        next = 0xFFFFFFFFu;
        return u;
    });
    moviedisc::infilexml::CFilter first, second;
    source.addToFilter(first);
    source.addToFilter(second);
    EXPECT_EQ(parameterNames(first), kNames);
    auto valueAt = [](const moviedisc::infilexml::CFilter& filter, int index) {
        return dynamic_cast<moviedisc::infilexml::CFloat&>(*filter.getParameter(index)).getValue();
    };
    EXPECT_EQ(valueAt(first, 0), -double(0.1f));
    // A source that kept its first draw would give -0.1f here again; the last movement has start x
    // 0 and end y 0.1f.
    EXPECT_EQ(valueAt(second, 0), 0.0);
    EXPECT_EQ(valueAt(second, 4), double(0.1f));
}

}  // namespace
}  // namespace med
