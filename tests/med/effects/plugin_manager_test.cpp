// The plug-in catalogue over a fixture tree written by the test (subfolders,
// hidden files, mixed-case names, icons), its errors, and the shipped
// catalogue against the names the engine stand-in knows.
#include "med/effects/plugin_manager.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "med/core/error.h"
#include "platform/moviedisc/core/plugins.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace med {
namespace {

namespace fs = std::filesystem;

// Descriptions of the nine special uses, filled so that `load` succeeds.
const char* const kSpecialTransitions[][2] = {
    {"transition_none.xml", "1"}, {"transition_anim.xml", "2"}, {"transition_kb.xml", "3"}};
// Each number serves as the file name's ending and as the specialuse value. The series has no 104.
const char* const kSpecialFilters[] = {"100", "101", "102", "103", "105", "106"};

// Each test gets its own folder tree in which all nine special uses are filled but no ordinary
// item exists. A test adds or spoils files and then loads a catalogue over the tree.
class CPluginManagerTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // Without the handlers wxImage could neither save the PNG files in writePicture nor read
        // them back as icons.
        wxInitAllImageHandlers();
        // Missing parents are created too, so this one call makes "animations", "sub" and the
        // hidden folder.
        fs::create_directories(m_folder.path("animations/sub/.hidden"));
        fs::create_directories(m_folder.path("filter/effects"));
        // The number goes into the name and the source as well: "1" gives the text "Special 1",
        // which the search by name relies on, and the source s1.seq.
        for (const auto& special : kSpecialTransitions)
            writeTransition(special[0], std::string("<name specialuse='") + special[1] +
                                            "' text='Special " + special[1] +
                                            "'/><sequence src='s" + special[1] +
                                            ".seq'/><params hide='false'/>");
        for (const char* special : kSpecialFilters)
            write(std::string("filter/filter_") + special + ".xml",
                  std::string("<filterfile><name specialuse='") + special +
                      "'/><filter src='f.filter'/><params hide='false'/></filterfile>");
    }

    void write(const std::string& name, const std::string& text) {
        lumi_test::writeBytes(m_folder.path(name), text);
    }
    // Adds the root element, so a test that needs a wrong root has to call write itself.
    void writeTransition(const std::string& name, const std::string& body) {
        write("animations/" + name, "<transitionfile>" + body + "</transitionfile>");
    }
    // Makes an opaque one-colour picture whose top left pixel alone is nearly transparent, so that
    // a test can see how fading treats both kinds of pixel.
    void writePicture(const std::string& name, int width, int height) {
        wxImage picture(width, height);
        picture.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
        // This call only gives the picture an alpha channel; the next line has to fill it, one
        // byte per pixel.
        picture.SetAlpha();
        memset(picture.GetAlpha(), 255, size_t(width) * size_t(height));
        picture.GetAlpha()[0] = 10;
        // A failed ASSERT leaves just this helper, and the calling test runs on without the
        // picture.
        ASSERT_TRUE(picture.SaveFile(m_folder.path(name), wxBITMAP_TYPE_PNG));
    }
    // Each call gives a fresh catalogue that has read nothing yet. The files are read in load, so
    // they may still be written after this call.
    peru::P<CPluginManager> manager() {
        return CPluginManager::create(wxFileName::DirName(m_folder.path("animations")),
                                      wxFileName::DirName(m_folder.path("filter")));
    }

    lumi_test::CTempFolder m_folder;
};

