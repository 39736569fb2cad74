// The JNG handler through wxImage: round trips with alpha, without alpha and
// with a mask, saving by file name, the signature check, and damaged data.
#include "images/wxjng/wx_jng_image_handler.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/imagpng.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include "images/wxjng/register_jng_handler.h"
#include "peru/gui/format/mng/mng_error.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace wxjng {
namespace {

// Saves small generated pictures through wxImage to memory or a temporary file, loads them back
// with the JNG handler and compares the pixels. The colours pass through lossy JPEG, so the
// comparisons allow a margin instead of asking for equality. The fixture starts wxWidgets and
// registers the handler before a test runs, and its helpers build, save, load and compare the
// pictures. The last two tests feed the handler foreign, empty and cut data.
constexpr wxBitmapType kJNG = kJngBitmapType;

class CwxJngImageHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_wx.IsOk());
        // The fixture's wxInitializer shuts wxWidgets down after each test, which empties the
        // handler list, so the handler has to be registered again here.
        registerJngHandler();
    }

    // A gradient whose red runs from 10 to 226 and green from 250 down to 70. With alpha, columns
    // 0 to 5 are opaque, 6 to 11 have alpha 100 and 12 to 18 are fully transparent. Neither side
    // is a multiple of 8, so the JPEG blocks at the right and bottom edges are partly filled.
    static wxImage picture(bool withAlpha) {
        wxImage image(19, 13);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 19; ++x)
                image.SetRGB(x, y, 10 + 12 * x, 250 - 15 * y, 128);
        if (withAlpha) {
            image.SetAlpha();
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 19; ++x)
                    image.SetAlpha(x, y, x < 6 ? 255 : x < 12 ? 100 : 0);
        }
        return image;
    }

    static std::string save(wxImage& image, wxBitmapType type = kJNG) {
        wxMemoryOutputStream out;
        EXPECT_TRUE(image.SaveFile(out, type));
        std::string bytes(size_t(out.GetLength()), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        return bytes;
    }

    static wxImage load(const std::string& bytes) {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxImage image;
        EXPECT_TRUE(image.LoadFile(in, kJNG));
        return image;
    }

    // The largest channel difference over visible pixels, alpha included.
    static int maxDifference(const wxImage& a, const wxImage& b) {
        int worst = 0;
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x) {
                // An image without an alpha channel counts as opaque, so it can be compared with
                // its loaded copy, which has one.
                int alphaA = a.HasAlpha() ? a.GetAlpha(x, y) : 255;
                int alphaB = b.HasAlpha() ? b.GetAlpha(x, y) : 255;
                worst = std::max(worst, std::abs(alphaA - alphaB));
                // A fully transparent pixel shows no colour, so its alpha alone counts. The test
                // looks at the first image, so the original has to be passed first.
                if (alphaA == 0)
                    continue;
                worst = std::max({worst, std::abs(a.GetRed(x, y) - b.GetRed(x, y)),
                                  std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)),
                                  std::abs(a.GetBlue(x, y) - b.GetBlue(x, y))});
            }
        return worst;
    }

    wxInitializer m_wx;
};

TEST_F(CwxJngImageHandlerTest, KeepsThePictureAndItsAlpha) {
    wxImage original = picture(true);
    std::string out = save(original);
    wxImage loaded = load(out);
    ASSERT_TRUE(loaded.IsOk());
    EXPECT_EQ(loaded.GetWidth(), 19);
    EXPECT_EQ(loaded.GetHeight(), 13);
    ASSERT_TRUE(loaded.HasAlpha());
    EXPECT_LE(maxDifference(original, loaded), 12);
}

TEST_F(CwxJngImageHandlerTest, APictureWithoutAlphaComesBackOpaque) {
    wxImage original = picture(false);
    std::string out = save(original);
    wxImage loaded = load(out);
    ASSERT_TRUE(loaded.HasAlpha());
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 19; ++x)
            ASSERT_GE(loaded.GetAlpha(x, y), 253) << x << "," << y;
    EXPECT_LE(maxDifference(original, loaded), 12);
}

