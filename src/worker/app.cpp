// worker/app.cpp: the request handlers and the graph-work call-backs.
#include "worker/app.h"

#include "mge/i_movie_engine_context.h"
#include "mge/moviedisc/graph_builder_factory.h"
#include "mge/slv/ack_packet.h"
#include "mge/slv/boxed_process_listener.h"
#include "mge/slv/encoder_info_reader.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/slv_error.h"
#include "peru/global_obj_factory.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace worker {

namespace {

using mge::slv::CFunctionCallPacket;
using mge::slv::CSlvError;

/// The plug-in modules every worker context loads, in this order.
const char* const kPluginModules[] = {"tlm_ffmpeg05.dll", "tlm_avifile.dll", "tlm_directshow.dll",
                                      "tlm_customds.dll", "tlm_wmf.dll",     "tlm_m2tsmux.dll"};

// Carries out the editor's requests in the worker process. dispatch routes a call packet to its
// handler, which works on stored builders and encoders and answers over the pipe with a number or
// an acknowledgement. The order is: create a builder, set it up, build an encoder on it, run it;
// the handles sent back are positions in the stored lists. While an encoder runs, it calls back
// into onGraphWork and onGraphShouldAbortProcessing, which send packets of their own. These, the
// replies and the process listeners share m_pipe, m_replies and m_lock.
peru::P<peru::IURI> uriParameter(const CFunctionCallPacket& call, const char* name) {
    return peru::makeURI(call.getParameter(name));
}

CApp* g_app = nullptr;  // set while the registry's application object lives

peru::P<CApp> createApp() { return peru::newObject<CApp>(); }

}  // namespace

peru::P<CApp> getWorkerApp() {
    // The address of this variable, not its value, identifies the application object in the
    // registry.
    static char key;
    return peru::getGlobalObject<CApp>(&key, &createApp);
}

// Never creates the object: the result is null before the application is constructed and after it
// is destroyed.
CApp* findWorkerApp() { return g_app; }

CApp::CApp() : m_movieEngine(moviedisc::handler::CMovieDiscHandler::getInstance()) { g_app = this; }

CApp::~CApp() {
    releaseAll();
    // g_app is cleared after releaseAll, so findWorkerApp still finds the application during the
    // teardown. The test leaves g_app alone if a later instance has taken it over.
    if (g_app == this)
        g_app = nullptr;
}

// Has to be called before requests are dispatched: the replies go through this pipe, and
// onCreateEncoder hands it to the listeners it makes.
void CApp::setPipeClient(peru::P<peru::IPipeClient> pipe) { m_pipe = std::move(pipe); }

// Does not catch anything. A CSlvError raised by a handler here leaves before that handler has
// replied, so the caller has to deal with it.
void CApp::dispatch(CFunctionCallPacket* call) {
    switch (call->getFunctionId()) {
    case mge::slv::kFunctionCreateWmfBuilder:
        return onCreateWmfGraphBuilder(*call);
    case mge::slv::kFunctionCreateFfmpegBuilder:
        return onCreateFfmpegGraphBuilder(*call);
    case mge::slv::kFunctionCreateM2tsBuilder:
        return onCreateBlurayGraphBuilder(*call);
    case mge::slv::kFunctionSetMetadataFile:
        return onSetMetadataFile(*call);
    case mge::slv::kFunctionDeleteFirstPassFiles:
        return onDeleteFirstPassFiles(*call);
    case mge::slv::kFunctionDeleteOutputFiles:
        return onDeleteOutputFiles(*call);
    case mge::slv::kFunctionBuildEncoder:
        return onCreateEncoder(*call);
    case mge::slv::kFunctionSetLogFile:
        return onSetLogFile(*call);
    case mge::slv::kFunctionSetEncoderType:
        return onSetEncoderType(*call);
    case mge::slv::kFunctionRun:
        return onRunEncoder(*call);
    default:
        return;  // not a request: ignored
    }
}

// Contexts go last, because the factories and builders were made from them and the encoders from
// the builders.
void CApp::releaseAll() {
    m_encoders.clear();
    m_factories.clear();
    m_builders.clear();
    for (kvr_context context : m_contexts)
        kvr_destroy(context);
    m_contexts.clear();
}

