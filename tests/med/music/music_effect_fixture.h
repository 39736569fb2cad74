// A small catalogue folder for the music effect tests: descriptions at the top, in a
// subfolder and hidden, sounds made by sox, and descriptions that must be left out.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med_test {

// Builds a music effect catalogue on disk in its constructor: sounds made by sox and XML
// descriptions that refer to them. The folder member holds the temporary directory, and the
// catalogue is its musiceffects subfolder, so an instance has to outlive whatever reads those
// paths.
class CMusicEffectFolder {
public:
    CMusicEffectFolder() {
        // The subfolders come first, since the sounds and descriptions are written into them.
        std::filesystem::create_directories(catalogue("sounds"));
        std::filesystem::create_directories(catalogue("sub"));
        sox("sounds/one.wav", "synth 1.25 sine 440");
        sox("sub/two.mp3", "synth 2.5 sine 660");
        sox("three.wav", "synth 0.75 sine 880");
        sox("outside.wav", "synth 1 sine 440", false);
        description("a.xml", "<musiceffect><name textid='fx.a' text='Bells'/>"
                             "<file src='sounds\\one.wav'/><category type='memct_holidays'/>"
                             "</musiceffect>");
        // Shows what is tolerated: another root name, a comment, an unknown element and two names,
        // of which the list test expects the later one, Second.
        description("sub/b.xml", "<other><name text='first'/><!-- a comment -->"
                                 "<name textid='fx.b' text='Second'/><file src='sub/two.mp3'/>"
                                 "<unknown/></other>");
        // The unknown category does not exclude the effect: the list test finds it under category
        // 0, but not under 3 or 5.
        description(".hidden.xml", "<musiceffect><name text='Hidden'/><file src='three.wav'/>"
                                   "<category type='memct_bogus'/></musiceffect>");
        description("broken.xml", "<musiceffect><name text='x'/>");
        description("nofile.xml", "<musiceffect><name text='No file'/></musiceffect>");
        // outside.wav does exist, so this description and the next are left out for where their
        // path leads and not for a missing sound.
        description("escape.xml", "<musiceffect><file src='..\\outside.wav'/></musiceffect>");
        description("absolute.xml",
                    "<musiceffect><file src='" + folder.path("outside.wav") + "'/></musiceffect>");
        description("notes.txt", "<musiceffect><file src='three.wav'/></musiceffect>");
    }

    std::string catalogue() const { return folder.path("musiceffects"); }
    std::string catalogue(const std::string& name) const { return catalogue() + "/" + name; }
    double soxiSeconds(const std::string& name) const {
        lumi_test::SToolResult result = lumi_test::runTool("soxi -D '" + catalogue(name) + "'");
        EXPECT_EQ(0, result.exitCode) << name;
        return std::stod(result.output);
    }

    lumi_test::CTempFolder folder;

private:
    void sox(const std::string& name, const std::string& synth, bool inside = true) const {
        const std::string path = inside ? catalogue(name) : folder.path(name);
        EXPECT_EQ(0, lumi_test::run("sox -n -r 44100 -c 2 '" + path + "' " + synth));
    }
    void description(const std::string& name, const std::string& xml) const {
        lumi_test::writeBytes(catalogue(name), xml);
    }
};

}  // namespace med_test
