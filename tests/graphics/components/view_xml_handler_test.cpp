// The "CView" class of resource files, loaded by wx's resource loader.
#include "graphics/components/view_xml_handler.h"

#include <wx/frame.h>

#include "graphics/components/view.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"

namespace graphics::components {
namespace {

class CViewXmlHandlerTest : public lumi_test::CGuiTest {};

const std::string kResource = std::string(LUMI_TEST_DATA_DIR) + "/view.xrc";

TEST_F(CViewXmlHandlerTest, ResourceIsWellFormed) {
    EXPECT_EQ(lumi_test::runTool("xmllint --noout '" + kResource + "' 2>&1").exitCode, 0);
}

TEST_F(CViewXmlHandlerTest, LoadsACanvasWithTheResourcesGeometry) {
    wxXmlResource::Get()->InitAllHandlers();
    registerViewXmlHandler();
    ASSERT_TRUE(wxXmlResource::Get()->Load(kResource));
    wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, "frame");
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CView*>(frame->FindWindow(XRCID("preview")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSize(), wxSize(120, 80));
    EXPECT_EQ(view->GetPosition(), wxPoint(10, 20));
    EXPECT_TRUE(view->HasFlag(wxWANTS_CHARS));
    EXPECT_EQ(view->getZoom(), 1.0);  // set up like a constructed canvas
    EXPECT_TRUE(view->getScrollHub());
    // The resource's style is not used: the canvas keeps its outline.
    EXPECT_TRUE(view->getVisibleRect().isNearlyEqual(SRect(1, 1, 118, 78)));
    frame->Destroy();
}

}  // namespace
}  // namespace graphics::components
