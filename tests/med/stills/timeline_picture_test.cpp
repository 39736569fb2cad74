// The still of a timeline moment: clips through the real movie engine over FFmpeg-made
// videos (cuts, in-point, a clip shorter than the end margin), a transition split with its
// icon, transparent credits laid over a picture, credits on a picture of another shape,
// blank slides and a failed picture.
#include "med/stills/timeline_picture_render.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "med/credits/credits_wizard_result.h"
#include "med/media/movie_disc_handler.h"
#include "med/row_list_box/dynamic_row_list_box_row_impl.h"
#include "med/stills/picture_thumbnail.h"
#include "med/timeline/test_item_host.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace med {
namespace {

enum EShade { kRed, kGreen, kBlue, kYellow, kOther };

EShade shadeAt(const wxImage& image, int x, int y) {
    const int r = image.GetRed(x, y);
    const int g = image.GetGreen(x, y);
    const int b = image.GetBlue(x, y);
    if (r > 180 && g < 80 && b < 80)
        return kRed;
    if (g > 180 && r < 80 && b < 80)
        return kGreen;
    if (b > 180 && r < 80 && g < 80)
        return kBlue;
    if (r > 180 && g > 180 && b < 80)
        return kYellow;
    return kOther;
}

/// Red-to-blue clips (cut at 3.0 s of 6 s, and one of 0.1 s that is red) made once by
/// FFmpeg, and a green picture.
class CTimelinePictureTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        s_folder = new lumi_test::CTempFolder;
        const std::string x264 = " -c:v libx264 -pix_fmt yuv420p '";
        ASSERT_EQ(0, lumi_test::run("ffmpeg -v error -y -f lavfi -i color=c=red:s=320x180:r=25:d=3 "
                                    "-f lavfi -i color=c=blue:s=320x180:r=25:d=3 "
                                    "-filter_complex '[0][1]concat=n=2'" + x264 +
                                    s_folder->path("colours.mp4") + "'"));
        ASSERT_EQ(0, lumi_test::run("ffmpeg -v error -y -f lavfi -i color=c=red:s=320x180:r=25:d=0.1" +
                                    x264 + s_folder->path("short.mp4") + "'"));
        wxImage green(320, 180);
        green.SetRGB(wxRect(0, 0, 320, 180), 0, 255, 0);
        ASSERT_TRUE(green.SaveFile(s_folder->path("green.png"), wxBITMAP_TYPE_PNG));
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override {
        m_host.engine = peru::newObject<CMovieDiscHandler>();
        m_assertions = lumi_test::failedAssertions();
    }
    // The toolkit's assertions open a message box in the editor.
    void TearDown() override { EXPECT_EQ(m_assertions, lumi_test::failedAssertions()); }

    static CTrackListBoxVideoItemResolver::SSources idleSources() {
        CTrackListBoxVideoItemResolver::SSources sources;
        sources.displayAspect = [] { return 16.0 / 9.0; };
        return sources;
    }
    static wxFileName file(const char* name) {
        return wxFileName(wxString::FromUTF8(s_folder->path(name)));
    }
    peru::P<CTrackListBoxVideoClipItem> clip(const char* name, double from, double to) {
        return peru::newObject<CTrackListBoxVideoClipItem>(&m_host, &m_row, file(name), from, to);
    }
    peru::P<CTrackListBoxPictureItem> picture(const char* name, double from, double to) {
        return peru::newObject<CTrackListBoxPictureItem>(&m_host, &m_row, file(name), from, to,
                                                         false);
    }
    /// Credits whose one page is a white picture over the whole page.
    peru::P<CTrackListBoxCreditsItem> whiteCredits(bool transparent, double from, double to,
                                                   int type = ct_fading) {
        peru::P<CCreditsWizardResult> result;
        CCreditsWizardResult::create(result);
        result->setType(type);
        if (transparent)
            result->setTransparent();
        else
            result->setBackgroundColour(wxColour(0, 0, 255));
        wxImage white(64, 36);
        white.SetRGB(wxRect(0, 0, 64, 36), 255, 255, 255);
        const graphics::SRect page(0, 0, 100, 100 / (16.0 / 9.0));
        auto document = graphics::CGraphicDocument::create();
        document->setContentBox(page);
        auto image = peru::newObject<graphics::CGraphicImage>(page, wxBitmap(white));
        document->add(image.get());
        result->addDocument(document);
        auto item = peru::newObject<CTrackListBoxCreditsItem>(&m_host, &m_row, nullptr, result,
                                                              from, to);
        result->setDuration(to - from);
        return item;
    }
    std::unique_ptr<wxBitmap> render(std::vector<peru::P<CTrackListBoxCommonItem>> items,
                                     double time, const wxBitmap* icon = nullptr) {
        STimelinePictureRequest request;
        request.items = std::move(items);
        request.time = time;
        request.transitionIcon = icon;
        request.width = 320;
        request.skins = &m_host.getSkin();
        return renderTimelinePictureAt(request);
    }

