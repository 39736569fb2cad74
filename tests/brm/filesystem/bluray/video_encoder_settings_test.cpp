// The stream encoder before any graph runs: the settings records of a movie and of a
// background under both norms, the progress weights, the ids that cannot name files, and
// the movie engine's refusal, over a stand-in engine library that refuses every context.
#include "brm/filesystem/bluray/video_encoder.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "brm/filesystem/bluray/bluray_disc_fixture.h"
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h"
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/recording_listener.h"
#include "moviedisc/infilexml/attribute_io.h"
#include "peru/i_dynamic_library.h"
#include "peru/uri.h"
#include "quorvane.h"

namespace lumi_test {
namespace {

using brm::filesystem::bluray::CBitrateCalculator;
using brm::filesystem::bluray::CVideoEncoder;
using brm::filesystem::bluray::CVideoEncoderConcurrentGraphListenerItem;

const char* const kFilterBase = "file:///opt/lumivista/filter/";

/// A movie with audio normalisation (1280x720 slideshow, 2 s), a menu background
/// (704 wide, 3 s) and a hover movie.
peru::P<CInfiles> sampleInfiles(int32_t backgroundHeight) {
    // The order sets the positions used throughout: the movie is 0, the background 1 and the hover
    // movie 2.
    peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
    addInfile(*infiles, "m1", CInfile::TYPE_MOVIE, CInfile::SUBTYPE_SLIDESHOW, 1280, 720,
              movieDescription(2), true);
    addInfile(*infiles, "bg", CInfile::TYPE_BACKGROUND, CInfile::SUBTYPE_BACKGROUND, 704,
              backgroundHeight, movieDescription(3));
    addInfile(*infiles, "hv", CInfile::TYPE_HOVER, CInfile::SUBTYPE_MOVIE, 704, 400,
              movieDescription(3));
    return infiles;
}

/// 25 000 000 000 free bytes as the creator's two halves: everything fits at quality 1.0.
constexpr int32_t kBlurayLow = int32_t(0xD0E3F00);
// Counts steps of 2^32 bytes, so 5 alone stands for 21 474 836 480 bytes.
constexpr int32_t kBlurayHigh = 5;

// Tests that read just records, weights or bitrates leave `engine` null. The test of the ids
// passes one that refuses every context, so that `encode` fails at a known point.
peru::P<CVideoEncoder> encoderFor(int32_t norm, peru::P<CInfiles> infiles,
                                  peru::P<moviedisc::handler::CMovieDiscHandler> engine = nullptr,
                                  int32_t freeLow = kBlurayLow, int32_t freeHigh = kBlurayHigh) {
    peru::P<peru::IURI> filter = peru::makeURI(peru::String(kFilterBase));
    return peru::newObject<CVideoEncoder>(false, blurayDisplay(norm), freeLow, freeHigh, infiles,
                                          filter.get(), nullptr, nullptr, engine);
}

// The movie keeps its 1280x720 frame and square pixels under both norms, and the norm changes just
// its rate, 24 or 24000/1001. The background is brought to the norm's full frame: 704x560 becomes
// 720x576 at 25, and 704x470 becomes 720x480 at 30000/1001, both with a pixel aspect of 4:3.
TEST(CVideoEncoderSettingsTest, MovieAndBackgroundRecordsFieldByField) {
    const struct {
        int32_t norm;
        int32_t backgroundHeight;
        int32_t bgWidth, bgHeight, bgRateNum, bgRateDen;
        int32_t movieRateNum, movieRateDen;
    } norms[] = {
        {CDisplaySettings::DISPLAY_PAL, 560, 720, 576, 25, 1, 24, 1},
        {CDisplaySettings::DISPLAY_NTSC, 470, 720, 480, 30000, 1001, 24000, 1001},
    };
    for (const auto& n : norms) {
        SCOPED_TRACE(n.norm == CDisplaySettings::DISPLAY_PAL ? "PAL" : "NTSC");
        peru::P<CInfiles> infiles = sampleInfiles(n.backgroundHeight);
        peru::P<CVideoEncoder> encoder = encoderFor(n.norm, infiles);
        // The records made below carry progress items, so the listener is set first. The test of
        // the free bytes, which asks for nothing but bitrates, does without one.
        encoder->setListener(peru::newObject<CRecordingListener>().get());
        // Two of the three infiles count: the hover movie gets no stream, which leaves positions 0
        // and 1.
        ASSERT_EQ(2, encoder->getMovieCount());
        EXPECT_EQ(CBitrateCalculator::kRate720 * 8, encoder->getBitrate(0));
        EXPECT_EQ(CBitrateCalculator::kRateSD * 8, encoder->getBitrate(1));

        const struct {
            int32_t position;
            int32_t width, height, aspectNum, aspectDen, rateNum, rateDen;
            bool normalize;
        } movies[] = {
            {0, 1280, 720, 1, 1, n.movieRateNum, n.movieRateDen, true},
            {1, n.bgWidth, n.bgHeight, 4, 3, n.bgRateNum, n.bgRateDen, false},
        };
        for (const auto& m : movies) {
            SCOPED_TRACE(testing::Message() << "position " << m.position);
            peru::P<CInfile> infile = infiles->getInfile(m.position);
            const int32_t given = encoder->getBitrate(m.position);
            mge::SVideoEncoderInfo video =
                encoder->makeVideoEncoderInfo(*infile, given, m.position);
            EXPECT_EQ(m.width, video.width);
            EXPECT_EQ(m.height, video.height);
            // The video gets three quarters of the rate it was given. The division comes first, so
            // a remainder below 4 is dropped: 4 000 003 gives 3 000 000. The minimum equals that
            // rate, and the tolerance is a quarter of it, here 750 000.
            EXPECT_EQ(given / 4 * 3, video.bitrate);
            EXPECT_EQ(video.bitrate, video.minBitrate);
            EXPECT_EQ(0, video.maxBitrate);
            EXPECT_EQ(video.bitrate / 4, video.bitrateTolerance);
            EXPECT_EQ(6000000, video.vbvBufferSize);
            EXPECT_EQ(2, video.bFrameCount);
            // The same count of frames under every rate: one second at 24 frames per second, 0.96
            // s at 25 and about 0.8 s at 30000/1001.
            EXPECT_EQ(24, video.gopSize);
            EXPECT_EQ(m.rateNum, video.frameRateNum);
            EXPECT_EQ(m.rateDen, video.frameRateDen);
            EXPECT_EQ(m.aspectNum, video.pixelAspectNum);
            EXPECT_EQ(m.aspectDen, video.pixelAspectDen);
            EXPECT_EQ(0, video.qMin);
            EXPECT_EQ(0, video.qMax);
            EXPECT_EQ(nullptr, video.shaderUri);
            EXPECT_EQ(nullptr, video.tempUri);
            EXPECT_STREQ("C:\\", video.baseUri);
            EXPECT_STREQ(kFilterBase, video.filterBaseUri);
            EXPECT_STREQ("", video.animationBaseUri);
            // The engine gets the description as code page bytes. Video and audio have separate
            // descriptions, and swapping them would still give a well-filled record, so both are
            // compared in full.
            EXPECT_EQ(moviedisc::infilexml::codePageBytes(infile->getVideoXml()), video.infile);
            // The record holds the listener by its base type; the cast shows that it is the
            // concurrent item and gives access to its share.
            auto* item = dynamic_cast<CVideoEncoderConcurrentGraphListenerItem*>(
                video.processListener.get());
            ASSERT_NE(nullptr, item);
            EXPECT_FALSE(item->isAudio());
            // Without normalisation there is no audio pass to wait for, so the video covers the
            // whole range from 0 to 1.
            EXPECT_DOUBLE_EQ(m.normalize ? 0.1 : 0.0, item->getShare());

            mge::SAudioEncoderInfo audio = encoder->makeAudioEncoderInfo(*infile, m.position);
            EXPECT_EQ(192000, audio.bitrate);  // the LPCM rate in bits per second
            EXPECT_EQ(48000, audio.sampleRate);
            EXPECT_EQ(2, audio.channelCount);
            // 240 frames at 48000 per second make packets of 5 ms.
            EXPECT_EQ(240, audio.pcmFramesPerPacket);
            EXPECT_EQ(m.normalize, audio.normalizeAudio);
            EXPECT_STREQ("C:\\", audio.baseUri);
            EXPECT_EQ(moviedisc::infilexml::codePageBytes(infile->getAudioXml()), audio.infile);
            // Audio reports progress just when it is normalised. This has to agree with the video
            // item's share above: a share of 0.1 without an audio item would leave the first tenth
            // of the movie unfilled.
            EXPECT_EQ(m.normalize, bool(audio.processListener));
        }
    }
}

// The total cost is 2 + 5 = 7. The movie's 2 is split into 0.2 for the audio and 1.8 for the
// video, and the background brings 5, so the weights are 0.2/7, 1.8/7 and 5/7 and add up to 1.
TEST(CVideoEncoderSettingsTest, TheWeightsOfAllItemsMakeOneWithATenthForTheAudio) {
    peru::P<CInfiles> infiles = sampleInfiles(560);
    peru::P<CVideoEncoder> encoder = encoderFor(CDisplaySettings::DISPLAY_PAL, infiles);
    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    encoder->setListener(listener.get());
    int64_t now = 0;
    // Set before the first work step, because that step fixes the start from which the 5000 ms and
    // the remaining time are counted.
    encoder->getConcurrentListener()->setClockForTesting([&now] { return now; });
    // Costs: the slideshow 2 s x 1, the SD background 3 s x (2 - 1/3).
    EXPECT_DOUBLE_EQ(2 + 3 * (2 - 1.0 / 3), encoder->getTotalCost());
    // The bitrate of 1 is a filler: the weights come from length and frame size. Making the three
    // records is what creates the items whose progress is summed below.
    mge::SVideoEncoderInfo movie = encoder->makeVideoEncoderInfo(*infiles->getInfile(0), 1, 0);
    mge::SAudioEncoderInfo movieAudio = encoder->makeAudioEncoderInfo(*infiles->getInfile(0), 0);
    mge::SVideoEncoderInfo background = encoder->makeVideoEncoderInfo(*infiles->getInfile(1), 1, 1);

    auto* work =
        dynamic_cast<CVideoEncoderConcurrentGraphListenerItem*>(movie.processListener.get());
    ASSERT_NE(nullptr, work);
    work->onGraphWork(nullptr);  // starts the clock
    // The stamp equals the movie's 2 s, so the audio is complete while both videos are still at 0.
    movieAudio.processListener->onProgressTimestamp(nullptr, 2.0);
    now = 5000;
    work->onGraphWork(nullptr);
    // Only the audio is done: its tenth of the movie's cost over the total cost.
    const double audioWeight = 0.1 * 2 / encoder->getTotalCost();
    // Now both videos reach their full lengths as well, so the second report has to be exactly 1
    // with 0 s left.
    movie.processListener->onProgressTimestamp(nullptr, 2.0);
    background.processListener->onProgressTimestamp(nullptr, 3.0);
    now = 10000;
    work->onGraphWork(nullptr);
    std::vector<std::string> progress;
    for (const std::string& call : listener->calls)
        if (call.rfind("onProgress ", 0) == 0)
            progress.push_back(call);
    ASSERT_EQ(2u, progress.size());
    std::ostringstream first;
    // In numbers: 0.2/7 is about 0.0286, so 5 s of work point to 175 s in all and 170 s to go.
    first << "onProgress " << audioWeight << ' ' << (5000 / audioWeight - 5000) / 1000;
    EXPECT_EQ(first.str(), progress[0]);
    EXPECT_EQ("onProgress 1 0", progress[1]);
    // The audio stream covers 0..0.1 of its movie, the video 0.1..1.
    EXPECT_NE(listener->calls.end(), std::find(listener->calls.begin(), listener->calls.end(),
                                               "onStreamProgress m1 0 0 0.1"));
    EXPECT_NE(listener->calls.end(), std::find(listener->calls.begin(), listener->calls.end(),
                                               "onStreamProgress m1 0 0 1"));
}

/// Answers the two look-ups of a context request: a refused context and an error.
class CRefusingEngineLibrary : public peru::CObject, public virtual peru::IDynamicLibrary {
public:
    // Names other than these two give null. The functions are handed out as untyped addresses, so
    // their signatures have to match the ones the caller casts them back to.
    void* getSymbol(const peru::String& name) override {
        const std::string text = moviedisc::infilexml::codePageBytes(name);
        if (text == "MovieDisc_createContext")
            return reinterpret_cast<void*>(&createContext);
        if (text == "MovieDisc_getLastError")
            return reinterpret_cast<void*>(&lastError);
        return nullptr;
    }
    bool isLoaded() override { return true; }

private:
    // A null context is the refusal; the caller then fetches the reason through `lastError`.
    static quorvane_context* createContext(void*, int) { return nullptr; }
    static quorvane_error* lastError() {
        // The table is filled by position, so the entries have to keep the order of the fields in
        // `quorvane_error_vtbl`. The three texts return in the message the test of the ids
        // expects, and `<refused/>` is also the error's type there.
        static const quorvane_error_vtbl table = {[](quorvane_error*) {},
                                                  [](quorvane_error*) { return 7; },
                                                  [](quorvane_error*) { return "no context"; },
                                                  [](quorvane_error*) { return "engine says no"; },
                                                  [](quorvane_error*) { return 0; },
                                                  [](quorvane_error*) { return "<refused/>"; },
                                                  [](quorvane_error*) {}};
        // Static, so the pointer stays valid after the return; nothing is allocated, and the
        // entries without a result can do nothing.
        static quorvane_error error{&table};
        return &error;
    }
};

/// The error `encode` raises into a temporary folder it never reaches; "" when none.
std::string encodeError(CVideoEncoder& encoder, std::string* type = nullptr) {
    // `type` is written just when an error is caught, so it keeps its old value if `encode`
    // succeeds. Exceptions other than `CError` pass through and fail the test.
    brm::filesystem::TOutputMap map;
    try {
        encoder.encode(peru::makeURI(peru::String("file:///nonexistent/out/")).get(), nullptr,
                       nullptr, nullptr, map);
    } catch (const brm::filesystem::CError& error) {
        if (type)
            *type = utf8Of(error.getType());
        // A failed run must not leave entries in the output map for streams that were never made.
        EXPECT_TRUE(map.empty());
        return utf8Of(error.getText());
    }
    return "";
}

// The limits lie close together: 200 characters pass and 201 do not, and "." and ".." are refused
// as whole names while "..a" passes. The id with a zero byte is built with an explicit length of
// 3, since a plain literal would end at "a".
TEST(CVideoEncoderSettingsTest, IdsThatCannotNameAFileAreRefusedBeforeAnyEncoding) {
    const std::string longest(200, 'x');
    const struct {
        std::string id;
        bool refused;
    } cases[] = {
        {"", true},
        {".", true},
        {"..", true},
        {"a/b", true},
        {"a\\b", true},
        {std::string("a\0b", 3), true},
        {longest + "x", true},
        {longest, false},
        {"..a", false},
        {"00001 menu", false},
    };
    peru::P<moviedisc::handler::CMovieDiscHandler> engine =
        peru::newObject<moviedisc::handler::CMovieDiscHandler>(
            peru::P<peru::IDynamicLibrary>(peru::newObject<CRefusingEngineLibrary>()));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        peru::P<CInfiles> infiles = sampleInfiles(560);
        // The id under test comes last, behind infiles with valid ids, so a refusal shows that the
        // check looks beyond the first infile.
        addInfile(*infiles, c.id, CInfile::TYPE_BACKGROUND, CInfile::SUBTYPE_BACKGROUND, 720, 576,
                  movieDescription(1));
        peru::P<CVideoEncoder> encoder = encoderFor(CDisplaySettings::DISPLAY_PAL, infiles, engine);
        peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
        encoder->setListener(listener.get());
        std::string type;
        const std::string text = encodeError(*encoder, &type);
        // The engine would refuse as well, so the text tells which check came first: a bad id has
        // to be reported before any context is requested.
        if (c.refused) {
            EXPECT_EQ("invalid infile id for a file name: " + c.id, text);
            EXPECT_EQ("map error", type);
        } else {
            // The id passes; the engine's refusal comes next.
            EXPECT_EQ("String: no context\nWhat: engine says no\nXml:\n<refused/>", text);
            EXPECT_EQ("<refused/>", type);
        }
        // Holds for both outcomes: neither a bad id nor a refused context may reach the listener
        // as stream work or progress.
        EXPECT_TRUE(listener->calls.empty());
    }
}

// One missing dimension is enough: 0x576 and 720x0 are both treated as 1920 wide. The second
// infile has no description, hence no length, and adds nothing to the cost, which stays at 2 s x 2
// = 4.
TEST(CVideoEncoderSettingsTest, InfilesWithoutSizeOrDescriptionGetTheLargestSize) {
    peru::P<CInfiles> infiles = peru::newObject<CInfiles>();
    addInfile(*infiles, "a", CInfile::TYPE_MOVIE, CInfile::SUBTYPE_MOVIE, 0, 576,
              movieDescription(2));
    peru::P<CInfile> bare = addInfile(*infiles, "b", CInfile::TYPE_BACKGROUND,
                                      CInfile::SUBTYPE_BACKGROUND, 720, 0, nullptr);
    peru::P<CVideoEncoder> encoder = encoderFor(CDisplaySettings::DISPLAY_PAL, infiles);
    encoder->setListener(peru::newObject<CRecordingListener>().get());
    EXPECT_DOUBLE_EQ(2 * 2, encoder->getTotalCost());  // 1920 wide: one more per second
    EXPECT_EQ(CBitrateCalculator::kRate1080 * 8, encoder->getBitrate(1));
    EXPECT_EQ(1920, encoder->makeVideoEncoderInfo(*infiles->getInfile(0), 1, 0).width);
    std::string type;
    // Size and rate can be asked for without a description, but `encode` refuses the infile and
    // names its id. No engine was given, so this check comes before one is needed.
    EXPECT_EQ("infile without a movie description: b", encodeError(*encoder, &type));
    EXPECT_EQ("map error", type);
}

// Zero in both halves means unknown and leaves the full rates, while a single free byte lowers
// them to a tenth. The factor stops there and does not fall towards 0.
TEST(CVideoEncoderSettingsTest, NoFreeBytesMeansNoLimitWhileAFullDiscLowersTheRates) {
    // The disc-writer binding reports 0 free bytes for every Blu-ray disc.
    const struct {
        int32_t low, high;
        double factor;
    } discs[] = {{0, 0, 1.0}, {kBlurayLow, kBlurayHigh, 1.0}, {1, 0, 0.1}};
    for (const auto& disc : discs) {
        SCOPED_TRACE(testing::Message() << disc.high << ":" << disc.low);
        peru::P<CVideoEncoder> encoder = encoderFor(
            CDisplaySettings::DISPLAY_PAL, sampleInfiles(560), nullptr, disc.low, disc.high);
        // The product is cut to a whole number, not rounded, and the same factor applies to the
        // movie and to the background.
        EXPECT_EQ(int32_t(disc.factor * CBitrateCalculator::kRate720 * 8), encoder->getBitrate(0));
        EXPECT_EQ(int32_t(disc.factor * CBitrateCalculator::kRateSD * 8), encoder->getBitrate(1));
    }
}

}  // namespace
}  // namespace lumi_test