// Answers a request with a number. The collect call takes in replies still owed for earlier
// call-backs before the answer is written, and one lock covers both steps so that no listener's
// packet gets between them.
void CApp::sendResult(int32_t value) {
    peru::P<CFunctionCallPacket> result =
        peru::newObject<CFunctionCallPacket>(mge::slv::kFunctionResult);
    result->setIntParameter("intresult", value);
    std::lock_guard<std::recursive_mutex> exchange(m_lock);
    m_replies.collect(m_pipe.get());
    mge::slv::writePacket(m_pipe.get(), result.get());
}

// The answer for requests that have no value to return; it follows the same collect-then-write
// order as sendResult.
void CApp::sendAck() {
    peru::P<mge::slv::CAckPacket> ack = peru::newObject<mge::slv::CAckPacket>();
    std::lock_guard<std::recursive_mutex> exchange(m_lock);
    m_replies.collect(m_pipe.get());
    mge::slv::writePacket(m_pipe.get(), ack.get());
}

// Gives each builder a context of its own with the plug-ins loaded. The returned reference stays
// valid because m_factories holds the factory until releaseAll.
mge::IGraphBuilderFactory& CApp::createGraphBuilderContext() {
    kvr_context context = nullptr;
    kvr_create(&context);
    for (const char* module : kPluginModules)
        kvr_loadPluginModule(context, module);
    peru::P<mge::IGraphBuilderFactory> factory =
        mge::moviedisc::createGraphBuilderFactory(context, nullptr);
    factory->setFocusWindow(nullptr);  // the desktop window: none here
    // These two lists grow before the builder is made, so a failed creation leaves them longer
    // than m_builders. A builder handle must therefore not be used as an index into them.
    m_contexts.push_back(context);
    m_factories.push_back(factory);
    return *factory;
}

// Checks the range only: with two builders, 0 and 1 pass, while -1 and 2 throw. The slot may still
// be null, because a completed run releases its builder; callers use builderAt or test the
// pointer.
int32_t CApp::checkBuilderHandle(const CFunctionCallPacket& call) const {
    int32_t handle = call.getIntParameter("graphbuilderhandle");
    if (handle < 0 || static_cast<size_t>(handle) >= m_builders.size())
        throw CSlvError("invalid graphbuilderhandle");
    return handle;
}

// Expects a handle that checkBuilderHandle has accepted, since it does not check the range again.
mge::IGraphBuilder& CApp::builderAt(int32_t handle) const {
    const peru::P<mge::IGraphBuilder>& builder = m_builders[static_cast<size_t>(handle)];
    if (!builder)
        throw CSlvError("graph builder already released");
    return *builder;
}

void CApp::addBuilder(peru::P<mge::IGraphBuilder> builder) {
    m_builders.push_back(std::move(builder));
    // The new builder's position is its handle, so the third one answers 2.
    sendResult(static_cast<int32_t>(m_builders.size()) - 1);
}

void CApp::onCreateWmfGraphBuilder(const CFunctionCallPacket& call) {
    mge::IGraphBuilderFactory& factory = createGraphBuilderContext();
    peru::P<peru::IURI> output = uriParameter(call, "outputfileuri");
    bool twoPass = call.getBoolParameter("twopassencoding");
    addBuilder(factory.createWmfGraphBuilder(false, output.get(), twoPass));
}

// The format text is kept in a local string because the factory receives a bare pointer into it.
void CApp::onCreateFfmpegGraphBuilder(const CFunctionCallPacket& call) {
    mge::IGraphBuilderFactory& factory = createGraphBuilderContext();
    peru::P<peru::IURI> output = uriParameter(call, "outputfileuri");
    peru::P<peru::IURI> temp = uriParameter(call, "temppathuri");
    // The system code page is UTF-8 here.
    const std::string format = peru::win32::toUTF8Bytes(call.getParameter("kvrformatname"));
    bool twoPass = call.getBoolParameter("twopassencoding");
    addBuilder(
        factory.createFfmpegGraphBuilder(false, output.get(), format.c_str(), temp.get(), twoPass));
}

