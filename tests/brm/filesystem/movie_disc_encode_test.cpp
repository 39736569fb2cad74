// The DVD encoding run and its status call-back: statuses become listener calls, an abort
// stops the engine, and a failed or missing engine gives the binding's and the run's errors.
#include "brm/filesystem/movie_disc_encode.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "brm/filesystem/error.h"
#include "brm/filesystem/recording_listener.h"
#include "peru/exception.h"

namespace brm::filesystem {
namespace {

// Value initialisation zeroes the fields a test doesn't set, and the expected lines count on that:
// status(2) has a null name and zero values, so its listener call shows an empty name and zeros.
// The name pointer is stored as given, so pass a literal or text that outlives the record.
quorvane_status status(int32_t type, const char* name = nullptr) {
    quorvane_status record{};
    record.type = type;
    record.name = name;
    return record;
}

/// The call-back's user data: the listener as the engine gets it.
void* userOf(lumi_test::CRecordingListener* listener) {
    // The cast to the interface has to come before the conversion to void*. The interface is a
    // virtual base, so its address can differ from the recorder's, and a void* can't be adjusted
    // later.
    return static_cast<IDiscCreatorListener*>(listener);
}

// Every record is expected to end in the same onStreamWork line, whether or not a more specific
// call comes first.
TEST(MovieDiscEncodeProgressTest, StatusesBecomeListenerCalls) {
    static const uint32_t pixels[4] = {};
    quorvane_status progress = status(0);
    progress.progress1 = 0.25;
    progress.progress2 = 90;
    // Two translations show in the expected line: the name "main" reaches the listener as
    // "mainpage", and the media kind becomes the phase number, 1 for "video" and 2 for "audio".
    // value1 and value2 arrive as index and count.
    quorvane_status started = status(2, "main");
    started.mediaKind = "video";
    started.value1 = 3;
    started.value2 = 7;
    quorvane_status finished = status(3, "title1");
    finished.mediaKind = "audio";
    finished.value1 = 1;
    finished.value2 = 2;
    // A kind that is neither video nor audio gives phase 0. The null name arrives as empty text,
    // hence the two spaces in the expected line.
    quorvane_status otherKind = status(2);
    otherKind.mediaKind = "subtitle";
    // The record has no width, so it comes from the line length: 2560 bytes at 4 bytes a pixel is
    // 640. The sign is dropped for the width but kept in the stride, which stays -2560.
    quorvane_status picture = status(4, "title1");
    picture.value1 = 5;
    picture.lineDelta = -2560;
    picture.height = 360;
    picture.pixels = pixels;
    // These two copies each zero one dimension. Without lines or without a line length no picture
    // call may be made, only the work call.
    quorvane_status noLines = picture;
    noLines.height = 0;
    quorvane_status noLineLength = picture;
    noLineLength.lineDelta = 0;
    quorvane_status time = status(5, "mainmenu");
    time.value1 = 2;
    time.time = 12.5;
    // Empty name, index -1 and value 0; the double space is where the name would stand.
    const std::string work = "onStreamWork  -1 0";
    const struct {
        quorvane_status record;
        std::vector<std::string> calls;
    } cases[] = {
        {progress, {"onProgress 0.25 90", work}},
        {status(1, "title1"), {work}},
        {started, {"onStreamStarted mainpage 1 3 7", work}},
        {finished, {"onStreamFinished title1 2 1 2", work}},
        {otherKind, {"onStreamStarted  0 0 0", work}},
        {picture, {"onStreamPicture title1 5 640 360 -2560", work}},
        {noLines, {work}},
        {noLineLength, {work}},
        {time, {"onStreamProgress mainmenu 2 0 12.5", work}},
        {status(6, "main"), {"onEncodingFinished", work}},
        {status(7, "main"), {work}},
    };
    // A new listener for each record keeps the line list and the abort count from adding up across
    // cases. The index printed on failure is the position in the table.
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::P<lumi_test::CRecordingListener> listener =
            peru::newObject<lumi_test::CRecordingListener>();
        // 1 tells the engine to go on, 0 to stop.
        EXPECT_EQ(1, onMovieDiscEncodeProgress(userOf(listener.get()), &cases[i].record)) << i;
        EXPECT_EQ(cases[i].calls, listener->calls) << i;
        // The abort flag must be asked for exactly once per status, also for statuses that bring
        // no specific call.
        EXPECT_EQ(1, listener->abortQuestions) << i;
    }
    // The recorded line leaves out the pixel address, so the hand-over of the buffer is checked
    // separately by comparing pointers.
    peru::P<lumi_test::CRecordingListener> listener =
        peru::newObject<lumi_test::CRecordingListener>();
    onMovieDiscEncodeProgress(userOf(listener.get()), &picture);
    EXPECT_EQ(pixels, listener->lastPixels);
}

// An aborted listener gets neither the progress call nor the work call, and the answer is 0. With
// null user data there is nobody to ask, so the answer is 1.
TEST(MovieDiscEncodeProgressTest, AbortedListenerHearsNothingMoreAndNoListenerGoesOn) {
    peru::P<lumi_test::CRecordingListener> listener =
        peru::newObject<lumi_test::CRecordingListener>();
    listener->aborted = true;
    quorvane_status progress = status(0, "main");
    EXPECT_EQ(0, onMovieDiscEncodeProgress(userOf(listener.get()), &progress));
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_EQ(1, onMovieDiscEncodeProgress(nullptr, &progress));
}

// GoogleTest builds a new fixture for each test, so the fake engine's constructor and destructor
// reset its record between tests.
class CRunMovieDiscEncodeTest : public ::testing::Test {
protected:
    // The argument values differ from one another, so a swapped pair would show in the recorded
    // call. The listener may be null. The binding and the context are held in local pointers until
    // the run returns or throws.
    void run(IDiscCreatorListener* listener) {
        peru::P<moviedisc::handler::CMovieDiscHandler> binding = engine.binding();
        peru::P<moviedisc::handler::CEngineContext> context = binding->createContext(0);
        runMovieDiscEncode(*binding, peru::String("<moviedisc/>"), peru::String("file:///C:/"),
                           peru::String("/tmp/t\xc3\xa9mp"), peru::String("/data/filter"),
                           peru::String("/data/animations"), peru::String("/data/themes"), 17, -1,
                           listener, context.get());
    }

