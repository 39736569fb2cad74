// The Ken Burns template list under Xvfb: rows, texts, one icon per row
// (a blank one where a template has no picture), painted without toolkit
// assertions, and saving on destruction.
#include "med/effects/ken_burns_effect_list.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/xml/xml.h>

#include "med/effects/ken_burns.h"
#include "support/gui_app.h"
#include "support/paint_on_screen.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Builds a Ken Burns template list from three built-in entries and a user template file, then
// checks it row by row. Icons, the user file and the list's icon folder share one temporary
// folder, so each test starts without saved user templates. Built-in entries take rows 0 to 2 and
// user templates follow from row 3, in the order they were added. SetUp must finish before
// makeList runs, because the list is handed the loader, the folder and the parent frame. Calling
// makeList again within a test opens the same user file, which is how saving is checked.
class CKenBurnsEffectListTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // The PNG handler has to be registered first, or SaveFile in writeIcon has no way to write
        // the format.
        wxInitAllImageHandlers();
        writeIcon("red.png", *wxRED);
        writeIcon("blue.png", *wxBLUE);
        // User templates name no picture; row 3 turning out green shows that the list takes this
        // file from the icon folder for them.
        writeIcon("48x48_kenburns_usertemplate.png", *wxGREEN);
        m_builtIn = CKenBurnsEffectListLoader::create();
        addBuiltIn("med.test.first", "First", "red.png");
        // Names blue.png although it has no key, and the row must still come out blank: the
        // picture counts only together with a key.
        addBuiltIn("", "No key", "blue.png");
        addBuiltIn("med.test.third", "Third", "blue.png");
        m_frame = new wxFrame(nullptr, wxID_ANY, "templates");
    }
    void TearDown() override { m_frame->Destroy(); }

    void writeIcon(const std::string& name, const wxColour& colour) {
        wxImage icon(48, 48);
        icon.SetRGB(wxRect(0, 0, 48, 48), colour.Red(), colour.Green(), colour.Blue());
        ASSERT_TRUE(icon.SaveFile(m_folder.path(name), wxBITMAP_TYPE_PNG));
    }
    void addBuiltIn(const char* textId, const char* text, const char* image) {
        peru::P<CKenBurnsEffectListLoaderItem> item = CKenBurnsEffectListLoaderItem::create();
        wxXmlNode node(wxXML_ELEMENT_NODE, "effect");
        // An empty id leaves the attribute out altogether, so readXml meets a node without textid
        // rather than one with an empty value.
        if (*textId)
            node.AddAttribute("textid", textId);
        node.AddAttribute("text", text);
        node.AddAttribute("img", image);
        item->readXml(&node);
        m_builtIn->add(item);
    }
    CKenBurnsEffectList* makeList() {
        // The frame is the parent and deletes the list with itself, unless a test destroys the
        // list earlier.
        return new CKenBurnsEffectList(m_frame, 6561, m_builtIn,
                                       wxFileName(m_folder.path("user.xml")),
                                       wxFileName::DirName(m_folder.path()));
    }
    // The colour in the middle of a row's icon; transparent pixels read as black.
    wxColour iconColour(const CKenBurnsEffectList& list, long row) {
        wxImageList* images = list.GetImageList(wxIMAGE_LIST_NORMAL);
        // The row is first mapped to an index in the image list and the bitmap fetched from there,
        // so a wrong index shows up as a wrong colour. Pixel 24,24 is the middle of a 48 by 48
        // icon.
        wxImage icon = images->GetBitmap(list.OnGetItemImage(row)).ConvertToImage();
        if (icon.HasAlpha() && icon.GetAlpha(24, 24) == 0)
            return *wxBLACK;
        return wxColour(icon.GetRed(24, 24), icon.GetGreen(24, 24), icon.GetBlue(24, 24));
    }

    lumi_test::CTempFolder m_folder;
    peru::P<CKenBurnsEffectListLoader> m_builtIn;
    wxFrame* m_frame = nullptr;
};

TEST_F(CKenBurnsEffectListTest, EveryRowShowsItsOwnIconAndText) {
    CKenBurnsEffectList* list = makeList();
    CKenBurnsParams values;
    values.setEnd(0.1, 0.2, 0.3);
    // Deliberately reuses the key of the first built-in entry. Row 3 must still show the raw name
    // and the green user picture, not "First" and the red one.
    list->addUserTemplate("med.test.first", values);

    ASSERT_EQ(list->getTemplateCount(), 4);
    EXPECT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_NORMAL)->GetImageCount(), 4);
    EXPECT_EQ(iconColour(*list, 0), *wxRED);
    EXPECT_EQ(iconColour(*list, 1), *wxBLACK);  // no key: no picture of its own
    EXPECT_EQ(iconColour(*list, 2), *wxBLUE);
    EXPECT_EQ(iconColour(*list, 3), *wxGREEN);
    EXPECT_EQ(list->OnGetItemText(0, 0), "First");
    EXPECT_EQ(list->OnGetItemText(3, 0), "med.test.first");
    // The icon view of the toolkit's generic list asserts on every paint when virtual.
    EXPECT_FALSE(list->IsVirtual());
    EXPECT_EQ(list->GetItemText(0), "First");
    EXPECT_EQ(list->GetItemText(3), "med.test.first");
    EXPECT_FALSE(list->isUserTemplate(2));
    EXPECT_TRUE(list->isUserTemplate(3));
    EXPECT_EQ(list->getTemplateParams(3)->getEndZ(), 0.3);
    // Compares pointers, not values: the list hands out the very parameter object held by the
    // loader's item.
    EXPECT_EQ(list->getTemplateParams(0).get(), m_builtIn->get(0)->getParams().get());
    // The count is taken just before painting, so only assertions raised by the paint itself can
    // fail the test.
    const int assertions = lumi_test::failedAssertions();
    ASSERT_TRUE(lumi_test::paintOnScreen(*list));
    EXPECT_EQ(lumi_test::failedAssertions(), assertions);
}

TEST_F(CKenBurnsEffectListTest, UserTemplatesAreSavedWhenTheListGoes) {
    CKenBurnsEffectList* list = makeList();
    for (const char* name : {"one", "two", "three"})
        list->addUserTemplate(name, CKenBurnsParams());
    list->deleteUserTemplate(1);  // a built-in row: nothing happens
    // Rows 3, 4 and 5 hold "one", "two" and "three", so this removes "two" and "three" moves up to
    // row 4.
    list->deleteUserTemplate(3 + 1);
    EXPECT_EQ(list->getTemplateCount(), 5);
    EXPECT_EQ(list->OnGetItemText(4, 0), "three");
    EXPECT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(list->GetItemText(4), "three");
    // A child window is deleted at once by Destroy, so the user file is written before the next
    // list reads it.
    list->Destroy();

    // Owned here, so this list is deleted at the end of the test, before TearDown destroys its
    // parent frame.
    std::unique_ptr<CKenBurnsEffectList> reopened(makeList());
    ASSERT_EQ(reopened->getTemplateCount(), 5);
    EXPECT_EQ(reopened->OnGetItemText(3, 0), "one");
    EXPECT_EQ(reopened->OnGetItemText(4, 0), "three");
}

}  // namespace
}  // namespace med