void CApp::onCreateBlurayGraphBuilder(const CFunctionCallPacket& call) {
    mge::IGraphBuilderFactory& factory = createGraphBuilderContext();
    peru::P<peru::IURI> output = uriParameter(call, "outputfileuri");
    peru::P<peru::IURI> temp = uriParameter(call, "temppathuri");
    bool twoPass = call.getBoolParameter("twopassencoding");
    // One request covers both kinds of Blu-ray stream; the flag picks the factory method and the
    // rest is the same.
    if (call.getBoolParameter("h264video"))
        addBuilder(
            factory.createBlurayM2TSH264GraphBuilder(false, output.get(), temp.get(), twoPass));
    else
        addBuilder(factory.createBlurayM2TSGraphBuilder(false, output.get(), temp.get(), twoPass));
}

void CApp::onSetMetadataFile(const CFunctionCallPacket& call) {
    // A released builder is an error here, unlike in the delete requests, which pass over it.
    mge::IGraphBuilder& builder = builderAt(checkBuilderHandle(call));
    builder.setMetadataFile(uriParameter(call, "outputfileuri").get());
    sendAck();
}

void CApp::onDeleteFirstPassFiles(const CFunctionCallPacket& call) {
    if (const auto& builder = m_builders[static_cast<size_t>(checkBuilderHandle(call))])
        builder->deleteFirstPassFiles();
}

void CApp::onDeleteOutputFiles(const CFunctionCallPacket& call) {
    // After a run the slot is empty and there is nothing left to delete; the acknowledgement goes
    // out all the same.
    if (const auto& builder = m_builders[static_cast<size_t>(checkBuilderHandle(call))])
        builder->deleteOutputFiles();
    sendAck();
}

// Encoder handles count from 0 within each builder, and m_encoderIndices maps them to positions in
// m_encoders. If builder 0 owns positions 0 and 2 and builder 1 owns position 1, then handle 1 of
// builder 0 means m_encoders[2].
void CApp::onCreateEncoder(const CFunctionCallPacket& call) {
    const int32_t builderHandle = checkBuilderHandle(call);
    mge::IGraphBuilder& builder = builderAt(builderHandle);
    auto video = mge::slv::readVideoEncoderInfos(call.getParameter("serializedvideoinfo"));
    auto audio = mge::slv::readAudioEncoderInfos(call.getParameter("serializedaudioinfo"));
    peru::String contextText = call.getParameter("serializedmoviedisccontext");
    std::vector<int32_t>& indices = m_encoderIndices[builderHandle];
    // The handle is fixed before the encoder exists because the listeners need it. It must match
    // the slot filled further down, so nothing may be added to indices in between.
    const int32_t encoderHandle = static_cast<int32_t>(indices.size());
    auto listenerFor = [&](int32_t listenerId) {
        // The listener shares the application's lock and reply list, so its packets take turns
        // with the replies and call-backs sent here.
        peru::P<moviedisc::kvrstatus::IProcessListener> listener =
            peru::newObject<mge::slv::CBoxedProcessListener>(
                listenerId, builderHandle, encoderHandle, m_pipe, &m_lock, &m_replies);
        m_listeners.push_back(listener);
        return listener;
    };
    // Listeners have to be in the records before buildEncoder receives them.
    for (mge::SVideoEncoderInfo& record : video.records)
        record.processListener = listenerFor(record.listenerId);
    for (mge::SAudioEncoderInfo& record : audio.records)
        record.processListener = listenerFor(record.listenerId);
    peru::P<moviedisc::handler::CEngineContext> engine = m_movieEngine->createContext(0);
    // The serialized context is optional; without it the encoder gets the newly created one.
    if (!contextText->isNull() && !contextText->isEmpty())
        engine->readSerialized(contextText);
    engine->setContextOption(0);
    peru::P<mge::IEncoder> encoder =
        builder.buildEncoder(video.records, audio.records, engine.get());
    // The size is taken before the encoder is added, which makes it the position the encoder is
    // about to get. Swapping these two lines would store one too many.
    indices.push_back(static_cast<int32_t>(m_encoders.size()));
    m_encoders.push_back(encoder);
    sendResult(encoderHandle);
}

void CApp::onSetLogFile(const CFunctionCallPacket& call) {
    mge::IGraphBuilder& builder = builderAt(checkBuilderHandle(call));
    builder.setLogFile(uriParameter(call, "logfileuri").get());
    sendAck();
}

void CApp::onSetEncoderType(const CFunctionCallPacket& call) {
    // For a released builder the type is not even read, but the request is still acknowledged.
    if (const auto& builder = m_builders[static_cast<size_t>(checkBuilderHandle(call))])
        builder->setEncoderType(call.getIntParameter("encodertype"));
    sendAck();
}