TEST_F(CPluginManagerTest, ReadsItemsNamesSlotsAndIcons) {
    writePicture("animations/sub/wipe.png", 40, 30);
    // Text under a .png name stands for a picture that exists but cannot be decoded.
    write("animations/sub/broken.png", "no picture");
    // One declaration covers several spellings: a decimal comma in the duration, a backslash in
    // the source path, and FALSE in capitals. The two parameters give three values, OffsetX and
    // OffsetY from fivepoints and one from fadein.
    writeTransition("sub/transition_wipe.xml",
                    "<name textid='med.test.wipe' text='Wipe' defaultduration='1,5' useonly='2'/>"
                    "<sequence src='bin\\wipe.seq'/><icon src='wipe.png'/>"
                    "<params hide='FALSE'><param range='1,4' default='2'>fivepoints</param>"
                    "<param values='0,1' default='1'>fadein</param></params>");
    // Icon paths start at the folder of the XML file, so "../broken.png" is the undecodable
    // picture in "sub". The menu icon names a file that does not exist. Neither may stop the item
    // from being listed.
    writeTransition("sub/.hidden/transition_push.xml",
                    "<name text='Push' useonly='1'/><sequence src='push.seq'/>"
                    "<icon src='../broken.png'/><icon-menu src='missing.png'/>"
                    "<params hide='false'/>");
    // The file name must match in any case. Without a name element the item gets the placeholder
    // name checked below.
    writeTransition("Transition_Plain.XML", "<sequence src='plain.seq'/><params hide='false'/>");
    // This file and the next must stay out of the list: one says it is hidden, the other has no
    // params element, which counts as hidden too.
    writeTransition("transition_hidden.xml", "<name text='Hidden'/><sequence src='h.seq'/>"
                                             "<params hide='true'/>");
    writeTransition("transition_noparams.xml", "<name text='No params'/><sequence src='n.seq'/>");
    // This one has the right file name but a filter's root; the next has the right root but a name
    // without the "transition_" start. Both are passed over.
    write("animations/transition_root.xml", "<filterfile><filter src='x'/></filterfile>");
    write("animations/other.xml", "<transitionfile><sequence src='o.seq'/></transitionfile>");
    write("filter/effects/filter_sepia.xml",
          "<filterfile><name text='Sepia'/><filter src='sepia.filter'/>"
          "<params hide='false'/></filterfile>");

    peru::P<CPluginManager> catalogue = manager();
    ASSERT_TRUE(catalogue->load());
    // Files in path order ignoring case; filters after transitions.
    ASSERT_EQ(catalogue->getItemCount(), 4);
    // Push comes first because "." sorts before letters within "sub". Plain comes after both,
    // whereas an order by case would put its capital T before "sub". The special items take no
    // index.
    EXPECT_EQ(catalogue->getItemName(0), "Push");
    EXPECT_EQ(catalogue->getItemName(1), "Wipe");
    EXPECT_EQ(catalogue->getItemName(2), "No Transition Name");
    EXPECT_EQ(catalogue->getItemName(3), "Sepia");
    EXPECT_EQ(catalogue->getItemName(4), "");
    EXPECT_EQ(catalogue->getItemName(-1), "");

    peru::P<CPluginItem> wipe = catalogue->getItemAt(1);
    EXPECT_EQ(wipe->getTextId(), "med.test.wipe");
    EXPECT_EQ(wipe->getDefaultDuration(), 1.5);
    EXPECT_EQ(wipe->getUseOnly(), 2);
    // The source is resolved from the folder of the XML file, "sub", and its backslash has become
    // a slash.
    EXPECT_EQ(wipe->getFile().GetFullPath(), m_folder.path("animations/sub/bin/wipe.seq"));
    ASSERT_NE(wipe->getIcon(), nullptr);
    EXPECT_EQ(wipe->getIcon()->GetSize(), wxSize(40, 30));
    wxImage faded = wipe->getFadedIcon()->ConvertToImage();
    ASSERT_TRUE(faded.HasAlpha());
    // Fading lowers opaque pixels to the fixed alpha but must not raise a fainter one: 10 stays
    // 10.
    EXPECT_EQ(faded.GetAlpha(0, 0), 10);
    EXPECT_EQ(faded.GetAlpha(5, 5), CPluginItem::kFadedIconAlpha);
    // Wipe declares no menu icon, so this one has to come from its 40 by 30 icon, brought to 24 by
    // 24.
    ASSERT_NE(wipe->getMenuIcon(), nullptr);
    EXPECT_EQ(wipe->getMenuIcon()->GetSize(), wxSize(24, 24));

    peru::P<CPluginItem> push = catalogue->getItemAt(0);
    EXPECT_EQ(push->getDefaultDuration(), CPluginItem::kDefaultDuration);
    EXPECT_EQ(push->getIcon(), nullptr);
    EXPECT_EQ(push->getFadedIcon(), nullptr);
    EXPECT_EQ(push->getMenuIcon(), nullptr);

    // The item's collected values, shared with its parameters.
    peru::P<IExtraParams> collected = wipe->getParams();
    // The interface has to be cast down to the concrete set before its values can be counted and
    // read.
    auto* values = dynamic_cast<CExtraParamsImpl*>(collected.get());
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(values->getCount(), 3);
    EXPECT_EQ(values->getAt(0)->getName(), "OffsetX");
    EXPECT_EQ(values->getAt(2)->getName(), "fadein");
    // The pointers are compared, not the contents: the collected set holds the parameter's own
    // value object and no copy.
    EXPECT_EQ(values->getAt(2).get(), wipe->getParameters()[1]->getValues()->getAt(0).get());

    EXPECT_EQ(catalogue->getSpecialTransition1()->getDisplayName(), "Special 1");
    EXPECT_EQ(catalogue->getSpecialTransition2()->getDisplayName(), "Special 2");
    EXPECT_EQ(catalogue->getSpecialFilter106()->getSpecialUse(), 106);

    // Both negative results mean there is no list index: -2 for the name of a special item, -1 for
    // a name that is not found. Callers must check the sign before using the result as an index.
    EXPECT_EQ(catalogue->findItemsByName("special 1"), -2);
    EXPECT_EQ(catalogue->findItemsByName("WIPE"), 1);
    // The search takes the text id as well as the shown name, and ignores case in both.
    EXPECT_EQ(catalogue->findItemsByName("med.test.WIPE"), 1);
    EXPECT_EQ(catalogue->findItemsByName("Hidden"), -1);

    // The writers' URIs: relative to the folder of the kind, with "/".
    const wxFileName animations = catalogue->getAnimationsFolder();
    const wxFileName filters = catalogue->getFilterFolder();
    EXPECT_EQ(getPluginSourceUriText(*wipe, animations, filters), "sub/bin/wipe.seq");
    EXPECT_EQ(getPluginSourceUriText(*catalogue->getItemAt(3), animations, filters),
              "effects/sepia.filter");
    // A filter comes back as the same object; a transition or a null pointer gives null, so
    // callers can use the result as a test of the kind.
    EXPECT_EQ(toFilterItem(catalogue->getItemAt(3).get(), true), catalogue->getItemAt(3).get());
    EXPECT_EQ(toFilterItem(wipe.get(), true), nullptr);
    EXPECT_EQ(toFilterItem(nullptr, true), nullptr);
}

