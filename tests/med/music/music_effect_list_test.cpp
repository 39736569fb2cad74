// The music effect list under Xvfb: one category at a time, the skin's icon on every row.
#include "med/music/music_effect_list.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "med/music/music_effect_fixture.h"
#include "med/widgets/skin_manager.h"
#include "support/gui_app.h"

namespace {

// Fills CMusicEffectList from the fixture's catalogue and checks its rows, column and icon. SetUp
// loads the manager for each test, and refresh replaces the rows with those of the category number
// it is given.
class CMusicEffectListTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        manager->load(nullptr, [](const wxString&) {});
        frame = new wxFrame(nullptr, wxID_ANY, "effects");
    }
    void TearDown() override { frame->Destroy(); }

    // Must stay above manager, whose initializer reads the catalogue path from it.
    med_test::CMusicEffectFolder fixture;
    peru::P<med::CMusicEffectManager> manager = peru::newObject<med::CMusicEffectManager>(
        wxFileName::DirName(wxString::FromUTF8(fixture.catalogue())));
    peru::P<med::CSkinManager> skin = peru::newObject<med::CSkinManager>(
        wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
    wxFrame* frame = nullptr;
};

TEST_F(CMusicEffectListTest, ShowsOneCategoryAtATime) {
    // The frame owns the list as its child and deletes it when TearDown destroys the frame.
    auto* list = new med::CMusicEffectList(frame, wxID_ANY, manager.get(), *skin);
    EXPECT_EQ(225, list->GetMinSize().GetWidth());
    EXPECT_GE(list->GetFont().GetPointSize(), 10);
    ASSERT_TRUE(list->GetImageList(wxIMAGE_LIST_SMALL));
    EXPECT_EQ(1, list->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount());

    wxListItem column;
    list->refresh(0);
    ASSERT_EQ(3, list->GetItemCount());
    EXPECT_EQ("Hidden", list->GetItemText(0));
    EXPECT_EQ("Bells", list->GetItemText(1));
    EXPECT_EQ("Second", list->GetItemText(2));

    list->refresh(5);
    ASSERT_EQ(1, list->GetItemCount());
    EXPECT_EQ("Bells", list->GetItemText(0));
    // Row numbers count within the shown category: Bells was row 1 before and is row 0 now.
    EXPECT_EQ("Bells", list->getEffect(0)->getText());

    list->refresh(3);
    EXPECT_EQ(0, list->GetItemCount());
    EXPECT_EQ(1, list->GetColumnCount());
    EXPECT_EQ("Objects", list->GetColumn(0, column) ? column.GetText() : wxString());
}

TEST_F(CMusicEffectListTest, AnEmptyCatalogueGivesTheColumnWithoutRows) {
    // The folder does not exist and load is not called, so the manager has no effects to give.
    auto empty = peru::newObject<med::CMusicEffectManager>(wxFileName::DirName("/nonexistent"));
    auto* list = new med::CMusicEffectList(frame, wxID_ANY, empty.get(), *skin);
    list->refresh(0);
    EXPECT_EQ(0, list->GetItemCount());
    EXPECT_EQ(1, list->GetColumnCount());
}

}  // namespace
