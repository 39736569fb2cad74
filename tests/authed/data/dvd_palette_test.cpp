// The DVD palette: four colours read from any node, written back, cloned.
#include "authed/data/dvd_palette.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace authed::data {
namespace {

// Checks the palette through its XML attributes color_0 to color_3 and through cloning. Colours
// are collected over the IPalette interface, so a palette and its clone are compared by the same
// helper, which also reveals a wrong count.
std::vector<int32_t> colorsOf(IPalette& palette) {
    std::vector<int32_t> colors;
    for (int32_t i = 0; i < palette.getCount(); ++i)
        colors.push_back(palette.getColor(i));
    return colors;
}

TEST(CDVDPaletteTest, ReadsFourColoursFromAnyNode) {
    const struct {
        std::vector<std::pair<const char*, const char*>> attributes;
        std::vector<int32_t> colors;
    } cases[] = {
        {{{"color_1", "255"}}, {0, 255, 0, 0}},
        {{{"color_0", "16777215"}, {"color_3", "12abc"}, {"color_2", "red"}},
         {16777215, 0, 0, 12}},
        {{{"color_4", "9"}}, {0, 0, 0, 0}},
    };
    // Leading digits count and the rest is dropped: "12abc" gives 12, "red" gives 0. A missing
    // attribute gives 0 too, and color_4 is ignored.
    for (const auto& c : cases) {
        wxXmlNode node(wxXML_ELEMENT_NODE, "palette");
        for (const auto& [name, value] : c.attributes)
            node.AddAttribute(name, value);
        CDVDPalette palette;
        palette.readXml(&node);
        // The second read must replace the colours; if it appended them, eight would be found
        // instead of four.
        palette.readXml(&node);
        EXPECT_EQ(colorsOf(palette), c.colors);
    }
}

TEST(CDVDPaletteTest, WritesBackAndClonesIndependently) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "palette");
    node.AddAttribute("color_0", "1");
    node.AddAttribute("color_1", "2");
    node.AddAttribute("color_2", "3");
    node.AddAttribute("color_3", "4");
    peru::P<CDVDPalette> palette = peru::newObject<CDVDPalette>();
    palette->readXml(&node);
    wxXmlNode written(wxXML_ELEMENT_NODE, "palette");
    palette->writeXml(&written);
    for (int i = 0; i < 4; ++i) {
        const wxString name = wxString::Format("color_%d", i);
        EXPECT_EQ(written.GetAttribute(name), node.GetAttribute(name));
    }
    peru::P<IPalette> clone = palette->clone();
    // A fifth colour goes into the clone only. The original still counting four shows that the two
    // share no list.
    clone->addColor(5);
    EXPECT_EQ(colorsOf(*clone), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(palette->getCount(), 4);
}

}  // namespace
}  // namespace authed::data