TEST_F(CPluginManagerTest, TheFadeFilterIsTakenEvenWhenHidden) {
    // This replaces the fixture's file with one that lacks the params element, which makes the
    // filter hidden.
    write("filter/filter_100.xml",
          "<filterfile><name specialuse='100'/><filter src='fade.filter'/></filterfile>");
    peru::P<CPluginManager> catalogue = manager();
    // An ordinary item is needed as well, since an empty list alone makes the load fail.
    writeTransition("transition_x.xml", "<sequence src='x.seq'/><params hide='false'/>");
    EXPECT_TRUE(catalogue->load());
    EXPECT_TRUE(catalogue->getSpecialFilter100()->isHidden());
}

TEST_F(CPluginManagerTest, AMissingSlotOrAnEmptyListFailsTheLoad) {
    peru::P<CPluginManager> catalogue = manager();
    EXPECT_FALSE(catalogue->load());  // no list item yet
    // The flag tells that a load has run, not that it succeeded.
    EXPECT_TRUE(catalogue->isLoaded());
    writeTransition("transition_x.xml", "<sequence src='x.seq'/><params hide='false'/>");
    // The list now has an item, so the empty slot is the one reason left for the next load to
    // fail.
    fs::remove(m_folder.path("filter/filter_103.xml"));
    EXPECT_FALSE(manager()->load());
    write("filter/filter_103.xml",
          "<filterfile><name specialuse='103'/><params hide='false'/></filterfile>");
    EXPECT_FALSE(manager()->load());  // the slot's item has no source
}

