// The still of a picture slide: the picture's Ken Burns movement at its start, middle
// and end, over a four-stripe fixture whose stripes show where the crop fell; and the
// background with its shadows beside a narrow picture.
#include "med/stills/timeline_still.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "med/effects/ken_burns_params.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/timeline/test_item_host.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace med {
namespace {

const wxSize kDisplay(160, 90);
// Stripes 40 pixels wide: red, green, blue, white.
const unsigned char kStripes[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

class CTimelineStillTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void SetUp() override { m_assertions = lumi_test::failedAssertions(); }
    // The toolkit's assertions open a message box in the editor.
    void TearDown() override { EXPECT_EQ(m_assertions, lumi_test::failedAssertions()); }
    static CTrackListBoxVideoItemResolver::SSources idleSources() {
        CTrackListBoxVideoItemResolver::SSources sources;
        sources.displayAspect = [] { return 16.0 / 9.0; };
        return sources;
    }
    /// A picture of `width` x `height` in the four stripes (stretched to its width).
    wxFileName stripes(const char* name, int width, int height) {
        wxImage image(width, height);
        for (int x = 0; x < width; ++x) {
            const unsigned char* colour = kStripes[x * 4 / width];
            image.SetRGB(wxRect(x, 0, 1, height), colour[0], colour[1], colour[2]);
        }
        const std::string path = m_folder.path(name);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return wxFileName(wxString::FromUTF8(path));
    }
    /// The stripe (0 to 3) a pixel shows, -1 for none.
    static int stripeAt(const wxImage& image, int x, int y) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(image.GetRed(x, y) - kStripes[i][0]) < 40 &&
                std::abs(image.GetGreen(x, y) - kStripes[i][1]) < 40 &&
                std::abs(image.GetBlue(x, y) - kStripes[i][2]) < 40)
                return i;
        return -1;
    }

    lumi_test::CTempFolder m_folder;
    test::CTestItemHost m_host{idleSources()};
    CDynamicRowListBoxRowImpl m_row;
    int m_assertions = 0;
};

TEST_F(CTimelineStillTest, KenBurnsMovesFromTheWholePictureToItsMiddle) {
    auto item = peru::newObject<CTrackListBoxPictureItem>(
        &m_host, &m_row, stripes("wide.png", 160, 90), 0, 4, false);
    auto params = peru::newObject<CKenBurnsParams>();
    params->setStart(0, 0, 0);    // the whole display
    params->setEnd(0, 0, 0.275);  // half its width, centred
    item->setKenBurnsEffect(params);

    struct SCase {
        double position;
        int x;
        int stripe;
    } cases[] = {
        {0.0, 20, 0}, {0.0, 60, 1},  {0.0, 100, 2}, {0.0, 140, 3}, {0.5, 10, 0},  {0.5, 75, 1},
        {0.5, 85, 2}, {0.5, 150, 3}, {1.0, 20, 1},  {1.0, 140, 2}, {-3.0, 20, 0}, {7.0, 20, 1},
    };
    for (const SCase& c : cases) {
        std::unique_ptr<wxBitmap> still =
            renderPictureItemAt(*item, c.position, SStillBackground(), kDisplay, m_host.getSkin());
        ASSERT_TRUE(still);
        ASSERT_EQ(kDisplay, still->GetSize());
        EXPECT_EQ(c.stripe, stripeAt(still->ConvertToImage(), c.x, 45))
            << "position " << c.position << ", column " << c.x;
    }
}

TEST_F(CTimelineStillTest, NarrowPictureSitsCentredOverBackgroundAndShadows) {
    auto item = peru::newObject<CTrackListBoxPictureItem>(
        &m_host, &m_row, stripes("narrow.png", 80, 90), 0, 4, false);
    SStillBackground background;
    background.enabled = true;
    background.castShadows = true;
    background.colour = wxColour(250, 250, 0);
    const wxImage still =
        renderPictureItemAt(*item, 0.0, background, kDisplay, m_host.getSkin())->ConvertToImage();
    EXPECT_EQ(0, stripeAt(still, 45, 45));  // the picture spans 40 to 120
    EXPECT_EQ(3, stripeAt(still, 115, 45));
    const auto brightness = [&still](int x) {
        return still.GetRed(x, 45) + still.GetGreen(x, 45) + still.GetBlue(x, 45);
    };
    // The shadow darkens towards the picture on both sides.
    EXPECT_LT(brightness(39), brightness(31));
    EXPECT_LT(brightness(120), brightness(128));
    EXPECT_GT(brightness(5), 0);  // the tinted background

    auto missing = peru::newObject<CTrackListBoxPictureItem>(
        &m_host, &m_row, wxFileName(wxString::FromUTF8(m_folder.path("none.png"))), 0, 4, false);
    const wxImage black = renderPictureItemAt(*missing, 0.0, background, kDisplay, m_host.getSkin())
                              ->ConvertToImage();
    EXPECT_EQ(0, black.GetRed(80, 45) + black.GetGreen(80, 45) + black.GetBlue(80, 45));
}

TEST_F(CTimelineStillTest, PictureChangedOnDiskIsDrawnAnew) {
    const wxFileName file = stripes("changing.png", 160, 90);
    auto item = peru::newObject<CTrackListBoxPictureItem>(&m_host, &m_row, file, 0, 4, false);
    auto stripeOfStill = [&] {
        return stripeAt(
            renderPictureItemAt(*item, 0.0, SStillBackground(), kDisplay, m_host.getSkin())
                ->ConvertToImage(),
            20, 45);
    };
    EXPECT_EQ(0, stripeOfStill());
    EXPECT_EQ(0, stripeOfStill());
    // Rewritten in blue with a later time: the cached picture is not used.
    wxImage blue(160, 90);
    blue.SetRGB(wxRect(0, 0, 160, 90), 0, 0, 255);
    ASSERT_TRUE(blue.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG));
    const wxDateTime later = wxDateTime::Now() + wxTimeSpan::Minutes(5);
    ASSERT_TRUE(wxFileName(file).SetTimes(nullptr, &later, nullptr));
    EXPECT_EQ(2, stripeOfStill());
}

}  // namespace
}  // namespace med