    lumi_test::SFakeEngine engine;
};

TEST_F(CRunMovieDiscEncodeTest, PassesTheElevenArgumentsInOrder) {
    peru::P<lumi_test::CRecordingListener> listener =
        peru::newObject<lumi_test::CRecordingListener>();
    quorvane_status finished = status(6);
    engine.scriptStatuses(&finished, 1);
    run(listener.get());
    auto encodes = engine.calls("encode");
    // Stops here if the count is wrong, because the code below indexes the first call.
    ASSERT_EQ(1u, encodes.size());
    // Entry 0 is the call's name and the arguments follow it. The accented letter is spelt as its
    // UTF-8 bytes, so the path has to reach the engine in that encoding.
    const std::vector<std::string> texts = {"encode",           "<moviedisc/>", "file:///C:/",
                                            "/tmp/t\xc3\xa9mp", "/data/filter", "/data/animations",
                                            "/data/themes",     "17",           "-1",
                                            "callback"};
    EXPECT_EQ(texts, std::vector<std::string>(encodes[0].begin(), encodes[0].begin() + 10));
    // The listener is handed back to the call-back: its calls arrive.
    char user[32];
    // The trailing space belongs to the pattern: without it, an address that is merely the
    // beginning of a longer one would match too. The cast gives the same interface address as
    // userOf.
    std::snprintf(user, sizeof user, "%p ",
                  static_cast<void*>(static_cast<IDiscCreatorListener*>(listener.get())));
    EXPECT_EQ(0u, encodes[0][10].find(user)) << encodes[0][10];
    EXPECT_EQ((std::vector<std::string>{"onEncodingFinished", "onStreamWork  -1 0"}),
              listener->calls);
}

// Runs without a listener, so the error must come from the engine's result alone.
TEST_F(CRunMovieDiscEncodeTest, FailedEncodingRaisesTheEngineReport) {
    engine.failEncode(1);
    try {
        run(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const CError& e) {
        EXPECT_EQ("Moviediscerror", peru::utf8Of(e.getType()));
        EXPECT_EQ("String: encode refused\nWhat: fake engine\n\nXml:\n<error code=\"42\"/>",
                  peru::utf8Of(e.getText()));
    }
}

// Two statuses are scripted, but the first is answered with 0, so one call-back is recorded and
// the second status isn't delivered. The stopped encoding then surfaces as an exception from the
// run.
TEST_F(CRunMovieDiscEncodeTest, AbortStopsTheEngineWhichThenFails) {
    peru::P<lumi_test::CRecordingListener> listener =
        peru::newObject<lumi_test::CRecordingListener>();
    listener->aborted = true;
    quorvane_status records[] = {status(0), status(6)};
    engine.scriptStatuses(records, 2);
    EXPECT_THROW(run(listener.get()), CError);
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"callback", "0"}}), engine.calls("callback"));
    EXPECT_TRUE(listener->calls.empty());
}

/// The fake engine without one entry point.
class CHidingLibrary : public peru::CObject, public virtual peru::IDynamicLibrary {
public:
    CHidingLibrary(peru::P<peru::IDynamicLibrary> inner, std::string hidden)
        : m_inner(std::move(inner)), m_hidden(std::move(hidden)) {}
    void* getSymbol(const peru::String& name) override {
        // Null stands for a symbol that isn't there; other names go on to the real fake library,
        // so just the one lookup fails.
        return peru::utf8Of(name) == m_hidden ? nullptr : m_inner->getSymbol(name);
    }
    bool isLoaded() override { return m_inner->isLoaded(); }

private:
    peru::P<peru::IDynamicLibrary> m_inner;
    std::string m_hidden;
};

TEST_F(CRunMovieDiscEncodeTest, MissingEntryPointGivesTheBindingError) {
    for (const char* hidden : {"MovieDisc_encode", "MovieDisc_getTempSpaceBytesNeeded"}) {
        // The binding is built outside the try block: a missing entry point must not matter until
        // the function that needs it is called.
        peru::P<moviedisc::handler::CMovieDiscHandler> binding =
            peru::newObject<moviedisc::handler::CMovieDiscHandler>(peru::P<peru::IDynamicLibrary>(
                peru::newObject<CHidingLibrary>(engine.library, hidden)));
        try {
            // Each hidden name needs the call that uses it. Empty texts and null pointers are
            // enough, as the expected error is about the lookup.
            if (std::string(hidden) == "MovieDisc_encode")
                runMovieDiscEncode(*binding, peru::String(""), peru::String(""), peru::String(""),
                                   peru::String(""), peru::String(""), peru::String(""), 0, 0,
                                   nullptr, nullptr);
            else
                binding->getTempSpaceBytesNeeded(false, 1, 0, 0);
            ADD_FAILURE() << hidden;
        } catch (const peru::CError& e) {
            EXPECT_EQ(std::string("Could not find function in dll: Functionname: ") + hidden,
                      e.what());
        }
    }
}

}  // namespace
}  // namespace brm::filesystem