TEST_F(CwxJngImageHandlerTest, TheMaskColourBecomesTransparent) {
    wxImage original = picture(false);
    // Magenta does not occur in the gradient, whose blue is 128 everywhere, so the mask hits just
    // this block.
    original.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 255);
    original.SetMaskColour(255, 0, 255);
    std::string out = save(original);
    wxImage loaded = load(out);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 19; ++x) {
            const bool masked = x < 8 && y < 8;
            // JPEG loss blurs the edge of the transparent block a little.
            if (masked) {
                ASSERT_LE(loaded.GetAlpha(x, y), 40) << x << "," << y;
            } else if (x > 9 || y > 9) {
                // Columns and rows 8 and 9 beside the block go unchecked: (8, 3) is skipped, while
                // (10, 3) must be nearly opaque.
                ASSERT_GE(loaded.GetAlpha(x, y), 215) << x << "," << y;
            }
        }
}

TEST_F(CwxJngImageHandlerTest, SavesByFileNameAndImageMagickAgrees) {
    lumi_test::CTempFolder folder;
    wxImage original = picture(true);
    const std::string path = folder.path("picture.jng");
    // No type is passed, so wxImage picks the handler by the file's extension.
    ASSERT_TRUE(original.SaveFile(wxString::FromUTF8(path.c_str())));
    lumi_test::SToolResult magick =
        lumi_test::runTool("identify -format '%m %w %h %A' '" + path + "'");
    EXPECT_EQ(magick.exitCode, 0);
    EXPECT_EQ(magick.output, "JNG 19 13 True");  // with an alpha channel
    wxImage loaded;
    ASSERT_TRUE(loaded.LoadFile(wxString::FromUTF8(path.c_str())));  // found by signature
    EXPECT_LE(maxDifference(original, loaded), 12);
}

TEST_F(CwxJngImageHandlerTest, ClaimsOnlyJNGData) {
    wxImage original = picture(true);
    std::string jng = save(original);
    wxMemoryInputStream jngIn(jng.data(), jng.size());
    EXPECT_TRUE(wxImage::FindHandler(kJNG)->CanRead(jngIn));
    // The check must put the stream back at its start, or a load that follows would miss the
    // signature.
    EXPECT_EQ(jngIn.TellI(), 0);

    // wxImage takes ownership of the handler, so it is not deleted here.
    wxImage::AddHandler(new wxPNGHandler);
    std::string png = save(original, wxBITMAP_TYPE_PNG);
    wxMemoryInputStream pngIn(png.data(), png.size());
    EXPECT_FALSE(wxImage::FindHandler(kJNG)->CanRead(pngIn));
    const char nothing[] = "";
    wxMemoryInputStream empty(nothing, 0);
    EXPECT_FALSE(wxImage::FindHandler(kJNG)->CanRead(empty));
}

TEST_F(CwxJngImageHandlerTest, DamagedDataFailsWithoutCrash) {
    wxImage original = picture(true);
    std::string bytes = save(original);
    const size_t size = bytes.size();

    // Not a picture at all: the handler declines.
    wxMemoryInputStream garbage("garbage!garbage!", 16);
    wxImage image;
    // Data without the signature makes LoadFile return false, whereas the cut files below, whose
    // signature is intact, make it throw.
    EXPECT_FALSE(image.LoadFile(garbage, kJNG));

    // A file cut in its chunks: libmng's refusal reaches the caller.
    for (size_t length : {size / 3, size / 2, size - 5}) {
        wxMemoryInputStream cut(bytes.data(), length);
        wxImage partial;
        EXPECT_THROW(partial.LoadFile(cut, kJNG), peru::gui::format::mng::CMNGError) << length;
    }
}

}  // namespace
}  // namespace wxjng