    static lumi_test::CTempFolder* s_folder;
    test::CTestItemHost m_host{idleSources()};
    CDynamicRowListBoxRowImpl m_row;
    int m_assertions = 0;
};

lumi_test::CTempFolder* CTimelinePictureTest::s_folder = nullptr;

TEST_F(CTimelinePictureTest, ClipShowsTheFrameOfItsSourceTime) {
    struct SCase {
        const char* name;
        double inPoint;
        CutRanges cuts;
        double time;
        EShade shade;
    } const cases[] = {
        {"colours.mp4", 0, {}, 12.0, kRed},           // 2 s into the clip
        {"colours.mp4", 0, {}, 14.0, kBlue},
        {"colours.mp4", 2.5, {}, 11.0, kBlue},        // the in-point moves it past the cut
        {"colours.mp4", 0, {{1, 3}}, 11.5, kBlue},    // the cut range is skipped
        {"colours.mp4", 0, {}, 30.0, kBlue},          // held before the video's end
        // Shorter than the end margin: the first frame whatever the time.
        {"short.mp4", 0, {}, 10.0, kRed},
        {"short.mp4", 0, {}, 13.0, kRed},
    };
    for (const SCase& c : cases) {
        peru::P<CTrackListBoxVideoClipItem> item = clip(c.name, 10, 16);
        item->setStartTime(c.inPoint);
        item->setCuts(c.cuts);
        std::unique_ptr<wxBitmap> still = render({item}, c.time);
        ASSERT_TRUE(still) << c.name << " at " << c.time;
        const wxImage image = still->ConvertToImage();
        EXPECT_EQ(c.shade, shadeAt(image, image.GetWidth() / 2, image.GetHeight() / 2))
            << c.name << " in-point " << c.inPoint << " at " << c.time;
    }
}

TEST_F(CTimelinePictureTest, TransitionSplitsTheFirstTwoAlongTheDiagonalWithTheIcon) {
    wxImage yellow(20, 20);
    yellow.SetRGB(wxRect(0, 0, 20, 20), 255, 255, 0);
    const wxBitmap icon(yellow);
    // A third item under the time is left out.
    std::unique_ptr<wxBitmap> still = render(
        {clip("colours.mp4", 0, 6), picture("green.png", 5, 10), picture("green.png", 5, 10)}, 1.0,
        &icon);
    ASSERT_TRUE(still);
    const wxImage image = still->ConvertToImage();
    // At the size of the first picture, the clip's frame.
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    EXPECT_EQ(kRed, shadeAt(image, 10, h - 10));   // the clip lower left
    EXPECT_EQ(kGreen, shadeAt(image, w - 10, 10));  // the picture upper right
    EXPECT_EQ(kYellow, shadeAt(image, w / 2, h / 2));
    // Without an icon the seam runs through the middle.
    const wxImage plain =
        render({clip("colours.mp4", 0, 6), picture("green.png", 5, 10)}, 1.0)->ConvertToImage();
    EXPECT_LT(plain.GetRed(w / 2, h / 2) + plain.GetGreen(w / 2, h / 2), 40);
}

