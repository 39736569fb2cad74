// The clipboard over the X11 CLIPBOARD selection, with xclip as a second real
// client run as a child process while the test pumps the main loop (the
// toolkit answers selection requests from it): the targets a copy offers,
// the archive it hands out (judged by unzip, zipinfo and xmllint), archives
// put by xclip pasted back, data that is no archive of ours, and an xclip
// stopped while it owns the clipboard (it never answers).
#include "graphics/clipboard.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/data_object_graphic_document.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "graphics/pixels.h"
#include "peru/cast.h"
#include "support/child_process.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics {
namespace {

const std::string kFormat = CDataObjectGraphicDocument::kFormatName;

class ClipboardTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }

    /// What `xclip -o -t target` reads from the clipboard we own.
    std::string readAs(const std::string& target) {
        const std::string path = folder.path() + "/out";
        lumi_test::CChildProcess xclip({"xclip", "-selection", "clipboard", "-o", "-t", target},
                                       {}, path);
        EXPECT_TRUE(xclip.isStarted());
        EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return xclip.hasEnded(); }));
        return lumi_test::readBytes(path);
    }

    /// Pastes what xclip offers as our format from `path`. The owner is asked
    /// each time: the kept answer may still be the earlier xclip's.
    peru::P<CGraphicDocument> pasteFrom(const std::string& path) {
        lumi_test::CChildProcess xclip(
            {"xclip", "-quiet", "-selection", "clipboard", "-t", kFormat, "-i", path});
        EXPECT_TRUE(peru::testing::runMainLoopUntil([] {
            return CClipboard::get()->refresh() && CClipboard::get()->hasGraphicDocument();
        }));
        return CClipboard::get()->pasteGraphicDocument();
    }

    static peru::P<CGraphicDocument> withElements(
        const std::vector<peru::P<CGraphicElement>>& elements) {
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        document->appendElements(elements);
        return document;
    }

    static peru::P<CGraphicElement> picture() {
        return peru::newObject<CGraphicImage>(SRect(0, 0, 30, 20),
                                              solidBitmap(6, 4, *wxRED));
    }

    static peru::P<CGraphicElement> text(const wxString& words) {
        peru::P<CGraphicText> element = peru::newObject<CGraphicText>();
        wxRichTextBuffer buffer;
        buffer.AddParagraph(words);
        element->setRichTextBuffer(&buffer);
        return element;
    }

    lumi_test::CTempFolder folder;
};

TEST_F(ClipboardTest, CopyOffersPlainFormsOnlyForOneNonEmptyPictureOrText) {
    struct SCase {
        const char* what;
        std::vector<peru::P<CGraphicElement>> elements;
        bool png;
        bool text;
    };
    const SCase cases[] = {
        {"one picture", {picture()}, true, false},
        {"one empty picture", {peru::newObject<CGraphicImage>()}, false, false},
        {"one text", {text("Hello")}, false, true},
        {"two texts", {text("Hello"), text("World")}, false, false},
    };
    for (const SCase& c : cases) {
        CClipboard::get()->copy(*withElements(c.elements));
        const std::string targets = readAs("TARGETS");
        EXPECT_NE(targets.find(kFormat), std::string::npos) << c.what << ":\n" << targets;
        EXPECT_EQ(targets.find("image/png") != std::string::npos, c.png) << c.what;
        EXPECT_EQ(targets.find("UTF8_STRING") != std::string::npos, c.text) << c.what;
        if (c.text) {
            EXPECT_EQ(readAs("UTF8_STRING"), "Hello") << c.what;
        }
    }
}

TEST_F(ClipboardTest, CopiedArchiveHoldsThePictureThenTheDocument) {
    CClipboard::get()->copy(*withElements({picture()}));
    const std::string png = readAs("image/png");
    // The toolkit pads the selection after IEND, which pngcheck refuses; ImageMagick judges.
    EXPECT_EQ(lumi_test::runTool("convert @FILE@ -format '%m %w %h %[pixel:p{2,1}]' info: "
                                 "2>/dev/null",
                                 png)
                  .output,
              "PNG 6 4 srgb(255,0,0)");
    const std::string zip = readAs(kFormat);
    EXPECT_EQ(lumi_test::runTool("unzip -tq @FILE@ >/dev/null 2>&1", zip).exitCode, 0);
    // The picture element stores no PNG (its own rule): one entry, then the document.
    EXPECT_EQ(lumi_test::runTool("zipinfo -1 @FILE@", zip).output,
              "image0.jpg\ngraphic-document.xml\n");
    EXPECT_EQ(lumi_test::runTool("unzip -p @FILE@ graphic-document.xml | "
                                 "xmllint --xpath 'string(/project/@version)' -",
                                 zip)
                  .output,
              "1\n");
    EXPECT_EQ(CClipboard::get()->getText(), wxString());
    EXPECT_EQ(CClipboard::get()->getBitmap().GetWidth(), 6);
}

TEST_F(ClipboardTest, ArchiveMadeByZipPastesIntoADocument) {
    const std::string dir = folder.path();
    lumi_test::writeBytes(dir + "/graphic-document.xml", R"(<?xml version="1.0"?>
<project version="1">
  <bounding-box x="0" y="0" width="40" height="40"/>
  <image unique="1" type="image">
    <center x="10" y="10"/><size width="20" height="10"/>
    <attachment-bitmap name="image0.png"/>
  </image>
  <rectangle unique="2" type="rectangle"><center x="30" y="30"/><size width="4" height="6"/></rectangle>
</project>
)");
    ASSERT_EQ(lumi_test::runTool("cd '" + dir + "' && convert -size 5x3 xc:blue image0.png && "
                                 "zip -q c.zip image0.png graphic-document.xml")
                  .exitCode,
              0);
    peru::P<CGraphicDocument> document = pasteFrom(dir + "/c.zip");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->getCount(), 2);
    auto* image = peru::query<CGraphicImage>(document->getElement(0).get());
    ASSERT_TRUE(image && image->getBitmap());
    EXPECT_EQ(image->getBitmap()->GetWidth(), 5);
    EXPECT_EQ(pixel(*image->getBitmap(), 2, 1), *wxBLUE);
    EXPECT_EQ(document->getElement(1)->getType(), kTypeRectangle);
}

