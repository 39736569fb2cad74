// The timeline writers' tests: the shipped plug-in catalogue, a fake random Ken Burns
// source, and xmllint reading the printed descriptions.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "med/effects/extra_params_impl.h"
#include "med/effects/extra_params_value.h"
#include "med/effects/plugin_manager.h"
#include "med/production/writers/movie_disc_writer_base.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"

namespace med {

/// A parameter set holding one float parameter `name` = `value`: what a Ken Burns
/// source adds, told apart by its name.
inline peru::P<CExtraParamsImpl> markerParams(const char* name, double value) {
    peru::P<CExtraParamsImpl> params = CExtraParamsImpl::create();
    params->add(CExtraParamsFloatValue::create(name, value));
    return params;
}

class CTimelineWriterTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }

    void SetUp() override {
        const std::string data = LUMI_PROGRAM_DATA_DIR;
        m_services.plugins = CPluginManager::create(wxFileName::DirName(data + "/animations"),
                                                    wxFileName::DirName(data + "/filter"));
        ASSERT_TRUE(m_services.plugins->load());
        m_services.skinFolder = wxFileName::DirName(data + "/skins/default");
    }

    /// A catalogue with no plug-ins at all.
    static SMovieDiscWriterServices emptyCatalogue() {
        SMovieDiscWriterServices services;
        services.plugins = CPluginManager::create(wxFileName::DirName("/nonexistent/animations"),
                                                  wxFileName::DirName("/nonexistent/filter"));
        return services;
    }

    /// The answer of `xmllint --xpath expression`, trailing blanks removed.
    static std::string xpath(const std::string& bytes, const std::string& expression) {
        std::string out =
            lumi_test::runTool("xmllint --xpath '" + expression + "' @FILE@ 2>&1", bytes).output;
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back())))
            out.pop_back();
        return out;
    }
    static bool wellFormed(const std::string& bytes) {
        return lumi_test::runTool("xmllint --noout @FILE@", bytes).exitCode == 0;
    }
    std::string pluginPath(const peru::P<CPluginItem>& item) const {
        return item->getFile().GetFullPath().utf8_string();
    }

    SMovieDiscWriterServices m_services;
};

}  // namespace med
