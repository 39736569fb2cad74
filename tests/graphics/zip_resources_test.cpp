// ZIP resource stores: entry names and order judged by unzip, zipinfo and
// python3's zipfile; picture formats; bounded memory reads; unique ids.
#include "graphics/zip_resources.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/pixels.h"
#include "graphics/zip_catalogue.h"
#include "peru/exception.h"
#include "peru/object.h"
#include "support/error_text.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace graphics {
namespace {

/// A shared object that writes one attribute and counts its reads.
class CSharedPart : public peru::CObject, public IReusableResource {
public:
    // The attribute marks a node that received the content itself, as opposed to one that only
    // refers to it by id.
    void writeXml(wxXmlNode* node, IResourceOutputStore*) override {
        node->AddAttribute("content", "yes");
    }
    void readXml(const wxXmlNode*, IResourceInputStore*) override { ++reads; }
    // The same for all instances, so two separate objects count as one resource to a store or
    // catalogue.
    int64_t getUniqueId() override { return 42; }
    int reads = 0;
};

class ZipResourcesTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        // The pictures can only be encoded and decoded once the handlers for their formats are
        // registered.
        wxInitAllImageHandlers();
    }

    /// Runs `write` on a store over a new archive and answers its bytes.
    template <class F>
    std::string writeArchive(F write) {
        // Declared outside the block because the bytes are read after the zip stream and the store
        // are gone.
        wxMemoryOutputStream memory;
        {
            wxZipOutputStream zip(memory);
            // The store works on a plain pointer to `zip`; being declared later, its handle is
            // released before the stream is destroyed.
            peru::P<CZipResources> store = peru::newObject<CZipResources>(&zip);
            write(*store);
            // Writes the central directory, without which the outside tools could not list the
            // entries.
            zip.Close();
        }
        std::string bytes(memory.GetLength(), '\0');
        memory.CopyTo(bytes.data(), bytes.size());
        return bytes;
    }

    // Belongs to the fixture and not to the store, so the nodes can still be examined or read back
    // after the archive is finished.
    wxXmlNode root{wxXML_ELEMENT_NODE, "project"};
};

// `InitAlpha` makes every pixel opaque, so it is the presence of the channel, not any
// transparency, that decides the format.
wxImage alphaImage() {
    wxImage image(8, 8);
    image.InitAlpha();
    return image;
}

TEST_F(ZipResourcesTest, OneCounterNamesEveryKindInWritingOrder) {
    const std::string archive = writeArchive([&](CZipResources& store) {
        wxRichTextBuffer text;
        text.AddParagraph("hello");
        store.addRichTextBuffer(&root, "text", text);
        wxMemoryBuffer bytes;
        bytes.AppendData("abc", 3);
        store.addMemory(&root, "bytes", bytes);
        // With no source file, no alpha and PNG mode off, the picture becomes a JPEG.
        store.addBitmap(&root, "picture", solidBitmap(8, 8, *wxRED), wxFileName());
    });
    // Lists the names in archive order. The number runs on across the kinds, 0, 1, 2, and does not
    // start again for each.
    EXPECT_EQ(lumi_test::runTool("zipinfo -1 @FILE@", archive).output,
              "text0.xml\nmemory1\nimage2.jpg\n");
    EXPECT_EQ(lumi_test::runTool("unzip -tq @FILE@ >/dev/null", archive).exitCode, 0);
    // `testzip` answers None when no entry fails its checksum.
    EXPECT_EQ(lumi_test::runTool("python3 -c 'import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]);"
                                 " print(z.testzip(), z.read(\"memory1\").decode())' @FILE@",
                                 archive)
                  .output,
              "None abc\n");
    EXPECT_EQ(root.GetChildren()->GetAttribute("name"), "text0.xml");
    EXPECT_EQ(root.GetChildren()->GetNext()->GetAttribute("size"), "3");
}

TEST_F(ZipResourcesTest, PictureFormatFollowsSourceSwitchAndAlpha) {
    const std::string archive = writeArchive([&](CZipResources& store) {
        store.setPngMode(true);
        // The extension of the source decides, in upper case too, and wins over PNG mode.
        store.addBitmap(&root, "icon", solidBitmap(16, 16, *wxBLUE), wxFileName("/x/app.ICO"));
        store.addBitmap(&root, "plain", solidBitmap(8, 8, *wxBLUE), wxFileName());
        store.setPngMode(false);
        // With PNG mode off an opaque picture would be a JPEG; the alpha channel makes it a .jng
        // entry.
        store.addBitmap(&root, "alpha", wxBitmap(alphaImage()), wxFileName());
    });
    EXPECT_EQ(lumi_test::runTool("zipinfo -1 @FILE@", archive).output,
              "image0.ico\nimage1.png\nimage2.jng\n");
    EXPECT_EQ(lumi_test::runTool("unzip -p @FILE@ image1.png | pngcheck - >/dev/null", archive)
                  .exitCode,
              0);
}

