// What a small row list box shows on the X server: three items on the band,
// one selected with its red frame and resize handles, compared with a
// reviewed picture. LUMI_WRITE_REFERENCE=1 writes the picture instead.
#include "med/row_list_box/dynamic_row_list_box.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "med/timeline_gui_fixture.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using test::pump;

/// An item that draws its resize handles with its frame, as the timeline's
/// items do.
class CHandleItem : public CTrackListBoxCommonItem {
public:
    using CTrackListBoxCommonItem::CTrackListBoxCommonItem;
    void paintSelection(wxDC& dc, const SDynamicRowListBoxContext& context) override {
        CTrackListBoxCommonItem::paintSelection(dc, context);
        paintResizeHandles(dc, getItemWxRect(context), 10, context);
    }
};

class CListBoxPaintTest : public test::CListBoxTest {
protected:
    void SetUp() override { makeFrame(wxSize(240, 70)); }
};

TEST_F(CListBoxPaintTest, ShowsItemsOnTheBandWithTheSelectedOneFramed) {
    auto* row = new CDynamicRowListBoxRowImpl;
    for (int i = 0; i < 3; ++i) {
        auto* item = new CHandleItem(row, 3 * i, 3 * i + 3);
        item->setResizable(true);
        row->addItem(item);
    }
    m_box->addRow(row);
    m_box->setZoom(20);
    relayout();

    wxUIActionSimulator simulator;
    simulator.MouseMove(m_box->ClientToScreen(wxPoint(95, 25)));
    pump(30);
    m_input.left = true;
    simulator.MouseClick();
    m_input.left = false;
    pump(30);
    ASSERT_EQ(m_box->getSelection().size(), 1u);
    m_box->Refresh();
    pump(100);

    const std::string reference = std::string(LUMI_MED_DATA_DIR) + "/row_list_box_selected.png";
    lumi_test::CTempFolder folder;
    const std::string shown =
        std::getenv("LUMI_WRITE_REFERENCE") ? reference : folder.path() + "/shown.png";
    const wxRect screen = m_box->GetScreenRect();
    ASSERT_TRUE(lumi_test::grabScreen(screen.x, screen.y, screen.width, screen.height, shown));
    EXPECT_LE(lumi_test::differingPixels(shown, reference, "3%"), 20);
    EXPECT_GE(lumi_test::differingPixels(shown, reference, "3%"), 0);
}

}  // namespace
}  // namespace med
