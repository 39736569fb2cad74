// Disc volumes: the XML form of the tree, names in any case, deep copies.
#include "authed/data/volume.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/parse_error.h"
#include "support/error_text.h"

namespace authed::data {
namespace {

// Ownership goes to the caller, who has to keep the document while using nodes from GetRoot().
std::unique_ptr<wxXmlDocument> parse(const char* text) { return graphics::parseXmlText(text); }

// Sets no origin, so a file made here keeps the one a new object starts with.
peru::P<CVolumeFile> fileOf(const wxString& name, int64_t size) {
    peru::P<CVolumeFile> file = peru::newObject<CVolumeFile>();
    file->setName(name);
    file->setSize(size);
    return file;
}

TEST(CVolumeTest, NewRootAndEmptyFileWriteTheLeast) {
    wxXmlNode root(wxXML_ELEMENT_NODE, "volume");
    CVolume().writeXml(&root, nullptr);
    EXPECT_EQ(root.GetAttribute("name"), "Root");
    EXPECT_FALSE(root.HasAttribute("origin"));
    EXPECT_FALSE(root.GetChildren());

    wxXmlNode file(wxXML_ELEMENT_NODE, "file");
    CVolumeFile().writeXml(&file, nullptr);
    // The assertion comes first because the next lines dereference the attribute. With size at the
    // head of the list and nothing after it, neither name nor origin was written for the empty
    // file.
    ASSERT_TRUE(file.GetAttributes());
    EXPECT_EQ(file.GetAttributes()->GetName(), "size");
    EXPECT_EQ(file.GetAttribute("size"), "0");
    EXPECT_FALSE(file.GetAttributes()->GetNext());
}

TEST(CVolumeTest, ReadsNamesInAnyCaseAndAppends) {
    auto document = parse(
        "<volume name=\"Disc\">"
        "<FOLDER name=\"Bilder\" origin=\"/home/u/pics\">"
        "<File name=\"a.jpg\" origin=\"/home/u/pics/a.jpg\" size=\"5000000000\"/></FOLDER>"
        "<note/><fIlE name=\"b.txt\"/></volume>");
    CVolumeFolder folder;
    folder.readXml(document->GetRoot(), nullptr);
    // Reading appends instead of replacing. One pass adds the folder Bilder and the file b.txt,
    // while the note element adds nothing, so two passes give 2 * 2 = 4 children.
    folder.readXml(document->GetRoot(), nullptr);
    EXPECT_EQ(folder.getName(), "Disc");
    ASSERT_EQ(folder.getChildCount(), 4) << "the same element read twice gives every child twice";
    peru::P<CVolumeItem> pictures = folder.getChild(0);
    ASSERT_TRUE(pictures->isFolder());
    EXPECT_EQ(pictures->getParent(), &folder);
    EXPECT_TRUE(pictures->getOrigin().IsDir()) << "no trailing separator, still a folder";
    EXPECT_EQ(pictures->getOrigin().GetFullPath(), "/home/u/pics/");
    auto* picturesFolder = peru::cast<CVolumeFolder>(pictures.get());
    ASSERT_EQ(picturesFolder->getChildCount(), 1);
    auto* picture = peru::cast<CVolumeFile>(picturesFolder->getChild(0).get());
    // 5000000000 does not fit in 32 bits, whose largest unsigned value is 4294967295, so the size
    // has to stay 64 bits wide from the text to the getter.
    EXPECT_EQ(picture->getSize(), 5000000000LL);
    EXPECT_EQ(picture->getOrigin().GetFullPath(), "/home/u/pics/a.jpg");
    // Index 1 is b.txt, directly after the folder, because the skipped note element leaves no gap
    // in the child list.
    EXPECT_FALSE(folder.getChild(1)->isFolder());

    // Written back: the toolkit's full path of the folder.
    wxXmlNode written(wxXML_ELEMENT_NODE, "volume");
    folder.writeXml(&written, nullptr);
    ASSERT_TRUE(written.GetChildren());
    EXPECT_EQ(written.GetChildren()->GetName(), "folder");
    EXPECT_EQ(written.GetChildren()->GetAttribute("origin"), "/home/u/pics/");
    // The element names come out in lower case although they were read as FOLDER and fIlE, so the
    // spelling of the source is not kept.
    EXPECT_EQ(written.GetChildren()->GetNext()->GetName(), "file");
}

TEST(CVolumeTest, NonNumericSizeRaisesAndKeepsWhatWasRead) {
    auto document = parse("<v><file name=\"ok\" size=\"1\"/><file name=\"bad\" size=\"1k\"/></v>");
    CVolumeFolder folder;
    // Children are added as they are read: "ok" is already in the folder when "1k" raises, and
    // nothing is rolled back. A caller that catches the error holds a partly filled folder.
    EXPECT_EQ(lumi_test::errorTextOf<peru::CParseError>(
                  [&] { folder.readXml(document->GetRoot(), nullptr); }),
              peru::String("Error parsing integer."));
    ASSERT_EQ(folder.getChildCount(), 1);
    EXPECT_EQ(folder.getChild(0)->getName(), "ok");
}

TEST(CVolumeTest, DeepCopyMakesNewItems) {
    // The source tree is Root > one > (two > deep.bin, mid.bin). Two folder levels show that the
    // copy goes all the way down and not just to the direct children.
    peru::P<CVolume> source = peru::newObject<CVolume>();
    peru::P<CVolumeFolder> level1 =
        peru::newObject<CVolumeFolder>("one", wxFileName::DirName("/src/one"));
    peru::P<CVolumeFolder> level2 = peru::newObject<CVolumeFolder>("two", wxFileName());
    level2->addChild(fileOf("deep.bin", 42));
    level1->addChild(level2);
    level1->addChild(fileOf("mid.bin", 7));
    source->addChild(level1);

    peru::P<CVolumeFolder> copy = peru::newObject<CVolumeFolder>();
    copy->copyFrom(source);
    // The name is copied along with the children: the target is a plain folder, yet it ends up
    // with the volume's name.
    EXPECT_EQ(copy->getName(), "Root");
    ASSERT_EQ(copy->getChildCount(), 1);
    auto* copy1 = peru::cast<CVolumeFolder>(copy->getChild(0).get());
    EXPECT_NE(copy1, level1.get());
    // A copied child must point to its new parent. A pointer left on the source would tie the copy
    // to a tree that can go away before it.
    EXPECT_EQ(copy1->getParent(), copy.get());
    EXPECT_EQ(copy1->getOrigin(), level1->getOrigin());
    ASSERT_EQ(copy1->getChildCount(), 2);
    auto* copy2 = peru::cast<CVolumeFolder>(copy1->getChild(0).get());
    auto* deep = peru::cast<CVolumeFile>(copy2->getChild(0).get());
    EXPECT_EQ(deep->getSize(), 42);
    // Renaming the copied file and then looking at the source shows that the two trees share no
    // item, even at the deepest level.
    deep->setName("changed");
    EXPECT_EQ(level2->getChild(0)->getName(), "deep.bin");

    // Into itself: the children present before are copied once.
    copy->copyFrom(copy);
    // Copying appends here too, so one child becomes two. The walk has to stop at the old count,
    // or it would go on over the children it is adding.
    EXPECT_EQ(copy->getChildCount(), 2);

    peru::P<CVolumeFile> file = fileOf("f", 1);
    // Both directions raise: a file does not accept a folder, and a folder does not accept a file.
    EXPECT_THROW(file->copyFrom(source), peru::CCastError);
    EXPECT_THROW(copy->copyFrom(file), peru::CCastError);
    EXPECT_EQ(copy->getName(), "Root") << "a folder changes nothing before the cast";
}

TEST(CVolumeTest, RemoveChildTakesEveryPlace) {
    CVolumeFolder folder;
    peru::P<CVolumeFile> file = fileOf("x", 1);
    folder.addChild(file);
    folder.addChild(fileOf("y", 2));
    folder.addChild(file);
    // The same object sits at places 0 and 2 with y between them. One call takes out both, leaving
    // y at index 0.
    folder.removeChild(file);
    ASSERT_EQ(folder.getChildCount(), 1);
    EXPECT_EQ(folder.getChild(0)->getName(), "y");
    // The local pointer keeps the file alive after its removal, so its parent has to be reset, or
    // it would go on naming a folder it no longer belongs to.
    EXPECT_EQ(file->getParent(), nullptr);
    folder.clear();
    EXPECT_EQ(folder.getChildCount(), 0);
}

}  // namespace
}  // namespace authed::data