TEST_F(CTimelinePictureTest, TransparentCreditsLieOverThePicture) {
    // Mid-page: the white page at its cap of 120 over the green picture.
    std::unique_ptr<wxBitmap> still =
        render({picture("green.png", 0, 10), whiteCredits(true, 0, 10)}, 5.0);
    ASSERT_TRUE(still);
    const wxImage image = still->ConvertToImage();
    EXPECT_EQ(wxSize(320, 180), image.GetSize());
    for (const wxPoint point : {wxPoint(5, 5), wxPoint(160, 90), wxPoint(314, 174)}) {
        EXPECT_NEAR(120, image.GetRed(point.x, point.y), 12) << point.x << "," << point.y;
        EXPECT_GT(image.GetGreen(point.x, point.y), 240);
    }
    // Scrolling: below the view at the start, the page fills it half-way.
    for (const auto& [time, red] : {std::pair{0.0, 0}, std::pair{5.0, 120}}) {
        const wxImage scrolled =
            render({picture("green.png", 0, 10), whiteCredits(true, 0, 10, ct_scrolling)}, time)
                ->ConvertToImage();
        EXPECT_NEAR(red, scrolled.GetRed(160, 90), 12) << "scrolling at " << time;
        EXPECT_GT(scrolled.GetGreen(160, 90), 240);
    }
    // Alone they give no picture; opaque credits are a picture of their own.
    EXPECT_FALSE(render({whiteCredits(true, 0, 10)}, 5.0));
    // At their start the page has not faded in yet: the blue background at the display size.
    std::unique_ptr<wxBitmap> opaque = render({whiteCredits(false, 0, 10)}, 0.0);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(wxSize(320, 180), opaque->GetSize());
    EXPECT_EQ(kBlue, shadeAt(opaque->ConvertToImage(), 160, 90));
}

TEST_F(CTimelinePictureTest, CreditsOnAPictureOfAnotherShapeKeepItsProportions) {
    // A 4:3 picture behind 16:9 credits stands between black bars, as the movie shows it.
    wxImage green(400, 300);
    green.SetRGB(wxRect(0, 0, 400, 300), 0, 255, 0);
    ASSERT_TRUE(green.SaveFile(s_folder->path("green43.png"), wxBITMAP_TYPE_PNG));
    for (int type : {ct_scrolling, ct_fading}) {
        peru::P<CTrackListBoxCreditsItem> credits = whiteCredits(false, 0, 10, type);
        peru::P<CCreditsWizardResult> result = copyTrackItemReferenceA(*credits);
        result->setImage(file("green43.png"));
        result->getDocument(0)->removeElement(result->getDocument(0)->getElement(0).get());
        std::unique_ptr<wxBitmap> still = render({credits}, 5.0);
        ASSERT_TRUE(still) << type;
        const wxImage image = still->ConvertToImage();
        ASSERT_EQ(wxSize(320, 180), image.GetSize());
        // 240 of the 320 columns: bars of 40 on either side.
        for (const int x : {5, 36})
            EXPECT_LT(image.GetRed(x, 90) + image.GetGreen(x, 90) + image.GetBlue(x, 90), 30)
                << type << " at " << x;
        for (const int x : {44, 160, 276})
            EXPECT_EQ(kGreen, shadeAt(image, x, 90)) << type << " at " << x;
        EXPECT_LT(image.GetGreen(316, 90), 30) << type;
    }
}

TEST_F(CTimelinePictureTest, BlankSlidesFailedPicturesAndNothing) {
    auto data = peru::newObject<CEmptyItemData>();
    data->setColour(wxColour(0, 0, 255));
    auto blank = peru::newObject<CTrackListBoxBlankItem>(&m_host, &m_row, data, 0, 5);
    std::unique_ptr<wxBitmap> still = render({blank}, 1.0);
    ASSERT_TRUE(still);
    // The background at its own size: 600 wide, 600 / aspect high.
    EXPECT_EQ(wxSize(600, 337), still->GetSize());
    EXPECT_EQ(kBlue, shadeAt(still->ConvertToImage(), 300, 168));
    data->setKind(kEmptyItemGradient);
    EXPECT_TRUE(render({blank}, 1.0));
    EXPECT_FALSE(createPictureThumbnail(3, 16.0 / 9.0, wxFileName(), *wxRED, m_host.getSkin()));

    // A picture whose thumbnail failed adds nothing; the blank slide is shown alone.
    peru::P<CTrackListBoxPictureItem> failed = picture("green.png", 0, 5);
    failed->markLoadFailed();
    data->setKind(kEmptyItemColour);
    still = render({failed, blank}, 1.0);
    ASSERT_TRUE(still);
    EXPECT_EQ(wxSize(600, 337), still->GetSize());
    EXPECT_FALSE(render({failed}, 1.0));
    EXPECT_FALSE(render({}, 1.0));
}

}  // namespace
}  // namespace med
