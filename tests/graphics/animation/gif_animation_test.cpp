// GIF animations: frames composed as ImageMagick's coalesce shows them (GIFs
// made by gifsicle and by convert), the XML round trip through the ZIP
// stores, and damaged or oversized input.
#include "graphics/animation/gif_animation.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/pixels.h"
#include "graphics/zip_catalogue.h"
#include "graphics/zip_resources.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::animation {
namespace {

// A 40x30 screen: a blue 20x20 frame kept, a red one disposed to the
// background, a green one restored to the previous picture, a white one.
const char* const kGifsicleMade =
    "gifsicle --logical-screen 40x30 --background '#808000' --delay 5 --loopcount=forever"
    " --disposal none --position 0,0 f1.gif --disposal background --position 15,15 f2.gif"
    " --disposal previous --position 25,5 f3.gif --disposal none --position 0,25 f4.gif"
    " -o anim.gif";
const char* const kConvertMade =
    "convert -delay 5 -dispose none -page 40x30+0+0 f1.gif -dispose background"
    " -page 40x30+15+15 f2.gif -dispose previous -page 40x30+25+5 f3.gif -dispose none"
    " -page 40x30+0+25 f4.gif -loop 0 anim.gif";

class GifAnimationTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        s_frames = new lumi_test::CTempFolder;
        ASSERT_EQ(lumi_test::run("cd '" + s_frames->path() +
                                 "' && convert -size 20x20 xc:blue -fill '#808000'"
                                 " -draw 'point 19,19' -write f1.gif +delete"
                                 " -size 10x10 xc:red -write f2.gif +delete"
                                 " -size 10x10 xc:lime -write f3.gif +delete"
                                 " -size 5x5 xc:white f4.gif"),
                  0);
    }
    static void TearDownTestSuite() { delete s_frames; }

    /// Runs `command` among the frames f1.gif to f4.gif; answers the path of
    /// the anim.gif it makes.
    static std::string makeGif(const char* command) {
        EXPECT_EQ(lumi_test::run("cd '" + s_frames->path() + "' && " + command), 0);
        return s_frames->path("anim.gif");
    }

    static lumi_test::CTempFolder* s_frames;
};

lumi_test::CTempFolder* GifAnimationTest::s_frames = nullptr;

TEST_F(GifAnimationTest, FramesMatchCoalescedFramesOnTheBackground) {
    for (const char* command : {kGifsicleMade, kConvertMade}) {
        SCOPED_TRACE(command);
        peru::P<CGIFAnimation> animation = peru::newObject<CGIFAnimation>();
        ASSERT_TRUE(animation->load(wxFileName(makeGif(command))));
        EXPECT_EQ(animation->getWidth(), 40);
        EXPECT_EQ(animation->getHeight(), 30);
        // Our frames side by side, as convert's +append puts its own.
        wxImage ours(4 * 40, 30);
        int frames = 0;
        do {
            EXPECT_EQ(animation->getDelay(), 50);
            if (frames < 4)
                ours.Paste(animation->getCurrentFrame()->ConvertToImage(), 40 * frames, 0);
            ++frames;
        } while (animation->nextFrame());
        ASSERT_EQ(frames, 4);
        ASSERT_TRUE(ours.SaveFile(s_frames->path("ours.png"), wxBITMAP_TYPE_PNG));

        // The background shows where no frame ever drew.
        const wxColour background = pixel(*animation->getFirstFrame(), 39, 29);
        ASSERT_EQ(lumi_test::run("cd '" + s_frames->path() +
                                 "' && convert anim.gif -coalesce -background '" +
                                 background.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() +
                                 "' -alpha remove +append +repage reference.png"),
                  0);
        EXPECT_EQ(lumi_test::runTool("cd '" + s_frames->path() +
                                     "' && compare -metric AE ours.png reference.png null: 2>&1")
                      .output,
                  "0");
        // The red frame was disposed to the background, the green one to
        // what was there before.
        const wxImage last = animation->getCurrentFrame()->ConvertToImage();
        EXPECT_EQ(pixel(last, 22, 22), background);
        EXPECT_EQ(pixel(last, 27, 7), background);
        EXPECT_EQ(pixel(last, 5, 5), *wxBLUE);
    }
}