TEST_F(ClipboardTest, DataThatIsNoDocumentPastesAnEmptyOne) {
    const std::string dir = folder.path();
    lumi_test::writeBytes(dir + "/garbage", std::string(3000, '\x5a') + "PK\x05\x06 truncated");
    lumi_test::writeBytes(dir + "/graphic-document.xml", "<project version=\"1\"><image");
    lumi_test::writeBytes(dir + "/other.txt", "not a document");
    ASSERT_EQ(lumi_test::runTool("cd '" + dir + "' && zip -q broken.zip graphic-document.xml && "
                                 "zip -q without.zip other.txt && head -c 40 broken.zip > cut.zip")
                  .exitCode,
              0);
    for (const char* name : {"garbage", "broken.zip", "without.zip", "cut.zip"}) {
        peru::P<CGraphicDocument> document = pasteFrom(dir + "/" + name);
        ASSERT_TRUE(document) << name;
        EXPECT_EQ(document->getCount(), 0) << name;
    }
}

TEST_F(ClipboardTest, ClipboardWithoutOurFormatPastesNothing) {
    lumi_test::writeBytes(folder.path() + "/words", "plain words");
    lumi_test::CChildProcess xclip(
        {"xclip", "-quiet", "-selection", "clipboard", "-i", folder.path() + "/words"});
    ASSERT_TRUE(peru::testing::runMainLoopUntil([] { return CClipboard::get()->hasText(); }));
    EXPECT_FALSE(CClipboard::get()->hasGraphicDocument());
    EXPECT_FALSE(CClipboard::get()->hasBitmap());
    EXPECT_EQ(CClipboard::get()->getText(), wxString("plain words"));
    EXPECT_FALSE(CClipboard::get()->pasteGraphicDocument());
}

/// The seconds `what` takes.
template <typename F> double secondsOf(F what) {
    const auto started = std::chrono::steady_clock::now();
    what();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

/// xclip owning the clipboard with a text, then stopped: it keeps the selection
/// and answers nothing. The toolkit's own question waited 30 s for it, twice for text.
std::unique_ptr<lumi_test::CChildProcess> stoppedOwnerOfText(const std::string& folder) {
    lumi_test::writeBytes(folder + "/words", "plain words");
    auto xclip = std::make_unique<lumi_test::CChildProcess>(std::vector<std::string>{
        "xclip", "-quiet", "-selection", "clipboard", "-i", folder + "/words"});
    // Learnt from the owner-change alone: nothing here asks the owner itself.
    EXPECT_TRUE(peru::testing::runMainLoopUntil([] { return CClipboard::get()->hasText(); }));
    xclip->signal(SIGSTOP);
    return xclip;
}

TEST_F(ClipboardTest, AStoppedOwnerKeepsTheLastAnswerAndReadersGiveUpWithinTheBound) {
    auto xclip = stoppedOwnerOfText(folder.path());
    bool text = false, bitmap = true, document = true;
    EXPECT_LT(secondsOf([&] {
                  for (int pass = 0; pass < 100; ++pass) {
                      text = CClipboard::get()->hasText();
                      bitmap = CClipboard::get()->hasBitmap();
                      document = CClipboard::get()->hasGraphicDocument();
                  }
              }),
              0.5);
    EXPECT_TRUE(text);
    EXPECT_FALSE(bitmap);
    EXPECT_FALSE(document);
    const struct {
        const char* what;
        std::function<bool()> read;
    } readers[] = {
        {"getText", [] { return CClipboard::get()->getText().empty(); }},
        {"getBitmap", [] { return !CClipboard::get()->getBitmap().IsOk(); }},
        {"pasteGraphicDocument", [] { return !CClipboard::get()->pasteGraphicDocument(); }},
    };
    for (const auto& reader : readers) {
        bool empty = false;
        const double seconds = secondsOf([&] { empty = reader.read(); });
        EXPECT_TRUE(empty) << reader.what;
        EXPECT_GT(seconds, 2.0) << reader.what;  // it was waited for
        EXPECT_LT(seconds, 6.0) << reader.what;
    }
    EXPECT_TRUE(CClipboard::get()->hasText()) << "the last answer stays";
}

TEST_F(ClipboardTest, OurCopyIsKnownAtOnceAndALateAnswerOfTheStoppedOwnerIsDropped) {
    auto xclip = stoppedOwnerOfText(folder.path());
    // Questions the stopped owner holds: it answers them once it runs again.
    EXPECT_TRUE(CClipboard::get()->getText().empty());
    CClipboard::get()->copy(*withElements({picture()}));
    EXPECT_TRUE(CClipboard::get()->hasGraphicDocument());
    EXPECT_TRUE(CClipboard::get()->hasBitmap());
    EXPECT_FALSE(CClipboard::get()->hasText());
    EXPECT_LT(secondsOf([] { EXPECT_EQ(CClipboard::get()->getBitmap().GetWidth(), 6); }), 1.0);
    xclip->signal(SIGCONT);
    // It answers what it held, then sees it lost the clipboard and ends.
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return xclip->hasEnded(); }));
    peru::testing::runMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(CClipboard::get()->hasGraphicDocument());
    EXPECT_FALSE(CClipboard::get()->hasText());
}

}  // namespace
}  // namespace graphics