TEST_F(ZipResourcesTest, CatalogueReadsBackAndBoundsMemory) {
    wxXmlNode* bytesNode = nullptr;
    const std::string archive = writeArchive([&](CZipResources& store) {
        wxMemoryBuffer bytes;
        bytes.AppendData("0123456789", 10);
        store.addMemory(&root, "bytes", bytes);
        // Taken before the picture is added, while this is the only child; `root` keeps the node
        // alive for the changes below.
        bytesNode = root.GetChildren();
        store.addBitmap(&root, "picture", solidBitmap(6, 4, *wxGREEN), wxFileName());
    });
    // Reads straight from the string without copying it, so `archive` has to outlive both streams.
    wxMemoryInputStream in(archive.data(), archive.size());
    wxZipInputStream zip(in);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);

    wxMemoryBuffer read;
    ASSERT_TRUE(catalogue->getMemory(&root, "bytes", read));
    EXPECT_EQ(std::string(static_cast<char*>(read.GetData()), read.GetDataLen()), "0123456789");
    // A size the entry does not hold, or none at all, reads nothing.
    for (const char* size : {"11", "2000000000", "-1", ""}) {
        // `AddAttribute` does not replace an attribute of the same name, so the old size has to go
        // first. The entry holds 10 bytes, which makes 11 too large by just one.
        bytesNode->DeleteAttribute("size");
        if (*size)
            bytesNode->AddAttribute("size", size);
        EXPECT_FALSE(catalogue->getMemory(&root, "bytes", read)) << size;
    }

    wxFileName source("/elsewhere/picture.png");
    // The caller owns the bitmap that is returned.
    std::unique_ptr<wxBitmap> bitmap(catalogue->getBitmap(&root, "picture", source));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetSize(), wxSize(6, 4));
    // The file name is an in and out argument: the path passed in is cleared when the picture
    // comes from the archive.
    EXPECT_FALSE(source.IsOk());
    EXPECT_FALSE(catalogue->getBitmap(&root, "missing", source));

    EXPECT_EQ(catalogue->getEntryCount(), 2);
    EXPECT_FALSE(catalogue->openEntry("graphic-document.xml"));
    // Asking for a name that is not there must not add an entry.
    EXPECT_EQ(catalogue->getEntryCount(), 2);
}

TEST_F(ZipResourcesTest, UniqueResourcesWrittenOnceUntilCleared) {
    peru::P<CSharedPart> part = peru::newObject<CSharedPart>();
    wxXmlNode* nodes[3] = {};
    writeArchive([&](CZipResources& store) {
        // A reference to the array slot, so the address comparison below recognises the second
        // round.
        for (wxXmlNode*& node : nodes) {
            // This constructor attaches the node to `root`, which owns it from then on.
            node = new wxXmlNode(&root, wxXML_ELEMENT_NODE, "part");
            // Round one writes the content, round two only the id. The store is then cleared, so
            // round three writes the content again.
            store.addUniqueResource(node, "part", part);
            if (&node == &nodes[1])
                store.clearUniqueResources();
        }
        // The id 42 is known to the store as a "part", so offering it as "text" has to fail.
        wxXmlNode clash(wxXML_ELEMENT_NODE, "other");
        EXPECT_EQ(peru::utf8Of(lumi_test::errorTextOf<peru::CException>(
                      [&] { store.addUniqueResource(&clash, "text", part); })),
                  "Error adding unique resource. Type not equal");
    });
    for (wxXmlNode* node : nodes)
        EXPECT_EQ(node->GetAttribute("unique"), "42");
    EXPECT_TRUE(nodes[0]->HasAttribute("content"));
    EXPECT_FALSE(nodes[1]->HasAttribute("content"));
    EXPECT_TRUE(nodes[2]->HasAttribute("content"));

    // Read back with one catalogue: one shared object for the id.
    wxMemoryInputStream in(nullptr, 0);
    wxZipInputStream zip(in);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);
    peru::P<CSharedPart> first = peru::newObject<CSharedPart>();
    peru::P<CSharedPart> second = peru::newObject<CSharedPart>();
    // `nodes[0]` has to be read first because it carries the content. `nodes[1]` holds just the
    // id, for which the catalogue gives back the object already read and leaves `second` unused.
    EXPECT_EQ(catalogue->getUniqueResource(nodes[0], "part", first).get(), first.get());
    EXPECT_EQ(catalogue->getUniqueResource(nodes[1], "part", second).get(), first.get());
    EXPECT_EQ(first->reads, 1);
    EXPECT_EQ(second->reads, 0);
}

}  // namespace
}  // namespace graphics
