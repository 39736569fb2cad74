// The slideshow-wide settings: what a reset takes from the application
// object and its catalogue, and the duration computation with and without
// the fit to the music.
#include "med/timeline/slide_duration.h"

#include <gtest/gtest.h>

#include "med/timeline/track_list_box_fixture.h"

namespace med {
namespace {

using test::CTrackListBoxTest;

using CSlideDurationTest = CTrackListBoxTest;

// The remembered list mixes an upper-case name, an unknown name and a plain one, and its order
// differs from the order of the two lookups. The expected result, iris then bars, shows that names
// match without regard to case, unknown ones drop out and the remembered order is kept.
TEST_F(CSlideDurationTest, ResetTakesTheRememberedChoicesAndStartsAFreshRandomList) {
    CPluginManager& catalogue = *m_app->getPluginManager();
    ASSERT_TRUE(catalogue.load());
    const int bars = catalogue.findItemsByName("med.plugins.transition.bars");
    const int iris = catalogue.findItemsByName("med.plugins.transition.iris");
    // Both indices serve as arguments to getItemAt() further down, so a name that was not found
    // has to end the test here.
    ASSERT_GE(bars, 0);
    ASSERT_GE(iris, 0);
    m_app->setSinglePictureDuration(6);
    m_app->setSingleTransitionDuration(1.5);
    m_app->setLastKenBurns(true);
    m_app->setLastFadeInOut(false);
    wxArrayString remembered;
    remembered.Add("MED.PLUGINS.TRANSITION.IRIS");
    remembered.Add("no such transition");
    remembered.Add("med.plugins.transition.bars");
    m_app->setLastRandomPlugins(remembered);

    const peru::P<CSlideDuration> settings = CSlideDuration::create(*m_app);
    // Everything a project may have changed, then the New command's reset.
    settings->setPictureDuration(9);
    // Each value set from here to the background colour differs from the one expected after the
    // reset, so a setting that reset() forgot would fail its own check.
    settings->setTransitionProportion(0.1);
    settings->setAutoLengthEnabled(true);
    settings->setChangeModifiedSlides(true);
    settings->setMusicLoopCount(4);
    settings->setKenBurnsEffectType(3);
    settings->setTransition(catalogue.getItemAt(bars));
    settings->setTitle("Holiday");
    settings->setAskForTitle(true);
    settings->setBackgroundEnabled(true);
    settings->setBackgroundCastShadows(false);
    settings->setBackgroundAutomaticColour(false);
    settings->setBackgroundColour(*wxRED);
    settings->reset(*m_app);

    // The picture duration of 6, the transition duration of 1.5, the Ken Burns choice and the fade
    // choice are the values this test gave the application object above.
    EXPECT_EQ(settings->getPictureDuration(), 6);
    EXPECT_EQ(settings->getTransitionDuration(), 1.5);
    EXPECT_EQ(settings->getTransitionProportion(), 0.5);
    EXPECT_FALSE(settings->isAutoLengthEnabled());
    EXPECT_FALSE(settings->isChangeModifiedSlides());
    EXPECT_TRUE(settings->isTransitionsUsed());
    EXPECT_EQ(settings->getMusicLoopCount(), 1);
    EXPECT_TRUE(settings->isKenBurnsEnabled());
    EXPECT_FALSE(settings->isGlobalFadeInOut());
    EXPECT_EQ(settings->getKenBurnsEffectType(), 0);
    EXPECT_FALSE(settings->getTransition());
    EXPECT_EQ(settings->getTitle(), "");
    EXPECT_FALSE(settings->isAskForTitle());
    EXPECT_FALSE(settings->isBackgroundEnabled());
    EXPECT_TRUE(settings->isBackgroundCastShadows());
    EXPECT_TRUE(settings->isBackgroundAutomaticColour());
    EXPECT_EQ(settings->getBackgroundColour(), *wxBLACK);
    // Two resets (construction and New) still give one copy of each.
    const std::vector<peru::P<CPluginItem>> expected = {catalogue.getItemAt(iris),
                                                        catalogue.getItemAt(bars)};
    EXPECT_EQ(settings->getRandomPlugins(), expected);

    // Switching transitions off zeroes only the used duration. The stored 1.5 s survives, so the
    // two getters must not be exchanged for one another.
    settings->setTransitionsUsedForTesting(false);
    EXPECT_EQ(settings->getUsedTransitionDuration(), 0);
    EXPECT_EQ(settings->getTransitionDuration(), 1.5);
}

TEST_F(CSlideDurationTest, ComputeDurations) {
    // Inputs come first, then the three expected results. With two loops of 10 s there are 20 s to
    // fill: at proportion 0.5 the two slides share 10 s, 5 each, and the single transition gets
    // the other 10.
    struct SCase {
        bool autoLength;
        bool transitionsUsed;
        int loops;
        int slides, transitions;
        double music;
        double picture, transition, total;
    };
    // Manual durations: 4-s pictures and 1-s transitions.
    const SCase cases[] = {
        // Fitted to the music with proportion 0.5: a slide below 1 s is
        // raised to 1 s, the transitions keep their share.
        {true, true, 1, 10, 9, 19, 1, 19 * 0.5 / 9, 19},
        {true, true, 1, 10, 9, 9.5, 1, 9.5 * 0.5 / 9, 9.5},
        {true, true, 1, 1, 0, 30, 30, 0, 30},
        {true, true, 2, 2, 1, 10, 5, 10, 20},
        {true, false, 1, 4, 3, 20, 5, 0, 20},
        {true, true, 1, 0, -1, 20, 0, 0, 20},
        {true, true, 1, 3, 0, 0, 1, 0, 0},
        {false, true, 1, 3, 2, 99, 4, 1, 14},
        {false, false, 1, 3, 2, 99, 4, 0, 12},
        {false, true, 1, 1, 0, 99, 4, 1, 4},
        {false, true, 1, 0, 0, 99, 4, 1, 0},
    };
    // In the first row ten slides share 9.5 s, which gives 0.95 and is raised to 1. Slides and
    // transitions then add up to 19.5 s, yet the reported total stays at the 19 s of music.
    // Without the fit the total is the sum: 3 * 4 + 2 * 1 = 14.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        CSlideDuration settings;
        settings.setPictureDuration(4);
        settings.setTransitionDuration(1);
        settings.setAutoLengthEnabled(c.autoLength);
        settings.setTransitionsUsedForTesting(c.transitionsUsed);
        settings.setMusicLoopCount(c.loops);
        // No row expects a negative result, so an output that computeDurations() left unwritten
        // would show up as -1.
        double picture = -1, transition = -1, total = -1;
        settings.computeDurations(c.slides, c.transitions, c.music, picture, transition, total);
        EXPECT_NEAR(picture, c.picture, 1e-9) << i;
        EXPECT_NEAR(transition, c.transition, 1e-9) << i;
        EXPECT_NEAR(total, c.total, 1e-9) << i;
    }
}

}  // namespace
}  // namespace med
