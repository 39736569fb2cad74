// The project's music list: order, bounds, credits flags, writing and its log text.
#include "med/music/music_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/media/movie_disc_handler.h"
#include "med/null_tracklist_writer.h"
#include "peru/dynamic_library_loader.h"

namespace {

using med::CMusicItem;
using med::CMusicManager;

/// Records what the manager writes.
class CRecordingWriter : public lumi_test::CNullTracklistWriter {
public:
    // std::to_string writes six decimals, so 61.5 is recorded as "61.500000". The expected texts
    // depend on that.
    void addMusic(const wxFileName& file, double duration, double volume) override {
        calls.push_back("music " + file.GetFullPath().utf8_string() + " " +
                        std::to_string(duration) + " " + std::to_string(volume));
    }
    // Records the start flag and then the end flag as digits: "credits 10" means music under the
    // opening credits but not under the closing ones.
    void setMusicUnderCredits(bool onStart, bool onEnd) override {
        calls.push_back(std::string("credits ") + (onStart ? "1" : "0") + (onEnd ? "1" : "0"));
    }

    std::vector<std::string> calls;
};

class CMusicManagerTest : public ::testing::Test {
protected:
    /// An item the scripted engine says lasts `seconds`.
    peru::P<CMusicItem> item(const char* path, double seconds, double volume) {
        // The answer is set anew for each item, just before it is built, because the item takes
        // its duration from the engine during construction. The factors used here lie within 0 to
        // 2, so they are kept as given.
        auto library =
            peru::getDynamicLibraryLoader()->loadLibrary(peru::String("med_fake_media_engine.dll"));
        auto setXml = reinterpret_cast<void (*)(const char*, int)>(
            library->getSymbol(peru::String("fake_setMediaInfoXml")));
        const std::string xml =
            "<media-info><audio duration='" + std::to_string(seconds) + "'/></media-info>";
        setXml(xml.c_str(), 0);
        return peru::newObject<CMusicItem>(wxFileName(wxString::FromUTF8(path)), nullptr, volume,
                                           handler.get());
    }

    // Members are destroyed in reverse order, so the manager lets go of its items before the
    // handler they were built with goes away.
    peru::P<med::CMovieDiscHandler> handler =
        peru::newObject<med::CMovieDiscHandler>(wxString("med_fake_media_engine.dll"));
    peru::P<CMusicManager> manager = peru::newObject<CMusicManager>();
    peru::P<CRecordingWriter> writer = peru::newObject<CRecordingWriter>();
};

TEST_F(CMusicManagerTest, KeepsTitlesInOrderWithinBounds) {
    EXPECT_TRUE(manager->isMusicAllowedOnStartCredits());
    EXPECT_TRUE(manager->isMusicAllowedOnEndCredits());
    EXPECT_DOUBLE_EQ(0.0, manager->getTotalDuration());
    manager->addItem(item("/m/a.mp3", 61.5, 1.0));
    manager->addItem(item("/m/b.wav", 2.25, 0.5));
    ASSERT_EQ(2, manager->getItemCount());
    EXPECT_EQ("a", manager->getItem(0)->getTitle());
    EXPECT_EQ("b", manager->getItem(1)->getTitle());
    // An index outside the list, below 0 or equal to the count, gives a null pointer.
    EXPECT_FALSE(manager->getItem(-1));
    EXPECT_FALSE(manager->getItem(2));
    // 61.5 and 2.25 add up to 63.75 without rounding, so no tolerance is needed.
    EXPECT_DOUBLE_EQ(63.75, manager->getTotalDuration());
    manager->clear();
    EXPECT_EQ(0, manager->getItemCount());
    EXPECT_DOUBLE_EQ(0.0, manager->getTotalDuration());
}

TEST_F(CMusicManagerTest, WritesTitlesThenFlags) {
    manager->addItem(item("/m/a.mp3", 61.5, 1.0));
    manager->addItem(item("/m/b.wav", 2.25, 0.5));
    manager->setMusicAllowedOnEndCredits(false);
    // The titles come in list order and one credits line follows them, whatever order the flags
    // and titles were set in.
    manager->write(*writer);
    EXPECT_EQ((std::vector<std::string>{"music /m/a.mp3 61.500000 1.000000",
                                        "music /m/b.wav 2.250000 0.500000", "credits 10"}),
              writer->calls);

    // A second writer keeps the lines of the first run out of the comparison. An empty list still
    // writes its credits line.
    peru::P<CRecordingWriter> empty = peru::newObject<CRecordingWriter>();
    manager->clear();
    manager->setMusicAllowedOnStartCredits(false);
    manager->setMusicAllowedOnEndCredits(true);
    manager->write(*empty);
    EXPECT_EQ(std::vector<std::string>{"credits 01"}, empty->calls);
}

TEST_F(CMusicManagerTest, DumpTextListsTitlesWithTwoDecimals) {
    EXPECT_EQ("MusicManager items:\n", manager->getDumpText());
    // Titles are listed without folder or extension, and seconds are rounded to two decimals:
    // 61.456 is shown as 61.46 and 2 as 2.00. The first title starts with a letter outside ASCII,
    // which has to come through unharmed.
    manager->addItem(item("/m/Über Song.mp3", 61.456, 1.0));
    manager->addItem(item("/m/b.wav", 2, 1.0));
    EXPECT_EQ(wxString::FromUTF8("MusicManager items:\nÜber Song [61.46 s]\nb [2.00 s]\n"),
              manager->getDumpText());
}

}  // namespace
