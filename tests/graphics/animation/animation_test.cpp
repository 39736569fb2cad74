// Frame animations: delays and stepping, frames loaded from ZIPs made by
// zip, the XML form through the ZIP stores, and the prototype list.
#include "graphics/animation/animation.h"

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/animation/animation_prototypes.h"
#include "graphics/animation/gif_animation.h"
#include "graphics/pixels.h"
#include "graphics/zip_catalogue.h"
#include "graphics/zip_resources.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::animation {
namespace {

class AnimationTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        // wxWidgets starts with the BMP handler alone; the PNG and JPEG frames need theirs
        // registered.
        wxInitAllImageHandlers();
    }

    // Frame i is 4 + i pixels wide, so the width tells which frame is current.
    static peru::P<CAnimation> withFrames(int delay, int count) {
        peru::P<CAnimation> animation = peru::newObject<CAnimation>(delay);
        for (int i = 0; i < count; ++i)
            animation->addFrame(new wxBitmap(solidBitmap(4 + i, 3, *wxRED)), true);
        return animation;
    }
};

TEST_F(AnimationTest, DelayAndStepping) {
    // A delay of -1 is worked out from the frames: four frames give 250 and none gives 100. A
    // delay given outright is kept.
    EXPECT_EQ(withFrames(-1, 4)->getDelay(), 250);
    EXPECT_EQ(withFrames(100, 4)->getDelay(), 100);
    EXPECT_EQ(withFrames(-1, 0)->getDelay(), 100);
    EXPECT_EQ(withFrames(0, 0)->getWidth(), -1);

    peru::P<CAnimation> animation = withFrames(-1, 3);
    EXPECT_EQ(animation->getWidth(), 4);
    EXPECT_TRUE(animation->nextFrame());
    EXPECT_TRUE(animation->nextFrame());
    // At the last frame stepping answers false and stays there, so the width is then that of frame
    // 2: 4 + 2 = 6.
    EXPECT_FALSE(animation->nextFrame());
    EXPECT_EQ(animation->getCurrentFrame()->GetWidth(), 6);
    animation->rewind();
    EXPECT_EQ(animation->getCurrentFrame(), animation->getFirstFrame());
    animation->clear();
    EXPECT_TRUE(animation->isEmpty());
    EXPECT_FALSE(animation->getCurrentFrame());
}

TEST_F(AnimationTest, DrawShowsTheCurrentFrameOnlyWhileRunning) {
    peru::P<CAnimation> animation = peru::newObject<CAnimation>(-1);
    animation->addFrame(new wxBitmap(solidBitmap(2, 2, *wxRED)), true);
    animation->addFrame(new wxBitmap(solidBitmap(2, 2, *wxBLUE)), true);
    // Stepping to the blue frame before the start lets the two drawings differ: a stopped
    // animation shows its first frame, a running one its current frame. It also shows that start
    // does not rewind.
    animation->nextFrame();
    auto drawn = [&] {
        wxBitmap target(10, 10, 24);
        {
            // The inner block releases the bitmap from the device context before its pixels are
            // read.
            wxMemoryDC dc(target);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Declared after dc, the graphics context is destroyed first, while the device context
            // it draws on still exists.
            std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(dc));
            animation->draw(context.get(), SRect(1, 1, 8, 8));  // scaled up fourfold
        }
        // The first pixel lies outside the rectangle and must stay white; the second lies inside
        // the scaled frame.
        return std::make_pair(pixel(target, 0, 0), pixel(target, 5, 5));
    };
    EXPECT_EQ(drawn(), std::make_pair(*wxWHITE, *wxRED));
    animation->start();
    EXPECT_EQ(drawn(), std::make_pair(*wxWHITE, *wxBLUE));
}

