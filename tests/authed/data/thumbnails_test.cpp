// Thumbnails of movies and chapters through a ZIP store: written as JPEG
// (JNG with alpha) whatever the store's PNG switch, which is restored, and
// read back at their size; the archive judged by unzip and zipinfo.
#include "authed/data/movie_file.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/pixels.h"
#include "graphics/zip_catalogue.h"
#include "graphics/zip_resources.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"

namespace authed::data {
namespace {

class ThumbnailsTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        // wxImage starts out with a BMP handler only, so the JPEG pictures of this test need the
        // others registered.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
    }
};

TEST_F(ThumbnailsTest, RoundTripThroughAZipStore) {
    CMovieFile movie;
    movie.setThumbnail(graphics::solidBitmap(16, 9, *wxRED));
    wxImage alpha(32, 18);
    // The alpha channel decides the format: this picture is stored as image1.jng, while the opaque
    // ones become .jpg.
    alpha.InitAlpha();
    movie.setLargeThumbnail(wxBitmap(alpha));
    peru::P<CChapter> chapter = createChapter();
    chapter->setThumbnail(graphics::solidBitmap(8, 6, *wxBLUE));
    movie.addChapter(chapter);
    // A chapter without a picture adds no archive entry and must come back without one.
    movie.addChapter(createChapter());

    wxXmlNode node(wxXML_ELEMENT_NODE, "movie");
    wxMemoryOutputStream memory;
    {
        // The store works on a plain pointer to this stream, so the stream is declared first and
        // outlives it.
        wxZipOutputStream zip(memory);
        peru::P<graphics::CZipResources> store = peru::newObject<graphics::CZipResources>(&zip);
        // PNG mode is switched on so that the .jpg names below prove writeXml overrides it, and so
        // that a switch left off afterwards would be noticed.
        store->setPngMode(true);
        movie.writeXml(&node, store);
        EXPECT_TRUE(store->isPngMode()) << "the switch gets its value back";
        // Closing writes the central directory, which unzip and zipinfo need, so it must come
        // before the memory is copied.
        zip.Close();
    }
    std::string archive(memory.GetLength(), '\0');
    memory.CopyTo(archive.data(), archive.size());
    // The numbers follow the order of writing: the movie's thumbnail, its large thumbnail, then
    // the first chapter's.
    EXPECT_EQ(lumi_test::runTool("zipinfo -1 @FILE@", archive).output,
              "image0.jpg\nimage1.jng\nimage2.jpg\n");
    EXPECT_EQ(lumi_test::runTool("unzip -tq @FILE@ >/dev/null", archive).exitCode, 0);

    // The input stream reads straight from the archive string without copying it, so the string
    // must stay unchanged until reading is done.
    wxMemoryInputStream in(archive.data(), archive.size());
    wxZipInputStream zip(in);
    peru::P<graphics::CZipCatalogue> catalogue = peru::newObject<graphics::CZipCatalogue>(&zip);
    CMovieFile read;
    // The green 2x2 picture must give way to the stored one, which the size of 16x9 and the red
    // centre confirm.
    read.setThumbnail(graphics::solidBitmap(2, 2, *wxGREEN));
    read.readXml(&node, catalogue);
    ASSERT_TRUE(read.getThumbnail());
    EXPECT_EQ(read.getThumbnail()->GetSize(), wxSize(16, 9));
    const wxImage picture = read.getThumbnail()->ConvertToImage();
    // JPEG is lossy, so the middle pixel is held to limits instead of the exact 255 and 0.
    EXPECT_GT(picture.GetRed(8, 4), 200);
    EXPECT_LT(picture.GetBlue(8, 4), 60);
    ASSERT_TRUE(read.getLargeThumbnail());
    EXPECT_EQ(read.getLargeThumbnail()->GetSize(), wxSize(32, 18));
    ASSERT_EQ(read.getChapterCount(), 2);
    ASSERT_TRUE(read.getChapter(0)->getThumbnail());
    EXPECT_EQ(read.getChapter(0)->getThumbnail()->GetSize(), wxSize(8, 6));
    EXPECT_FALSE(read.getChapter(1)->getThumbnail());

    // A chapter clone has its own picture; a copy from a movie without
    // pictures keeps the target's.
    peru::P<CChapter> clone = read.getChapter(0)->clone();
    // Replacing the clone's picture with a 3x3 one must leave the original at 8x6.
    clone->setThumbnail(graphics::solidBitmap(3, 3, *wxBLACK));
    EXPECT_EQ(read.getChapter(0)->getThumbnail()->GetSize(), wxSize(8, 6));
    CMovieFile bare;
    read.copyMovieFrom(&bare);
    EXPECT_TRUE(read.getThumbnail());
}

}  // namespace
}  // namespace authed::data
