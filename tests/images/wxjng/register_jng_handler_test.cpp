// Registering the JNG handler adds it once.
#include "images/wxjng/register_jng_handler.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>

namespace wxjng {
namespace {

// Counts the entries in wxImage's global handler list with the MIME type image/x-jng, then
// registers the JNG handler twice and expects one entry. Lookups by type, MIME type and extension
// must return that same object. wxInitializer must outlive the handler pointer, since wxWidgets
// deletes its image handlers at shutdown.
int countJngHandlers() {
    int count = 0;
    for (auto node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
        count += static_cast<wxImageHandler*>(node->GetData())->GetMimeType() == "image/x-jng";
    return count;
}

TEST(RegisterJngHandlerTest, AddsTheHandlerOnce) {
    wxInitializer wx;
    ASSERT_TRUE(wx.IsOk());
    registerJngHandler();
    registerJngHandler();
    EXPECT_EQ(countJngHandlers(), 1);
    wxImageHandler* handler = wxImage::FindHandler(kJngBitmapType);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetName(), "jng ImageHandler");
    EXPECT_EQ(wxImage::FindHandlerMime("image/x-jng"), handler);
    EXPECT_EQ(wxImage::FindHandler("jng", wxBITMAP_TYPE_ANY), handler);
}

}  // namespace
}  // namespace wxjng
