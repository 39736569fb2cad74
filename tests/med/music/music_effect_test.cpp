// The music effect catalogue over a fixture folder and the engine stand-in: what is read,
// what is left out, the order, the categories and the lengths (judged by soxi).
#include "med/music/music_effect_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_fixture.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "support/pinned_environment.h"

namespace {

using med::CMusicEffect;
using med::CMusicEffectManager;

// Base of the catalogue tests. The handler is a member while each test keeps its manager as a
// local, so the raw pointer that load() hands over stays valid for as long as the manager exists.
class CMusicEffectManagerTest : public ::testing::Test {
protected:
    // Loads through the real handler and appends each line the manager reports to the log. The log
    // is not emptied between calls, so a test that loads twice has to check its lines before the
    // second load.
    void load(CMusicEffectManager& manager) {
        manager.load(handler.get(),
                     [this](const wxString& line) { log.push_back(line.utf8_string()); });
    }

    med_test::CMusicEffectFolder fixture;
    peru::P<med::CMovieDiscHandler> handler =
        peru::newObject<med::CMovieDiscHandler>(wxString("quorvane.dll"));
    std::vector<std::string> log;
};

TEST_F(CMusicEffectManagerTest, ReadsEveryDescriptionBelowTheFolderInNameOrder) {
    auto manager = peru::newObject<CMusicEffectManager>(
        wxFileName::DirName(wxString::FromUTF8(fixture.catalogue())));
    load(*manager);
    ASSERT_EQ(3, manager->getItemCount());
    struct Expected {
        const char* text;
        const char* textId;
        int category;
        const char* sound;
        const char* description;
    };
    // The rows stand in the order of the relative path, compared character by character: "." comes
    // before "a", and "a" before "s". That puts the dot file first and the subfolder last. The dot
    // file has no text id and no special category, yet it is listed like the others.
    const Expected expected[] = {
        {"Hidden", "", 0, "three.wav", ".hidden.xml"},
        {"Bells", "fx.a", 5, "sounds/one.wav", "a.xml"},
        {"Second", "fx.b", 0, "sub/two.mp3", "sub/b.xml"},
    };
    for (int i = 0; i < 3; ++i) {
        peru::P<CMusicEffect> effect = manager->getItem(i);
        const Expected& e = expected[i];
        EXPECT_EQ(e.text, effect->getText()) << i;
        EXPECT_EQ(e.textId, effect->getTextId()) << i;
        EXPECT_EQ(e.text, effect->getListText()) << i;
        EXPECT_EQ(e.category, effect->getCategory()) << i;
        EXPECT_EQ(fixture.catalogue(e.sound), effect->getSoundFile().GetFullPath().utf8_string())
            << i;
        EXPECT_EQ(fixture.catalogue(e.description),
                  effect->getDescriptionFile().GetFullPath().utf8_string())
            << i;
        EXPECT_NEAR(fixture.soxiSeconds(e.sound), effect->getDuration(), 0.010) << i;
    }
    // Two of the three effects have category 0, so the list holds each category once, in rising
    // order.
    EXPECT_EQ((std::vector<int>{0, 5}), manager->getCategories());
    // Each left-out description costs one line naming it.
    ASSERT_EQ(4u, log.size());
    // The four lines are joined before searching because the order in which they are reported is
    // not part of the check. The size assertion above has to stop the test first, or the indexing
    // could run past the end.
    for (const char* name : {"absolute.xml", "broken.xml", "escape.xml", "nofile.xml"})
        EXPECT_NE(std::string::npos, (log[0] + log[1] + log[2] + log[3]).find(name)) << name;

    // Loading again gives the same catalogue, not twice of it.
    load(*manager);
    EXPECT_EQ(3, manager->getItemCount());
}

// A folder that does not exist is no error: the load returns normally, and not even a log line is
// written.
TEST_F(CMusicEffectManagerTest, AMissingFolderGivesAnEmptyCatalogue) {
    auto manager = peru::newObject<CMusicEffectManager>(
        wxFileName::DirName(wxString::FromUTF8(fixture.folder.path("none"))));
    load(*manager);
    EXPECT_EQ(0, manager->getItemCount());
    EXPECT_TRUE(manager->getCategories().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(CMusicEffectManagerTest, AClonedEffectIsReadAgainFromItsFile) {
    auto manager = peru::newObject<CMusicEffectManager>(
        wxFileName::DirName(wxString::FromUTF8(fixture.catalogue())));
    load(*manager);
    peru::P<CMusicEffect> effect = manager->getItem(1);
    // The file is replaced after the load, so the two objects show where each got its values: the
    // clone has the new text, while the loaded effect still says "Bells". The new XML has no
    // category element, so the clone falls back from 5 to 0 instead of inheriting it.
    lumi_test::writeBytes(fixture.catalogue("a.xml"),
                          "<x><name text='Changed'/><file src='three.wav'/></x>");
    peru::P<CMusicEffect> copy = effect->clone();
    EXPECT_NE(effect.get(), copy.get());
    EXPECT_EQ("Changed", copy->getText());
    EXPECT_EQ(0, copy->getCategory());
    // The clone is measured as well: its length is that of the newly named sound, not the one the
    // first effect carried.
    EXPECT_NEAR(fixture.soxiSeconds("three.wav"), copy->getDuration(), 0.010);
    EXPECT_EQ("Bells", effect->getText());
}

TEST_F(CMusicEffectManagerTest, NamesThatAreNoUtf8AreReadOrLeftOutWithoutHarm) {
    // The bytes ff and fe occur nowhere in valid UTF-8, so this file name cannot be decoded as
    // such. The contents are well-formed and name a sound that exists, which leaves the name as
    // the one odd thing about it.
    lumi_test::writeBytes(fixture.catalogue("bad\xff\xfe.xml"),
                          "<r><name text='odd name'/><file src='three.wav'/></r>");
    lumi_test::writeBytes(fixture.catalogue("sounds/other.xml"),
                          "<r><name text='odd sound'/><file src='sounds/x\xff.wav'/></r>");
    auto manager = peru::newObject<CMusicEffectManager>(
        wxFileName::DirName(wxString::FromUTF8(fixture.catalogue())));
    load(*manager);
    // The description with the odd name may or may not be listed; the one naming an odd
    // sound is not readable XML (its bytes are no UTF-8).
    EXPECT_GE(manager->getItemCount(), 3);
    // Three effects come from the fixture folder itself, and at most the description with the odd
    // name joins them.
    EXPECT_LE(manager->getItemCount(), 4);
    for (int i = 0; i < manager->getItemCount(); ++i)
        EXPECT_NE("odd sound", manager->getItem(i)->getText()) << i;
}

// The application object makes and loads the shipped catalogue through the hooks.
TEST(CMusicEffectHooksTest, TheApplicationLoadsTheShippedJingles) {
    // Declared before the environment, so it is destroyed after it: the folder exists for as long
    // as the variables are pinned to it.
    lumi_test::CTempFolder home;
    lumi_test::CPinnedEnvironment environment;
    for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.set(name, home.path());
    // Both registrations come before the application object is fetched, because the test expects
    // it to hand out an effect manager that the hooks can fill.
    med::registerMovieDiscHandler();
    med::registerMusicEffectHooks();
    const peru::P<med::CMovieEditorApp>& app = med::getMovieEditorApp();
    ASSERT_TRUE(app);
    med::CMusicEffectManager* manager = app->getMusicEffectManager();
    ASSERT_TRUE(manager);
    med::getAppHooks().loadMusicEffects(*manager);
    ASSERT_EQ(4, manager->getItemCount());
    EXPECT_EQ((std::vector<int>{1, 5, 6}), manager->getCategories());
    for (int i = 0; i < manager->getItemCount(); ++i) {
        EXPECT_TRUE(manager->getItem(i)->getSoundFile().FileExists()) << i;
        EXPECT_GT(manager->getItem(i)->getDuration(), 1.0) << i;
        EXPECT_FALSE(manager->getItem(i)->getTextId().empty()) << i;
    }
}

TEST(CMusicEffectTest, ReadsItsElementsFromAnyRoot) {
    struct Case {
        const char* xml;
        const char* text;
        int category;
        bool sound;
    };
    // Repeated elements are read in turn and the last one counts: film (3) replaces outdoor, and
    // an empty name clears "a". A source path may contain ".." as long as it stays in the folder.
    // "a/../../x.wav" goes one down and two up, so it leaves the folder and is refused;
    // "a/./../x.wav" ends where it began and is accepted.
    const Case cases[] = {
        {"<r><category/><file src='x.wav'/></r>", "", 0, true},
        {"<r><category type='memct_outdoor'/><category type='memct_film'/></r>", "", 3, false},
        {"<r><name text='a'/><name/></r>", "", 0, false},
        {"<r><file src=''/></r>", "", 0, false},
        {"<r><file src='a/../../x.wav'/></r>", "", 0, false},
        {"<r><file src='a/./../x.wav'/><name text='in'/></r>", "in", 0, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        wxXmlDocument document;
        wxStringInputStream stream(cases[i].xml);
        ASSERT_TRUE(document.Load(stream)) << i;
        // With a null handler nothing can be measured, so the length stays 0 even where a sound is
        // named. The folder and the sounds need not exist, since only the text of the path is
        // judged.
        auto effect = peru::newObject<CMusicEffect>(wxFileName::DirName("/effects"), nullptr);
        effect->readXml(document.GetRoot());
        EXPECT_EQ(cases[i].text, effect->getText()) << i;
        EXPECT_EQ(cases[i].category, effect->getCategory()) << i;
        EXPECT_EQ(cases[i].sound, effect->hasSoundFile()) << i;
        EXPECT_DOUBLE_EQ(0.0, effect->getDuration()) << i;
    }
    auto effect = peru::newObject<CMusicEffect>(wxFileName::DirName("/effects"), nullptr);
    // A null root is accepted and leaves the effect without a sound.
    effect->readXml(nullptr);
    EXPECT_FALSE(effect->hasSoundFile());
}

}  // namespace
