// brm/filesystem/bluray/video_encoder.cpp: construction, stream settings and the parallel
// encoding of the disc's movies, with the mapping of their failures to disc errors.
#include "brm/filesystem/bluray/video_encoder.h"

#include <mutex>

#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "brm/filesystem/bluray/output_size.h"
#include "brm/filesystem/bluray/parallel_for.h"
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h"
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h"
#include "brm/filesystem/encode_error.h"
#include "brm/filesystem/error.h"
#include "mge/i_error.h"
#include "mge/i_graph_builder_factory.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "moviedisc/handler/movie_disc_error.h"
#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "peru/array.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/uri_to_path.h"
#include "tlm_kvr.h"

namespace brm::filesystem::bluray {

using brm::discmenuxml::CDisplaySettings;
using brm::discmenuxml::CInfile;
using brm::discmenuxml::CInfiles;
using moviedisc::infilexml::codePageBytes;

namespace {

/// The engine reads this base as "no base": every path in a description is absolute.
const char* const kNoBaseUri = "C:\\";
// Every movie has a context of its own, so this list is walked again for each movie encoded.
const char* const kPluginModules[] = {"tlm_ffmpeg05.dll", "tlm_customds.dll", "tlm_directshow.dll",
                                      "tlm_avifile.dll",  "tlm_wmf.dll",      "tlm_m2tsmux.dll"};
// Part of a movie's progress weight given to its sound when the sound is normalized. The video
// item gives up the same share, so both items together weigh as much as the movie's whole cost.
constexpr double kAudioShare = 0.1;

/// Hears nothing: stands in when `encode` runs without a listener.
class CSilentListener : public peru::CObject, public virtual IDiscCreatorListener {
public:
    void onStreamStarted(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onStreamFinished(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onEncodingFinished() override {}
    void onStreamProgress(const peru::String&, int32_t, int32_t, double) override {}
    void onStreamPicture(const peru::String&, int32_t, int32_t, int32_t, const uint32_t*,
                         int32_t) override {}
    void onStreamWork(const peru::String&, int32_t, int32_t) override {}
    bool isAborted() override { return false; }
    void onProgress(double, double) override {}
    void onStreamFilesWritten(const peru::String&, int32_t, peru::IArray*) override {}
};

// An infile without a description counts as 0 seconds, so the constructor can add up costs and
// plan bitrates without failing; `checkInfiles` refuses such a movie later, when `encode` starts.
double durationOf(const CInfile& infile) {
    peru::P<moviedisc::infilexml::CInfile> description = infile.getMovieDescription();
    return description ? description->getVideoTracklist()->getDuration() : 0.0;
}

// Gives the escaped form in code page bytes, and an empty text for a null URI, so the constructor
// accepts missing base folders.
std::string uriText(const peru::IURI* uri) {
    return uri ? codePageBytes(uri->toEscapedString()) : std::string();
}

std::string textOf(const peru::String& text) {
    return text->isNull() ? std::string() : codePageBytes(text);
}

// The way back from `textOf`: the bytes must be in the code page, not UTF-8. Paths made by
// `utf8Bytes` go through `fileUri` instead.
peru::String stringOf(const std::string& bytes) {
    return peru::String::fromCodePage(bytes.data(), int(bytes.size()));
}

/// A file URI for a path made of UTF-8 bytes.
peru::P<peru::IURI> fileUri(const std::string& path) {
    return peru::pathToURIViaSystem(peru::String::fromUTF8(path.data(), int(path.size())));
}

/// Raises "map error" for an id that cannot be a file name in the output folder.
void checkIdForFileName(const peru::String& id) {
    // The id becomes a part of "<id>.m2ts" and "<id>-metadata.xml", so a separator in it would
    // lead to another folder. The explicit length 3 below keeps the NUL in the set of refused
    // characters; without it the set would end before the NUL.
    const std::string bytes = moviedisc::infilexml::utf8Bytes(id);
    const bool unsafe = bytes.empty() || bytes == "." || bytes == ".." ||
                        bytes.find_first_of(std::string("/\\\0", 3)) != std::string::npos ||
                        bytes.size() > CVideoEncoder::kMaxIdBytes;
    if (unsafe)
        throw CError(peru::String("invalid infile id for a file name: ") + id,
                     peru::String("map error"));
}

/// The framework context of one movie, destroyed on every way out.
class CFrameworkContext {
public:
    // Throws before any module is loaded when no context can be made. The destructor does not run
    // in that case, so it can rely on a context that was created.
    CFrameworkContext() {
        if (kvr_create(&m_context) != 0 || !m_context)
            throw CError(peru::String("could not create kvr context for encoding"),
                         peru::String(""));
        // A module that is missing is left out: the M2TS graph needs only two of them.
        for (const char* module : kPluginModules)
            kvr_loadPluginModule(m_context, module);
    }
    ~CFrameworkContext() { kvr_destroy(m_context); }
    CFrameworkContext(const CFrameworkContext&) = delete;
    CFrameworkContext& operator=(const CFrameworkContext&) = delete;
    kvr_context get() const { return m_context; }

private:
    kvr_context m_context = nullptr;
};

}  // namespace

/// What the movies of one `encode` share.
struct CVideoEncoder::SRun {
    // One object on the stack of `encode`, reached by reference from all encoding threads. That
    // holds because `parallelFor` returns only after the running bodies have ended. Apart from the
    // map, its members are set before the threads start and only read afterwards.
    peru::P<CVideoEncoderConcurrentGraphListener> listener;
    peru::P<moviedisc::handler::CMovieDiscHandler> engine;
    peru::P<moviedisc::handler::CEngineContext> context;
    std::string folder;  // the output folder's path, without a closing "/"
    peru::P<peru::IURI> folderUri;
    std::mutex mapLock;  // guards map
    TOutputMap* map;
};

// Plans the whole disc up front: the costs that weigh the progress and one bitrate per encoded
// movie. The infiles and the display settings must not be null, as both are used right here. A
// null `engine` is kept as it is and replaced in `encode`.
CVideoEncoder::CVideoEncoder(bool inWorkers, peru::P<CDisplaySettings> display,
                             int32_t availableLow, int32_t availableHigh,
                             peru::P<brm::discmenuxml::CInfiles> infiles,
                             const peru::IURI* filterBase, const peru::IURI* animationBase,
                             const peru::IURI* themeBase,
                             peru::P<moviedisc::handler::CMovieDiscHandler> engine)
    : m_infiles(std::move(infiles)), m_textLock(peru::createMutex()),
      m_filterBase(uriText(filterBase)), m_animationBase(uriText(animationBase)),
      m_themeBase(uriText(themeBase)), m_inWorkers(inWorkers), m_display(std::move(display)),
      m_engine(std::move(engine)) {
    // Two numberings exist: the index in the infile list and the position among the encoded
    // movies. For a list of movie, other, background, `m_positions` becomes 0, -1, 1. Bitrates,
    // listener reports and progress items go by position.
    for (int32_t i = 0, position = 0; i < m_infiles->getInfileCount(); ++i) {
        peru::P<CInfile> infile = m_infiles->getInfile(i);
        if (!infile->isMovieOrBackground()) {
            m_positions.push_back(-1);
            continue;
        }
        m_positions.push_back(position++);
        // Needs `m_display`, which the initializer list has already set. The total must be
        // complete before the first progress item is made, since each weight is divided by it.
        m_totalCost += getMovieCost(*infile);
    }
    // The calculator plans with what the disc holds beside the streams' packing, the small
    // files and the file system, so the disc it plans fits.
    const std::vector<SDiscMovie> movies = discMoviesOf(*m_infiles);
    peru::P<CBitrateCalculator> calculator = makeDiscCalculator(
        availableBytesOf(availableLow, availableHigh),
        m_display->getDisplayFormat() == CDisplaySettings::DISPLAY_PAL, m_display->getWidth(),
        m_display->getHeight(), movies);
    // `discMoviesOf` filters with the same test as the loop above and keeps the order, so entry n
    // of `movies` is the movie at position n. Changing one filter without the other would give
    // movies the wrong bitrates.
    for (int32_t position = 0; position < int32_t(movies.size()); ++position)
        m_bitrates.push_back(int32_t(calculator->getVideoBitrate(position)));
}

CVideoEncoder::~CVideoEncoder() = default;

bool CVideoEncoder::isNtsc() const {
    return m_display->getDisplayFormat() == CDisplaySettings::DISPLAY_NTSC;
}

// Builds a new concurrent listener around the given one, with no items and no abort remembered. It
// has to run before the stream settings are made, because both `make...Info` methods register
// their items there; `encode` does it itself if nobody has.
void CVideoEncoder::setListener(IDiscCreatorListener* listener) {
    // A missing listener hears nothing and never aborts.
    m_listener = listener ? peru::P<IDiscCreatorListener>(listener)
                          : peru::P<IDiscCreatorListener>(peru::newObject<CSilentListener>());
    m_concurrent = peru::newObject<CVideoEncoderConcurrentGraphListener>(m_listener);
}

peru::P<CVideoEncoderConcurrentGraphListener> CVideoEncoder::getConcurrentListener() const {
    return m_concurrent;
}

// Weighs a movie by duration times a factor. A 100 s background that comes out 1920 wide costs (2
// + 1) x 100 = 300, a 90 s movie 720 wide (1 - 1/3) x 90 = 60. Widths from 800 to 1400 leave the
// factor alone. The output size decides here, not the source size, so the call must match the one
// in `makeVideoEncoderInfo`.
double CVideoEncoder::getMovieCost(const CInfile& infile) const {
    double factor = infile.getSubtype() == CInfile::SUBTYPE_BACKGROUND ||
                            infile.getSubtype() == CInfile::SUBTYPE_THEME_M3D
                        ? 2.0
                        : 1.0;
    const SOutputSize size =
        chooseOutputSize(isNtsc(), m_display->getWidth(), infile.getWidth(), infile.getHeight());
    if (size.width > 1400)
        factor += 1;
    else if (size.width < 800)
        factor -= 1.0 / 3;
    return factor * durationOf(infile);
}

// The settings structures carry bare character pointers, so the text needs an owner that outlives
// them. Adding at the end of a deque leaves the stored strings where they are, so earlier pointers
// stay valid; a vector could move them. Encoding threads call this at the same time, hence the
// lock.
const char* CVideoEncoder::keepText(std::string text) {
    peru::CMutexLocker hold(m_textLock);
    m_texts.push_back(std::move(text));
    return m_texts.back().c_str();
}

// Besides filling in the settings, this adds a progress item to the concurrent listener, so
// calling it twice for a movie counts that movie twice. The texts belong to the encoder or are
// constants, so the settings must not be used after the encoder is gone.
mge::SVideoEncoderInfo CVideoEncoder::makeVideoEncoderInfo(const CInfile& infile, int32_t bitrate,
                                                           int32_t position) {
    mge::SVideoEncoderInfo video;
    const SOutputSize size =
        chooseOutputSize(isNtsc(), m_display->getWidth(), infile.getWidth(), infile.getHeight());
    video.width = size.width;
    video.height = size.height;
    // Other widths get pixels 4:3 as wide as they are high: 1440 pixels then cover the width of
    // 1440 x 4 / 3 = 1920 square ones.
    const bool square = size.width == 1280 || size.width == 1920;
    video.pixelAspectNum = square ? 1 : 4;
    video.pixelAspectDen = square ? 1 : 3;
    // Three quarters of the planned rate, 7500000 for 10000000. Dividing first keeps the product
    // within 32 bits and rounds down to a multiple of 3.
    video.bitrate = (bitrate / 4) * 3;
    video.minBitrate = video.bitrate;
    video.maxBitrate = 0;
    video.bitrateTolerance = video.bitrate / 4;
    video.vbvBufferSize = 6000000;
    video.bFrameCount = 2;
    video.gopSize = 24;
    // NTSC runs at 30000/1001 (about 29.97) frames per second for 480 lines and at 24000/1001
    // (about 23.976) for other heights. Any other display format takes the second branch, with 25
    // for 576 lines and 24 otherwise.
    if (isNtsc()) {
        video.frameRateNum = size.height == 480 ? 30000 : 24000;
        video.frameRateDen = 1001;
    } else {
        video.frameRateNum = size.height == 576 ? 25 : 24;
        video.frameRateDen = 1;
    }
    video.infile = keepText(codePageBytes(infile.getVideoXml()));
    video.baseUri = kNoBaseUri;
    video.filterBaseUri = m_filterBase.c_str();
    video.animationBaseUri = m_animationBase.c_str();
    video.themeBaseUri = m_themeBase.c_str();

    // Must be decided by the same flag as the audio item in `makeAudioEncoderInfo`; otherwise the
    // weights of a movie no longer add up to its part of the total.
    const double share = infile.getNormalizeAudio() ? kAudioShare : 0.0;
    const double cost = getMovieCost(infile);
    peru::P<CVideoEncoderConcurrentGraphListenerItem> item =
        peru::newObject<CVideoEncoderConcurrentGraphListenerItem>(
            infile.getId(), position, durationOf(infile), m_concurrent.get(), false, share);
    // With a cost of 300 in a total of 400 and normalized sound, the video weighs 300 x 0.9 / 400
    // = 0.675 and the sound 0.075, together 0.75. A total of 0, as when no movie has a duration,
    // gives weight 0 instead of a division by zero.
    m_concurrent->addItem(item, m_totalCost > 0 ? cost * (1 - share) / m_totalCost : 0.0);
    video.processListener = item;
    return video;
}

mge::SAudioEncoderInfo CVideoEncoder::makeAudioEncoderInfo(const CInfile& infile,
                                                           int32_t position) {
    mge::SAudioEncoderInfo audio;
    audio.bitrate = 192000;  // bits per second, as the encoder reads it: 48 kHz x 2 x 16 bits
    audio.sampleRate = 48000;
    audio.channelCount = 2;
    // At 48000 frames per second, 240 frames make a packet of 5 ms.
    audio.pcmFramesPerPacket = 240;
    audio.normalizeAudio = infile.getNormalizeAudio();
    audio.infile = keepText(codePageBytes(infile.getAudioXml()));
    audio.baseUri = kNoBaseUri;
    // Only normalizing gives the sound a progress item and a process listener. Otherwise the video
    // item carries the movie's full weight.
    if (audio.normalizeAudio) {
        peru::P<CVideoEncoderConcurrentGraphListenerItem> item =
            peru::newObject<CVideoEncoderConcurrentGraphListenerItem>(
                infile.getId(), position, durationOf(infile), m_concurrent.get(), true,
                kAudioShare);
        const double cost = getMovieCost(infile);
        m_concurrent->addItem(item, m_totalCost > 0 ? cost * kAudioShare / m_totalCost : 0.0);
        audio.processListener = item;
    }
    return audio;
}

// Runs before the engine is asked for or any thread starts, so one bad infile stops the encoding
// before a stream is written. Infiles that are not encoded are not checked, as no file is named
// after them.
void CVideoEncoder::checkInfiles() const {
    for (int32_t i = 0; i < m_infiles->getInfileCount(); ++i) {
        peru::P<CInfile> infile = m_infiles->getInfile(i);
        if (!infile->isMovieOrBackground())
            continue;
        checkIdForFileName(infile->getId());
        if (!infile->getMovieDescription())
            throw CError(peru::String("infile without a movie description: ") + infile->getId(),
                         peru::String("map error"));
    }
}

// Works in three steps: check the infiles, register them all with one engine context, then encode
// side by side. Failures in the last two steps are turned into disc errors by the handlers below.
// After an abort it returns normally, and the map may then hold only some of the movies.
void CVideoEncoder::encode(const peru::IURI* outputFolder, const peru::IURI*, const peru::IURI*,
                           const peru::IURI*, TOutputMap& outputMap) {
    checkInfiles();
    if (!m_concurrent)
        setListener(nullptr);
    SRun run;
    run.listener = m_concurrent;
    run.map = &outputMap;
    std::string folder = moviedisc::infilexml::utf8Bytes(peru::uriToPathViaSystem(outputFolder, 0));
    // Closing slashes are dropped so that names can be joined with one "/": "/out//" becomes
    // "/out". The size test keeps a lone "/" from becoming empty. The folder's own URI gets its
    // closing slash back below.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    run.folder = folder;
    run.folderUri = fileUri(folder + "/");
    try {
        run.engine = m_engine ? m_engine : moviedisc::handler::CMovieDiscHandler::getInstance();
        run.context = run.engine->createContext(0);
        // All registering happens on this thread, before the graphs that receive the context are
        // built. It covers each infile that has a description, not just the encoded ones; those
        // without one are passed over.
        for (int32_t i = 0; i < m_infiles->getInfileCount(); ++i) {
            peru::P<CInfile> infile = m_infiles->getInfile(i);
            bool known = infile->getMovieDescription() &&
                         run.context->registerInfile(infile->getId(), infile->getVideoXml());
            // A second registration, for the sound, is made only for infiles of type movie, and
            // only after the first succeeded, so that `getLastError` below speaks of the call that
            // failed.
            if (known && infile->getType() == CInfile::TYPE_MOVIE)
                known = run.context->registerAudioInfile(infile->getId(), infile->getAudioXml());
            if (!known && infile->getMovieDescription())
                throw moviedisc::handler::CMovieDiscError(run.engine->getLastError());
        }
        // The lambda gets list indices, so `encodeMovie` also runs for infiles that are not
        // encoded and returns at once for them.
        parallelFor(
            m_infiles->getInfileCount(), [this, &run](int32_t index) { encodeMovie(run, index); },
            m_workers);
    } catch (const moviedisc::handler::CMovieDiscError& error) {
        const std::string xml = textOf(error.getXML());
        throw CError(stringOf("String: " + textOf(error.getString()) +
                              "\nWhat: " + textOf(error.getWhat()) + "\nXml:\n" + xml),
                     stringOf(xml));
    } catch (const mge::IError& error) {
        // A graph that fails because the user stopped it is no failure of the disc.
        if (m_listener && run.listener->isAborted())
            return;
        throw CError(
            peru::String::fromUTF8((std::string("ErrorString: ") + error.getErrorString() + "\n" +
                                    error.getAdditionalErrorString() + "\n\nGraphXml:\n" +
                                    error.getGraphXml() + "\n\nKvrlog:\n" + error.getKvrLog())
                                       .c_str(),
                                   -1),
            peru::String("mge error"));
    } catch (const CError&) {
        throw;
    } catch (const peru::CError&) {
        throw;
    } catch (...) {
        throw CError(peru::String("unknown"), peru::String("unknown exception"));
    }
}

// Runs on several threads at once, one movie per call. What it shares is guarded by the concurrent
// listener, by `keepText` or by `run.mapLock`. Everything else, the framework context included, is
// local to the call.
void CVideoEncoder::encodeMovie(SRun& run, int32_t index) {
    peru::P<CInfile> infile = m_infiles->getInfile(index);
    if (!infile->isMovieOrBackground())
        return;
    const peru::String id = infile->getId();
    const int32_t position = m_positions.at(size_t(index));
    const int32_t count = getMovieCount();
    // Once the user has aborted, movies still waiting for their turn end here without a start
    // report.
    if (run.listener->isAborted())
        return;
    m_listener->onStreamStarted(id, kStreamPhase, position, count);

    // Declared before the factory, builder and encoder, so it is destroyed after them; they work
    // on this context and must not outlive it.
    CFrameworkContext framework;
    mge::SVideoEncoderInfo video = makeVideoEncoderInfo(*infile, getBitrate(position), position);
    mge::SAudioEncoderInfo audio = makeAudioEncoderInfo(*infile, position);
    const std::string name = moviedisc::infilexml::utf8Bytes(id);
    peru::P<peru::IURI> streamUri = fileUri(run.folder + "/" + name + ".m2ts");
    peru::P<peru::IURI> metadataUri = fileUri(run.folder + "/" + name + "-metadata.xml");
    {
        // This inner block ends the life of the graph objects before the stream is reported as
        // finished.
        peru::P<mge::IGraphBuilderFactory> factory =
            mge::moviedisc::createGraphBuilderFactory(framework.get(), nullptr);
        factory->setFocusWindow(nullptr);  // no desktop window here
        peru::P<mge::IGraphBuilder> builder = factory->createBlurayM2TSGraphBuilder(
            m_inWorkers, streamUri.get(), run.folderUri.get(), false);
        builder->setEncoderType(run.engine->getCurrentGraphicsAdapter() != 0 ? 1 : 0);
        builder->setMetadataFile(metadataUri.get());
        peru::P<mge::IEncoder> encoder = builder->buildEncoder({video}, {audio}, run.context.get());
        // The item made by `makeVideoEncoderInfo` also listens to the graph's work. The settings
        // hold it under a base type, so it is cast back, and a null result is raised as an error
        // rather than handed to `run`.
        auto* work =
            dynamic_cast<CVideoEncoderConcurrentGraphListenerItem*>(video.processListener.get());
        if (!work)
            throw peru::CCastError(video.processListener.get(), typeid(mge::IGraphWorkListener));
        const bool finished = encoder->run(work);
        // A run the user stopped ends quietly; any other unfinished run is a failure.
        if (run.listener->isAborted())
            return;
        if (!finished)
            throw CEncodeError(id);
        // The listener receives the stream first and the metadata second. It is called before the
        // lock is taken, so a slow listener does not keep other movies from storing their results.
        peru::P<peru::IArray> files = peru::CArray::create();
        files->add(streamUri.get());
        files->add(metadataUri.get());
        m_listener->onStreamFilesWritten(id, position, files.get());
        {
            // For the id "intro" the map gets "intro" with the URI of intro.m2ts and "intro-meta"
            // with that of intro-metadata.xml. Only finished runs arrive here.
            std::lock_guard<std::mutex> hold(run.mapLock);
            (*run.map)[id] = streamUri->toUTF8String();
            (*run.map)[id + "-meta"] = metadataUri->toUTF8String();
        }
    }
    // The abort is asked for once more, so a stream that had a start report gets no finish report
    // if the user stopped in the meantime.
    if (!run.listener->isAborted())
        m_listener->onStreamFinished(id, kStreamPhase, position, count);
}

// The order of the result defines the positions used throughout the encoder: the constructor
// matches the planned bitrates to movies by it.
std::vector<SDiscMovie> discMoviesOf(const CInfiles& infiles) {
    std::vector<SDiscMovie> movies;
    for (int32_t i = 0; i < infiles.getInfileCount(); ++i) {
        peru::P<CInfile> infile = infiles.getInfile(i);
        if (infile->isMovieOrBackground())
            movies.push_back({infile->getWidth(), infile->getHeight(), durationOf(*infile)});
    }
    return movies;
}

// Plans with the same movie list and calculator as the constructor of `CVideoEncoder`, so for the
// same free bytes the answer describes the plan the encoder will follow. Nothing is encoded or
// registered.
SDiscNeed discNeedOf(const CDisplaySettings& display, const CInfiles& infiles,
                     int64_t freeBytes) {
    const std::vector<SDiscMovie> movies = discMoviesOf(infiles);
    peru::P<CBitrateCalculator> calculator = makeDiscCalculator(
        freeBytes, display.getDisplayFormat() == CDisplaySettings::DISPLAY_PAL,
        display.getWidth(), display.getHeight(), movies);
    return {neededDiscBytes(*calculator, movies),
            calculator->fitsAt(CBitrateCalculator::kLowestQuality)};
}

// Passes no engine, so `encode` fetches the shared instance when it runs and not when the encoder
// is made.
peru::P<IVideoEncoder> createVideoEncoder(bool inWorkers, peru::P<CDisplaySettings> display,
                                          int32_t availableLow, int32_t availableHigh,
                                          peru::P<brm::discmenuxml::CInfiles> infiles,
                                          const peru::IURI* filterBase,
                                          const peru::IURI* animationBase,
                                          const peru::IURI* themeBase) {
    return peru::newObject<CVideoEncoder>(inWorkers, std::move(display), availableLow,
                                          availableHigh, std::move(infiles), filterBase,
                                          animationBase, themeBase);
}

}  // namespace brm::filesystem::bluray