TEST_F(CPluginManagerTest, BadFoldersAndParametersRaiseTypedErrors) {
    // A plain file takes the place of the folder, so the path exists but cannot be listed.
    fs::remove_all(m_folder.path("filter"));
    write("filter", "a file");
    try {
        // This problem is thrown as a CError and not returned as false, unlike an empty slot or
        // list.
        manager()->load();
        ADD_FAILURE() << "a filter folder that is a file was read";
    } catch (const CError& error) {
        EXPECT_EQ(error.getCode(), kFileNotReadable);
        EXPECT_EQ(std::string(error.getString()),
                  "plugin directory not readable \"" + m_folder.path("filter") + "\"");
    }
    // Values are separated by commas, so "1;2" is no integer. The filter path is still a plain
    // file here; getting the XML error instead of the folder error shows that transitions are read
    // first.
    writeTransition("transition_bad.xml", "<name text='Bad'/><sequence src='b.seq'/>"
                                          "<params hide='false'><param values='1;2'>turn</param>"
                                          "</params>");
    try {
        manager()->load();
        ADD_FAILURE() << "a bad parameter was read";
    } catch (const CError& error) {
        EXPECT_EQ(error.getCode(), kXmlError);
        EXPECT_NE(std::string(error.getString()).find("transition_bad.xml: "), std::string::npos);
        EXPECT_NE(std::string(error.getString()).find("Animation Bad"), std::string::npos);
    }
}

TEST_F(CPluginManagerTest, ShippedCatalogueFillsEverySlotWithPluginsTheEngineKnows) {
    const std::string data = LUMI_PROGRAM_DATA_DIR;
    peru::P<CPluginManager> catalogue =
        CPluginManager::create(wxFileName::DirName(data + "/animations"),
                               wxFileName::DirName(data + "/filter"));
    ASSERT_TRUE(catalogue->load());
    // The special items are listed by hand because the indexed list leaves them out.
    std::vector<peru::P<CPluginItem>> items = {
        catalogue->getSpecialTransition1(), catalogue->getSpecialTransition2(),
        catalogue->getSpecialTransition3(), catalogue->getSpecialFilter100(),
        catalogue->getSpecialFilter101(),   catalogue->getSpecialFilter102(),
        catalogue->getSpecialFilter103(),   catalogue->getSpecialFilter105(),
        catalogue->getSpecialFilter106()};
    for (int i = 0; i < catalogue->getItemCount(); ++i)
        items.push_back(catalogue->getItemAt(i));
    for (const peru::P<CPluginItem>& item : items) {
        // A null item has to end the test here, before the next line uses it.
        ASSERT_TRUE(item);
        const std::string source = item->getFile().GetFullName().utf8_string();
        EXPECT_NE(quorvane::pluginKindOf(source), quorvane::PluginKind::Unknown) << source;
        EXPECT_NE(item->getDisplayName(), "No Transition Name") << source;
        // Icons are demanded of transitions alone; a filter may come without them.
        if (!toFilterItem(item.get(), true)) {
            EXPECT_NE(item->getIcon(), nullptr) << source;
            EXPECT_NE(item->getMenuIcon(), nullptr) << source;
        }
        // The result is not needed: building the values only has to get through without an
        // exception.
        item->getParams();
    }
}

}  // namespace
}  // namespace med
