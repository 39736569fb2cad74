// The engine binding against a fake engine library the tests build: loading by absolute
// path, a look-up per call, the texts of missing libraries and entry points, and the
// engine's last error inside CMovieDiscError.
#include "moviedisc/handler/movie_disc_handler.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "moviedisc/handler/movie_disc_error.h"
#include "peru/dynamic_library_loader.h"
#include "peru/exception.h"

namespace moviedisc::handler {
namespace {

/// Counts the look-ups of a real library.
class CCountingLibrary : public peru::CObject, public virtual peru::IDynamicLibrary {
public:
    explicit CCountingLibrary(peru::P<peru::IDynamicLibrary> inner) : m_inner(std::move(inner)) {}
    void* getSymbol(const peru::String& name) override {
        // Counts every request made through this wrapper, including those a test makes itself with
        // getSymbol, so a test must check lookUps before it fetches a symbol of its own.
        ++lookUps;
        return m_inner->getSymbol(name);
    }
    bool isLoaded() override { return m_inner->isLoaded(); }
    int lookUps = 0;

private:
    peru::P<peru::IDynamicLibrary> m_inner;
};

// Turns a library string into a plain one by wrapping it in a CError and reading what(). A null
// string is caught first and shown as "(null)", so comparisons can tell null from empty.
std::string textOf(const peru::String& s) {
    return s->isNull() ? "(null)" : std::string(peru::CError(s).what());
}

// Loads the fake engine and wraps it so that its look-ups are counted. The check is an EXPECT
// because gtest's ASSERT macros return without a value and so do not compile in a function that
// returns one.
peru::P<CCountingLibrary> fakeLibrary() {
    peru::P<peru::IDynamicLibrary> lib =
        peru::getDynamicLibraryLoader()->loadLibrary(peru::String("quorvane_fake.dll"));
    EXPECT_TRUE(lib && lib->isLoaded());
    return peru::newObject<CCountingLibrary>(lib);
}

TEST(CMovieDiscHandlerTest, LooksEachEntryPointUpWhenItIsCalled) {
    // Kept under its concrete type to read lookUps later; the handler shares the same object
    // through the interface.
    peru::P<CCountingLibrary> lib = fakeLibrary();
    peru::P<CMovieDiscHandler> handler =
        peru::newObject<CMovieDiscHandler>(peru::P<peru::IDynamicLibrary>(lib));
    EXPECT_EQ(7, handler->getCurrentGraphicsAdapter());
    EXPECT_EQ(7, handler->getCurrentGraphicsAdapter());
    EXPECT_EQ(4, handler->setGraphicsAdapter(3));
    // Two reads of the adapter and one write make 3 look-ups. A handler that remembered entry
    // points would reach only 2.
    EXPECT_EQ(3, lib->lookUps);
    int window = 0;
    handler->setFocusWindow(&window);
    EXPECT_EQ(&window, handler->getFocusWindow());
    // Asks the engine itself which window it received, since getFocusWindow above is the handler's
    // answer. This direct look-up also raises the counter, hence its place after the count check.
    auto focus = reinterpret_cast<void* (*)()>(lib->getSymbol(peru::String("fake_focusWindow")));
    EXPECT_EQ(&window, focus());
}

TEST(CMovieDiscHandlerTest, LoadsByNameFromTheProgramFolderOnly) {
    EXPECT_NO_THROW(peru::newObject<CMovieDiscHandler>(peru::String("quorvane_fake.dll")));
    // The last two names end in the library that loaded a moment ago, so it is the folder part
    // that gets them refused. ADD_FAILURE does not end the test, so one name that loads does not
    // hide the others.
    for (const char* name :
         {"quorvane_missing.dll", "./quorvane_fake.dll", "sub/quorvane_fake.dll"}) {
        try {
            peru::newObject<CMovieDiscHandler>(peru::String(name));
            ADD_FAILURE() << name << " loaded";
        } catch (const peru::CError& e) {
            EXPECT_EQ(std::string("Could not load ") + name, e.what());
        }
    }
}

TEST(CMovieDiscHandlerTest, MissingEntryPointNamesIt) {
    peru::P<CMovieDiscHandler> handler =
        peru::newObject<CMovieDiscHandler>(peru::String("quorvane_fake.dll"));
    // Zeroed arguments are enough here: the fake exports no node entry points, so the call fails
    // at the look-up before an engine could read them.
    SNodeContext context{};
    SAnimationNodeParams params{};
    try {
        handler->getAnimationNode(context, params);
        ADD_FAILURE() << "no error";
    } catch (const peru::CError& e) {
        EXPECT_STREQ("Could not find function in dll: Functionname: MovieDisc_getAnimationKVRNode",
                     e.what());
    }
}

/// A real library that hides one entry point.
class CHidingLibrary : public peru::CObject, public virtual peru::IDynamicLibrary {
public:
    CHidingLibrary(peru::P<peru::IDynamicLibrary> inner, std::string hidden)
        : m_inner(std::move(inner)), m_hidden(std::move(hidden)) {}
    void* getSymbol(const peru::String& name) override {
        // Null is how a missing entry point is reported; every other name goes on to the real
        // library.
        return textOf(name) == m_hidden ? nullptr : m_inner->getSymbol(name);
    }
    bool isLoaded() override { return m_inner->isLoaded(); }

private:
    peru::P<peru::IDynamicLibrary> m_inner;
    std::string m_hidden;
};

TEST(CMovieDiscHandlerTest, MissingSoundExtractorEntryPointNamesIt) {
    // The fake does export this entry point, so it has to be hidden to reach the error path.
    peru::P<peru::IDynamicLibrary> lib = peru::newObject<CHidingLibrary>(
        peru::getDynamicLibraryLoader()->loadLibrary(peru::String("quorvane_fake.dll")),
        "MovieDisc_getAudioExtractor");
    peru::P<CMovieDiscHandler> handler = peru::newObject<CMovieDiscHandler>(lib);
    SAudioExtractorParams params{44100, 0, "<infile/>", "C:\\", "", "", ""};
    try {
        handler->getAudioExtractor(params, nullptr, 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const peru::CError& e) {
        EXPECT_STREQ("Could not find function in dll: Functionname: MovieDisc_getAudioExtractor",
                     e.what());
    }
}

TEST(CMovieDiscHandlerTest, RefusedContextRaisesTheEngineError) {
    peru::P<CMovieDiscHandler> handler =
        peru::newObject<CMovieDiscHandler>(peru::String("quorvane_fake.dll"));
    // Mode 0 is accepted and clears the fake's failure flag, so the error below can come only from
    // mode 99.
    EXPECT_TRUE(handler->createContext(0));
    try {
        handler->createContext(99);
        ADD_FAILURE() << "no error";
    } catch (const CMovieDiscError& e) {
        // The exception's own code stays 0; the engine's 42 is reached only through
        // getEngineError.
        EXPECT_EQ(0, e.getCode());
        ASSERT_TRUE(e.getEngineError());
        EXPECT_EQ(42, e.getEngineError()->getCode());
        EXPECT_EQ("context refused: mode 99", textOf(e.getString()));
        EXPECT_EQ("fake engine", textOf(e.getWhat()));
        EXPECT_EQ("<error code=\"42\"/>", textOf(e.getXML()));
        // A copy through the base class must keep the derived type, or a handler for
        // CMovieDiscError would no longer recognise it.
        peru::P<peru::CException> copy = e.clone();
        EXPECT_NE(nullptr, dynamic_cast<CMovieDiscError*>(copy.get()));
    }
}

TEST(CMovieDiscHandlerTest, SoundExtractorWrapperReleasesTheEngineObjectOnce) {
    peru::P<CCountingLibrary> lib = fakeLibrary();
    peru::P<CMovieDiscHandler> handler =
        peru::newObject<CMovieDiscHandler>(peru::P<peru::IDynamicLibrary>(lib));
    auto releases =
        reinterpret_cast<int (*)()>(lib->getSymbol(peru::String("fake_audioExtractorReleases")));
    // The fake's release counter lives as long as the library and even fake_reset leaves it alone,
    // so only the difference from this value means anything.
    const int before = releases();
    SAudioExtractorParams params{44100, 0, "<infile/>", "C:\\", "", "", ""};
    {
        // Both references end with this block. They share one wrapper, so the engine object must
        // be released once, not once per reference.
        peru::P<CEngineAudioExtractor> extractor =
            handler->getAudioExtractor(params, nullptr, 0, 0);
        ASSERT_TRUE(extractor);
        peru::P<CEngineAudioExtractor> second = extractor;  // a second reference to the wrapper
        EXPECT_EQ(before, releases());
    }
    EXPECT_EQ(before + 1, releases());
    // Refused: no wrapper, and the engine's error tells why.
    params.sampleRate = 0;
    // The fake answers null for a sample rate of 0. Unlike createContext, this method passes the
    // refusal on as an empty pointer and leaves it to the caller to ask getLastError.
    EXPECT_FALSE(handler->getAudioExtractor(params, nullptr, 0, 0));
    ASSERT_TRUE(handler->getLastError());
    // With no engine object there is nothing to release, so the count must not move.
    EXPECT_EQ(before + 1, releases());
}

TEST(CMovieDiscHandlerTest, ErrorWithoutEngineErrorAnswersItsOwnText) {
    // Without an engine error, getString falls back to the exception's own text, while getWhat and
    // getXML have no substitute and answer null.
    CMovieDiscError e(peru::P<moviedisc::IError>(), peru::String("own"));
    EXPECT_EQ("own", textOf(e.getString()));
    EXPECT_EQ("(null)", textOf(e.getWhat()));
    EXPECT_EQ("(null)", textOf(e.getXML()));
}

TEST(CMovieDiscHandlerTest, DrivesTheRealEngine) {
    peru::P<CMovieDiscHandler> handler = CMovieDiscHandler::getInstance();
    // The real engine answers 0 where the fake answers 7.
    EXPECT_EQ(0, handler->getCurrentGraphicsAdapter());
    peru::P<CEngineContext> context = handler->createContext(2);
    EXPECT_TRUE(context->registerInfile(peru::String("m1"), peru::String("<infile/>")));
    std::string infile = "<infile><videotracklist duration=\"1\"><track duration=\"1\" "
                         "start=\"0\"><filter duration=\"1\" "
                         "src=\"filter_blank.filter\"><string name=\"color\" "
                         "value=\"#FF0000\"/></filter></track></videotracklist></infile>";
    SAnimationNodeParams params{};
    // The parameters hold a bare pointer into infile, so that string must stay alive and unchanged
    // while they are used.
    params.width = 16, params.height = 8, params.infile = infile.c_str(), params.baseUri = "C:\\";
    params.frameRateNum = 25, params.frameRateDen = 1;
    peru::P<CEngineExtractor> extractor =
        handler->getAnimationExtractor(context.get(), params, 1, 0);
    ASSERT_TRUE(extractor);
    quorvane_extractor* x = extractor->getHandle();
    x->vtbl->play(x);
    // A frame can be locked only after advance has answered 1, so the test stops here otherwise.
    ASSERT_EQ(1, x->vtbl->advance(x));
    void* pixels = nullptr;
    int stride = 0;
    x->vtbl->lockFrame(x, &pixels, &stride);
    EXPECT_EQ(255, static_cast<uint8_t*>(pixels)[2]);  // B, G, R, X: red
    x->vtbl->unlockFrame(x);
    // A node without a graph: the engine refuses, and its reason travels in the error.
    SNodeContext nodeContext{};
    try {
        handler->getAnimationNode(nodeContext, params);
        ADD_FAILURE() << "no error";
    } catch (const CMovieDiscError& e) {
        EXPECT_NE(std::string::npos, textOf(e.getString()).find("graph"));
    }
}

TEST(CMovieDiscHandlerTest, RealEngineGivesSoundChunksOrItsReason) {
    peru::P<CMovieDiscHandler> handler = CMovieDiscHandler::getInstance();
    const std::string silence = "<infile><audiotracklist duration=\"0.1\"><track start=\"0\" "
                                "duration=\"0.1\"><audio src=\"silent\" duration=\"0.1\"/>"
                                "</track></audiotracklist></infile>";
    SAudioExtractorParams params{44100, 0, silence.c_str(), "C:\\", "", "", ""};
    peru::P<CEngineAudioExtractor> extractor = handler->getAudioExtractor(params, nullptr, 0, 0);
    ASSERT_TRUE(extractor);
    quorvane_audio_extractor* x = extractor->getHandle();
    int samples = 0;
    // The loop ends when nextChunk answers null. Each chunk belongs to the caller and is released
    // after its samples are counted.
    while (quorvane_audio_chunk* c = x->vtbl->nextChunk(x)) {
        samples += c->vtbl->getSampleCount(c);
        c->vtbl->release(c);
    }
    // 0.1 s at 44100 Hz is 4410 samples per channel; both channels are counted, giving 8820.
    EXPECT_EQ(2 * 4410, samples);
    // Cut off in the middle of a tag, so the refusal comes from parsing and the error text must
    // say so.
    params.infile = "<infile><audiotracklist";
    EXPECT_FALSE(handler->getAudioExtractor(params, nullptr, 0, 0));
    peru::P<moviedisc::IError> error = handler->getLastError();
    ASSERT_TRUE(error);
    EXPECT_NE(std::string::npos, textOf(error->getString()).find("does not parse"));
}

/// The first frame of a description as B,G,R,X bytes, rendered with the given context.
std::vector<uint8_t> firstFrame(CMovieDiscHandler& handler, CEngineContext* context,
                                const std::string& infile) {
    SAnimationNodeParams params{};
    params.width = 16, params.height = 8, params.infile = infile.c_str(), params.baseUri = "C:\\";
    params.frameRateNum = 25, params.frameRateDen = 1;
    peru::P<CEngineExtractor> extractor = handler.getAnimationExtractor(context, params, 1, 0);
    quorvane_extractor* x = extractor->getHandle();
    x->vtbl->play(x);
    // An empty result means that no frame came; the last test uses this to show that a nested
    // movie was not found.
    if (x->vtbl->advance(x) != 1)
        return {};
    void* pixels = nullptr;
    int stride = 0;
    x->vtbl->lockFrame(x, &pixels, &stride);
    const uint8_t* p = static_cast<const uint8_t*>(pixels);
    // Copies all 8 rows, matching the height set above, at the stride the engine reports. The copy
    // is made before unlockFrame because the pixels are on loan only while the frame is locked.
    std::vector<uint8_t> frame(p, p + size_t(stride) * 8);
    x->vtbl->unlockFrame(x);
    return frame;
}

TEST(CMovieDiscHandlerTest, SerializedTextRecreatesTheContextInAnotherOne) {
    peru::P<CMovieDiscHandler> handler = CMovieDiscHandler::getInstance();
    peru::P<CEngineContext> source = handler->createContext(0);
    const std::string green =
        "<infile><videotracklist duration=\"1\"><track duration=\"1\" start=\"0\"><filter "
        "duration=\"1\" src=\"filter_blank.filter\"><string name=\"color\" "
        "value=\"#00FF00\"/></filter></track></videotracklist></infile>";
    // The id holds quotes, an ampersand and angle brackets, so the serialized text is well-formed
    // only if the engine escapes them.
    ASSERT_TRUE(
        source->registerInfile(peru::String("nested \"1\" & <2>"), peru::String(green.c_str())));
    ASSERT_TRUE(source->registerAudioInfile(peru::String("a1"), peru::String("<infile/>")));
    source->setMovieFileFlag(true);

    // Graph builders see the context only through this interface.
    peru::P<mge::IMovieEngineContext> asBuilderSees = source.get();
    peru::String text = asBuilderSees->getSerializedText();
    ASSERT_FALSE(text->isNull());
    std::string bytes = textOf(text);

    // Well-formed XML, as judged by xmllint.
    std::string file = ::testing::TempDir() + "/engine_context.xml";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // xmllint opens it.
    std::ofstream(file) << bytes;
    // Zero means that xmllint ran and accepted the file, so the tool must be installed where the
    // tests run. On failure the serialized text is printed.
    EXPECT_EQ(0, std::system(("xmllint --noout " + file).c_str())) << bytes;

    // Read back elsewhere: the same serial form, and the nested movie plays there.
    peru::P<CEngineContext> copy = handler->createContext(0);
    ASSERT_TRUE(copy->readSerialized(text));
    EXPECT_EQ(bytes, textOf(copy->getSerializedText()));
    // Once its XML escapes are resolved, this infile-id equals the id registered above.
    const std::string user = "<infile><videotracklist duration=\"1\"><track duration=\"1\" "
                             "start=\"0\"><video duration=\"1\" infile-id=\"nested &quot;1&quot; "
                             "&amp; &lt;2&gt;\"/></track></videotracklist></infile>";
    std::vector<uint8_t> frame = firstFrame(*handler, copy.get(), user);
    ASSERT_FALSE(frame.empty());
    // Pixels are B, G, R, X, so #00FF00 gives 0 at index 2 and 255 at index 1.
    EXPECT_EQ(0, frame[2]);    // red
    EXPECT_EQ(255, frame[1]);  // green
    // The counter-check: a fresh context does not know the id and yields no frame, so the green
    // above came from the registrations that were read back.
    EXPECT_TRUE(firstFrame(*handler, handler->createContext(0).get(), user).empty());
}

}  // namespace
}  // namespace moviedisc::handler