// Runs the encoder to its end and only then replies, 1 for a finished run and 0 for a stopped one.
// Either way the encoder and its builder are released, so a pair can run only once.
void CApp::onRunEncoder(const CFunctionCallPacket& call) {
    const int32_t builderHandle = checkBuilderHandle(call);
    const int32_t encoderHandle = call.getIntParameter("encoderhandle");
    const std::vector<int32_t>& indices = m_encoderIndices[builderHandle];
    if (encoderHandle < 0 || static_cast<size_t>(encoderHandle) >= indices.size())
        throw CSlvError("invalid encoderhandle");
    // A reference to the stored slot, so that setting it to null below empties the list entry; the
    // copy on the next line serves the run itself.
    peru::P<mge::IEncoder>& entry = m_encoders[static_cast<size_t>(indices[size_t(encoderHandle)])];
    peru::P<mge::IEncoder> encoder = entry;
    if (!encoder)
        throw CSlvError("encoder already released");
    mge::IGraphBuilder& builder = builderAt(builderHandle);
    bool finished = false;
    try {
        // Passing this object makes the encoder report to onGraphWork and
        // onGraphShouldAbortProcessing during the run.
        finished = encoder->run(this);
    } catch (...) {
        // The builder goes with the worker: its partial output goes first. A file that
        // cannot go must not hide the run's error; the editor tries again once the worker
        // has ended, and reports that failure.
        auto quietly = [](auto remove) {
            try {
                remove();
            } catch (const std::exception&) {
                // Left to the editor, as said above.
            }
        };
        // Two separate calls, so that a failure to delete the first-pass files does not keep the
        // output from being deleted.
        quietly([&] { builder.deleteFirstPassFiles(); });
        quietly([&] { builder.deleteOutputFiles(); });
        throw;
    }
    // Both references held here are dropped before the files of the run are deleted.
    entry = nullptr;
    encoder = nullptr;
    builder.deleteFirstPassFiles();
    // The builder is released now, so the editor's later request to delete
    // the output of a stopped run would find nothing: delete it here.
    if (!finished)
        builder.deleteOutputFiles();
    // The slot is emptied rather than erased, which keeps later handles valid: with three
    // builders, releasing 1 leaves 2 where it was. Other encoders of this builder can no longer be
    // run, as builderAt then throws.
    m_builders[static_cast<size_t>(builderHandle)] = nullptr;
    sendResult(finished ? 1 : 0);
}

void CApp::onGraphWork(mge::IEncoder*) {
    // Passes on one call in 30, so 90 calls send three packets. The count carries over from one
    // run to the next.
    if (++m_graphWorkCount < 30)
        return;
    m_graphWorkCount = 0;
    peru::P<CFunctionCallPacket> call =
        peru::newObject<CFunctionCallPacket>(mge::slv::kFunctionGraphWork);
    std::lock_guard<std::recursive_mutex> exchange(m_lock);
    mge::slv::writePacket(m_pipe.get(), call.get());
    // Does not wait for the acknowledgement but notes it as owed, and a later collect takes it in.
    // The note is made under the same lock as the write, so the list keeps the order of the
    // packets.
    m_replies.oweAck(m_pipe.get(), "graphwork expected ack packet");
}

// Asks the editor on every 30th call; the calls between only take in replies that have arrived.
// The result is the latest known answer, so a request to stop may take effect some calls later.
bool CApp::onGraphShouldAbortProcessing() {
    std::lock_guard<std::recursive_mutex> exchange(m_lock);
    if (++m_abortQueryCount < 30) {
        m_replies.collectArrived(m_pipe.get());
    } else {
        m_abortQueryCount = 0;
        peru::P<CFunctionCallPacket> question =
            peru::newObject<CFunctionCallPacket>(mge::slv::kFunctionShouldAbortProcessing);
        // The reply is stored in m_abortAnswer, a member, so the address stays valid after this
        // call returns.
        m_replies.ask(m_pipe.get(), question.get(),
                      "onGraphShouldAbortProcessing expected CFunctionCallPacket packet",
                      &m_abortAnswer, false);
    }
    return m_abortAnswer;
}

}  // namespace worker