TEST_F(GifAnimationTest, XmlRoundTripKeepsFramesDelaysAndSize) {
    peru::P<CGIFAnimation> original = peru::newObject<CGIFAnimation>();
    ASSERT_TRUE(original->load(wxFileName(makeGif(kGifsicleMade))));
    original->setLoop(true);

    wxXmlNode node(wxXML_ELEMENT_NODE, "animation");
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        peru::P<CZipResources> store = peru::newObject<CZipResources>(&zip);
        store->setPngMode(true);  // lossless, so pixels can be compared
        original->writeXml(&node, store);
        zip.Close();
    }
    EXPECT_EQ(node.GetAttribute("count"), "4");
    wxMemoryInputStream in(memory);
    wxZipInputStream zip(in);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);
    peru::P<IAnimation> copy = original->createNew();
    copy->readXml(&node, catalogue);

    EXPECT_TRUE(copy->isLoop());
    EXPECT_EQ(copy->getWidth(), 40);
    EXPECT_EQ(copy->getHeight(), 30);
    original->rewind();
    int frames = 0;
    do {
        ++frames;
        EXPECT_EQ(copy->getDelay(), original->getDelay());
        ASSERT_TRUE(copy->getCurrentFrame());
        EXPECT_EQ(pixel(*copy->getCurrentFrame(), 22, 22),
                  pixel(*original->getCurrentFrame(), 22, 22));
        original->nextFrame();
    } while (copy->nextFrame());
    EXPECT_EQ(frames, 4);

    // A missing frame element leaves no place; a huge count reads only what
    // is there.
    wxXmlNode* frame0 = node.GetChildren()->GetNext();
    node.RemoveChild(frame0);
    delete frame0;
    node.DeleteAttribute("count");
    node.AddAttribute("count", "2000000000");
    peru::P<IAnimation> partial = original->createNew();
    partial->readXml(&node, catalogue);
    int partialFrames = 1;
    while (partial->nextFrame())
        ++partialFrames;
    EXPECT_EQ(partialFrames, 3);
}

TEST_F(GifAnimationTest, BadInputLoadsNothing) {
    struct SCase {
        const char* name;
        std::string bytes;
    };
    // A screen of 65535x65535 with one frame would be 4 GiB of canvas.
    const std::string huge = std::string("GIF89a\xff\xff\xff\xff\x00\x00\x00", 13) +
                             std::string("\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3b", 16);
    // Crafted files the toolkit's GIF decoder read wild on, overflowed its
    // stack with or allocated gigabytes for: a 10x10 screen with two colours.
    const std::string screen = std::string("GIF89a\x0a\0\x0a\0\x80\0\0\0\0\0\xff\xff\xff", 19);
    auto frame = [](const std::string& codeSizeAndData) {
        return std::string("\x2c\0\0\0\0\x0a\0\x0a\0\0", 10) + codeSizeAndData;
    };
    std::string overBudget = std::string("GIF89a\0\x10\0\x10\x80\0\0\0\0\0\xff\xff\xff", 19);
    for (int i = 0; i < 5; ++i)  // 5 canvases of 4096 x 4096: over the budget
        overBudget += std::string("\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15);
    std::string laterFrameDamaged = lumi_test::readBytes(makeGif(kGifsicleMade));
    laterFrameDamaged.pop_back();  // the trailer
    laterFrameDamaged += frame(std::string("\x02\x03\x3c\x3c\x3c\0;", 7));
    const SCase cases[] = {
        {"empty", ""},
        {"garbage", "not a picture at all"},
        {"header only", "GIF89a"},
        {"huge screen", huge},
        {"code size 83", screen + frame(std::string("\x53\x02\x84\x8f\0;", 6))},
        {"codes beyond the table", screen + frame(std::string("\x08\x05\xff\xff\xff\xff\xff\0;", 9))},
        {"frames over the budget", overBudget + ";"},
        {"a later frame damaged", laterFrameDamaged},
    };
    for (const SCase& c : cases) {
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        peru::P<CGIFAnimation> animation = peru::newObject<CGIFAnimation>();
        EXPECT_FALSE(animation->load(in)) << c.name;
        EXPECT_TRUE(animation->isEmpty()) << c.name;
        EXPECT_EQ(animation->getDelay(), 0) << c.name;
    }
    // A file without frames is an empty animation.
    const std::string trailerOnly = screen + ";";
    wxMemoryInputStream noFrames(trailerOnly.data(), trailerOnly.size());
    peru::P<CGIFAnimation> empty = peru::newObject<CGIFAnimation>();
    EXPECT_TRUE(empty->load(noFrames));
    EXPECT_TRUE(empty->isEmpty());
    // A frame reaching outside the screen (gifsicle grows the screen, so
    // it is shrunk back to 12x12 here) is cut at the screen's edge.
    std::string bytes = lumi_test::readBytes(
        makeGif("gifsicle --logical-screen 12x12 --position 8,8 f2.gif -o anim.gif"));
    ASSERT_GT(bytes.size(), 10u);
    bytes[6] = bytes[8] = 12;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    peru::P<CGIFAnimation> clipped = peru::newObject<CGIFAnimation>();
    ASSERT_TRUE(clipped->load(in));
    ASSERT_FALSE(clipped->isEmpty());
    EXPECT_LE(clipped->getFirstFrame()->GetWidth(), 18);
    EXPECT_EQ(pixel(*clipped->getFirstFrame(), 11, 11), *wxRED);
}

}  // namespace
}  // namespace graphics::animation
