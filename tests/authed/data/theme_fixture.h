// A GUI test fixture for the disc-menu themes of tests/data/authed_data/:
// the skin element factory registered and the skin test package loaded.
#pragma once

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "graphics/element_types.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "graphics/skin/package.h"
#include "graphics/skin/packages.h"
#include "support/gui_app.h"

namespace authed::data {

// The path is only put together and not checked, so a test can also name a file that does not
// exist.
inline wxFileName dataFile(const char* name) {
    return wxFileName(wxString::FromUTF8(LUMI_TEST_DATA_DIR) + "/" + name);
}

class CThemeFixture : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        // The handler list is shared by the whole process and another suite may have filled it
        // already. A PNG handler is taken as the sign that the full set is there.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        graphics::registerGraphicElementFactory(
            peru::newObject<graphics::skin::CGraphicElementSkinFactory>());
    }

    void SetUp() override {
        // A new collection for each test keeps skins from carrying over.
        skins = peru::newObject<graphics::skin::CPackages>();
        peru::P<graphics::skin::CPackage> package = graphics::skin::CPackage::create();
        package->load(wxFileName(wxString::FromUTF8(LUMI_SKIN_DATA_DIR) + "/test.grskn"));
        // A fatal failure here stops googletest from running the test body, which would otherwise
        // fail later with misleading skin errors.
        ASSERT_FALSE(package->getSkins().empty());
        skins->addPackage(package);
    }

    peru::P<graphics::skin::CPackages> skins;
};

}  // namespace authed::data
