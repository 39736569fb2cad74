// Ken Burns template files: the shipped built-in file, the user's file with
// added and deleted templates across reopening, and damaged user files.
#include "med/effects/ken_burns_effect_list_loader.h"

#include <string>

#include <gtest/gtest.h>

#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_user_templates.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// xmllint's answer for the file, without its closing line break.
std::string xpathOfFile(const std::string& expression, const wxFileName& file) {
    // The expression and the path each go between single quotes in the command, so neither may
    // contain one. Attribute tests in an expression need double quotes.
    std::string output = lumi_test::runTool("xmllint --xpath '" + expression + "' '" +
                                            file.GetFullPath().utf8_string() + "'")
                             .output;
    // An empty output, as when the tool prints nothing, must skip back(), which is undefined on an
    // empty string. Just one line break goes, so any others stay visible in a comparison.
    if (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

TEST(CKenBurnsEffectListLoaderTest, ReadsTheShippedTemplates) {
    peru::P<CKenBurnsEffectListLoader> loader = CKenBurnsEffectListLoader::create();
    ASSERT_TRUE(loader->load(wxFileName(LUMI_PROGRAM_DATA_DIR "/skins/default/kenburns_effects.xml")));
    // Without this check an empty list would pass the loop below with nothing tested, and get(0)
    // at the end would have no item.
    ASSERT_GT(loader->getCount(), 0);
    for (int i = 0; i < loader->getCount(); ++i) {
        peru::P<CKenBurnsEffectListLoaderItem> item = loader->get(i);
        EXPECT_FALSE(item->getTextId().empty()) << i;
        EXPECT_FALSE(item->getText().empty()) << i;
        EXPECT_FALSE(item->getImage().empty()) << i;
        EXPECT_EQ(item->getParams()->getType(), 4) << i;
    }
    // Exact comparison of doubles works here because the number is read from text to the same
    // double as the literal.
    EXPECT_EQ(loader->get(0)->getParams()->getEndZ(), 0.15);
}

TEST(CKenBurnsEffectListLoaderTest, ReadsAnyRootAndItsFirstEffectsOnly) {
    lumi_test::CTempFolder folder;
    // The root is not "movieeditor", the first "effects" holds one full and one bare effect, and a
    // second "effects" follows whose effect B must be left out.
    lumi_test::writeBytes(folder.path("t.xml"),
                          "<other><effects><effect text='A' img='a.png'>"
                          "<float name='endz' value='0.2'/></effect><effect/></effects>"
                          "<effects><effect text='B'/></effects></other>");
    peru::P<CKenBurnsEffectListLoader> loader = CKenBurnsEffectListLoader::create();
    // An item added before the load must be gone after it: the count below is 2, not 3.
    loader->add(CKenBurnsEffectListLoaderItem::create());
    ASSERT_TRUE(loader->load(wxFileName(folder.path("t.xml"))));
    ASSERT_EQ(loader->getCount(), 2);
    EXPECT_EQ(loader->get(0)->getText(), "A");
    EXPECT_EQ(loader->get(0)->getTextId(), "");
    EXPECT_EQ(loader->get(0)->getParams()->getEndZ(), 0.2);
    // An effect without attributes or floats still counts as an item, with its start left at 0.
    EXPECT_EQ(loader->get(1)->getParams()->getStartX(), 0);

    // The cases are an empty file, elements that are left open, and bytes starting with a UTF-16
    // mark before single-byte text. The first one meets a loader that still holds two items, so a
    // failed load has to empty the list too.
    for (const char* bad : {"", "<movieeditor><effects>", "\xff\xfe<a/>"}) {
        lumi_test::writeBytes(folder.path("bad.xml"), bad);
        EXPECT_FALSE(loader->load(wxFileName(folder.path("bad.xml")))) << bad;
        EXPECT_EQ(loader->getCount(), 0);
    }
    EXPECT_FALSE(loader->load(wxFileName(folder.path("missing.xml"))));
}

TEST(CKenBurnsUserTemplatesTest, AddedAndDeletedTemplatesSurviveReopening) {
    lumi_test::CTempFolder folder;
    const wxFileName file(folder.path("kenburns_effects.xml"));
    {
        // The block ends this object before the file is opened again, so the second object can
        // know just what is on disk.
        CKenBurnsUserTemplates templates(file);
        // A file that does not exist yet counts as an empty list and not as a damaged one; the
        // save below would otherwise be refused.
        EXPECT_EQ(templates.getLoader()->getCount(), 0);
        EXPECT_TRUE(templates.saveIfChanged());
        EXPECT_FALSE(file.FileExists());  // nothing changed, nothing written
        CKenBurnsParams values(kKenBurnsRandom);
        // The third name looks like a text id, but it must be stored as plain text, which the
        // @text query below checks.
        for (const char* name : {"first", "second", "med.kenburns.template.zoomin"}) {
            values.setStart(0.1, 0.2, 0.3);
            values.setEnd(-0.1, -0.2, 0.25);
            templates.add(name, values);
        }
        // This removes "second", so the template with the id-like name moves from index 2 to 1.
        // XPath counts from 1, hence effect[2] below.
        templates.removeAt(1);
        // Two templates are left, so index 7 is out of range and must change nothing.
        templates.removeAt(7);
        EXPECT_TRUE(templates.saveIfChanged());
    }
    // Two templates with six floats each, x, y and z for start and end, make 12.
    EXPECT_EQ(xpathOfFile("count(//effect/float)", file), "12");
    EXPECT_EQ(xpathOfFile("string(/movieeditor/effects/effect[2]/@text)", file),
              "med.kenburns.template.zoomin");

    CKenBurnsUserTemplates reopened(file);
    ASSERT_EQ(reopened.getLoader()->getCount(), 2);
    peru::P<CKenBurnsEffectListLoaderItem> first = reopened.getLoader()->get(0);
    EXPECT_EQ(first->getText(), "first");
    EXPECT_EQ(first->getTextId(), "");
    EXPECT_EQ(first->getParams()->getStartY(), 0.2);
    EXPECT_EQ(first->getParams()->getEndZ(), 0.25);
    EXPECT_EQ(first->getParams()->getType(), 4);
}

TEST(CKenBurnsUserTemplatesTest, ADamagedUserFileIsNeverOverwritten) {
    lumi_test::CTempFolder folder;
    const std::string path = folder.path("kenburns_effects.xml");
    const std::string damaged = "<movieeditor><effects><effect text='x'>";
    lumi_test::writeBytes(path, damaged);
    {
        // The braces matter: with round brackets the line would declare a function taking a
        // wxFileName called path.
        CKenBurnsUserTemplates templates{wxFileName(path)};
        templates.add("new", CKenBurnsParams());
        // The added template makes a save due, so false here means the save was refused, not that
        // there was nothing to do.
        EXPECT_FALSE(templates.saveIfChanged());
    }
    EXPECT_EQ(lumi_test::readBytes(path), damaged);
}

TEST(CKenBurnsUserTemplatesTest, AFailedSaveKeepsTheOldFile) {
    lumi_test::CTempFolder folder;
    // The parent folder is not created, so the file cannot be written and the save has to report
    // it.
    const wxFileName file(folder.path("missing-folder/kenburns_effects.xml"));
    CKenBurnsUserTemplates templates(file);
    templates.add("new", CKenBurnsParams());
    EXPECT_FALSE(templates.saveIfChanged());
    EXPECT_FALSE(file.FileExists());
}

}  // namespace
}  // namespace med