// The files are packed out of order, so the order cannot come from the archive. By plain text
// order frame10 would come before frame2; by number it comes last. The text file has a number too,
// but it is no picture and must be left out.
TEST_F(AnimationTest, ZipFramesPlayInTheOrderOfTheirNumbers) {
    lumi_test::CTempFolder folder;
    // Each frame's width tells it apart: frame1 1 pixel, frame2 2, frame10 10.
    ASSERT_EQ(lumi_test::run("cd '" + folder.path() +
                             "' && convert -size 10x5 xc:red -write frame10.png +delete"
                             " -size 2x5 xc:red -write frame2.png +delete"
                             " -size 1x5 xc:red -write frame1.bmp +delete"
                             " -size 3x5 xc:red SHOT.JPG && echo 7 > notes7.txt"
                             " && zip -q frames.zip frame10.png notes7.txt frame2.png SHOT.JPG "
                             "frame1.bmp"),
              0);
    peru::P<CAnimation> animation = peru::newObject<CAnimation>(-1);
    ASSERT_TRUE(animation->loadFromZip(wxFileName(folder.path("frames.zip")), wxSize(-1, -1)));
    std::string widths;
    // A loaded animation stands on its first frame, so the width is noted before each step.
    do
        widths += std::to_string(animation->getCurrentFrame()->GetWidth()) + " ";
    while (animation->nextFrame());
    EXPECT_EQ(widths, "3 1 2 10 ");  // SHOT.JPG has no digits: number 0

    // Fitted into 4x4 keeping the aspect: 10x5 becomes 4x2.
    ASSERT_TRUE(animation->loadFromZip(wxFileName(folder.path("frames.zip")), wxSize(4, 4)));
    // This steps to the last frame, frame10, the one whose size is checked.
    while (animation->nextFrame()) {
    }
    EXPECT_EQ(animation->getCurrentFrame()->GetSize(), wxSize(4, 2));

    // The first 300 bytes lack the directory at the end of the archive.
    folder.write("cut.zip", folder.read("frames.zip").substr(0, 300));
    folder.write("none.zip", "no archive");
    // The answers are not checked here; the loop only shows that damaged and missing archives are
    // survived.
    for (const char* name : {"cut.zip", "none.zip", "missing.zip"})
        animation->loadFromZip(wxFileName(folder.path(name)), wxSize(-1, -1));
    EXPECT_FALSE(animation->loadFromZip(wxFileName(folder.path("none.zip")), wxSize(-1, -1)));
    // A failed load leaves no frames from the earlier, successful one.
    EXPECT_TRUE(animation->isEmpty());
}

TEST_F(AnimationTest, XmlStoresFramesWithoutPngAndBoundsTheCount) {
    peru::P<CAnimation> original = withFrames(40, 2);
    original->setLoop(true);
    wxXmlNode node(wxXML_ELEMENT_NODE, "animation");
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        peru::P<CZipResources> store = peru::newObject<CZipResources>(&zip);
        // PNG mode is switched on to show that writeXml stores its frames as JPEG all the same and
        // puts the mode back afterwards.
        store->setPngMode(true);
        original->writeXml(&node, store);
        EXPECT_TRUE(store->isPngMode());
        // Closing writes the archive's directory, without which the memory could not be read as a
        // whole ZIP below.
        zip.Close();
    }
    EXPECT_EQ(node.GetAttribute("delay"), "40");
    EXPECT_EQ(node.GetChildren()->GetAttribute("name"), "image0.jpg");

    wxMemoryInputStream in(memory);
    wxZipInputStream zip(in);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);
    struct SCase {
        const char* count;
        int frames;
    };
    // Two frames are stored. A count of 3 keeps an empty place for the missing one, a negative
    // count gives none, and a huge count is held to 10000 places.
    for (const SCase& c : {SCase{"2", 2}, SCase{"3", 3}, SCase{"-4", 0}, SCase{"2000000000", 10000}}) {
        // AddAttribute appends and does not replace, so the old count has to go first or it would
        // still be the one found.
        node.DeleteAttribute("count");
        node.AddAttribute("count", c.count);
        peru::P<IAnimation> copy = original->createNew();
        copy->readXml(&node, catalogue);
        // nextFrame counts steps between frames, so the first frame is counted separately unless
        // there is none.
        int frames = copy->isEmpty() ? 0 : 1;
        while (copy->nextFrame())
            ++frames;
        EXPECT_EQ(frames, c.frames) << c.count;
        EXPECT_EQ(copy->getDelay(), 40) << c.count;
        EXPECT_TRUE(copy->isLoop());
        if (c.frames == 3) {
            EXPECT_FALSE(copy->getCurrentFrame());  // frame 2 read as none
            copy->rewind();
            ASSERT_TRUE(copy->getCurrentFrame());
            EXPECT_EQ(copy->getCurrentFrame()->GetSize(), wxSize(4, 3));
        }
    }
}

TEST_F(AnimationTest, PrototypesAnswerTheirExactTypeName) {
    registerAnimationPrototype(peru::newObject<CAnimation>(-1));
    registerAnimationPrototype(peru::newObject<CGIFAnimation>());
    // The lookup needs the exact name: "GIF" and the empty name find nothing, even though both
    // kinds are registered.
    EXPECT_EQ(createAnimationByType("gif")->getTypeName(), "gif");
    EXPECT_EQ(createAnimationByType("animation")->getTypeName(), "animation");
    EXPECT_FALSE(createAnimationByType("GIF"));
    EXPECT_FALSE(createAnimationByType(""));
    EXPECT_TRUE(createAnimationByType("gif")->isEmpty());
}

}  // namespace
}  // namespace graphics::animation
