// moviedisc/handler/movie_disc_handler.cpp: loading the engine and calling its entry points.
#include "moviedisc/handler/movie_disc_handler.h"

#include "moviedisc/handler/movie_disc_error.h"
#include "peru/dynamic_library_loader.h"
#include "peru/exception.h"
#include "peru/global_obj_factory.h"

namespace moviedisc::handler {

namespace {

peru::P<CMovieDiscHandler> createHandler() { return peru::newObject<CMovieDiscHandler>(); }

/// "%s" of a message filled with a name (texts here are plain ASCII formats).
peru::String fill(const char* format, const peru::String& name) {
    peru::String text(format);
    return text.replace(peru::String("%s"), name);
}

}  // namespace

peru::P<CMovieDiscHandler> CMovieDiscHandler::getInstance() {
    static char key;
    return peru::getGlobalObject<CMovieDiscHandler>(&key, &createHandler);
}

CMovieDiscHandler::CMovieDiscHandler(const peru::String& libraryName)
    : m_library(peru::getDynamicLibraryLoader()->loadLibrary(libraryName)) {
    if (!m_library || !m_library->isLoaded())
        throw peru::CError(fill("Could not load %s", libraryName), peru::String(peru::SNull()));
}

CMovieDiscHandler::CMovieDiscHandler(peru::P<peru::IDynamicLibrary> library)
    : m_library(std::move(library)) {
    if (!m_library || !m_library->isLoaded())
        throw peru::CError(fill("Could not load %s", peru::String("quorvane.dll")),
                           peru::String(peru::SNull()));
}

CMovieDiscHandler::~CMovieDiscHandler() = default;

void* CMovieDiscHandler::getFunction(const char* name) {
    void* address = m_library->getSymbol(peru::String(name));
    if (!address)
        throw peru::CError(
            fill("Could not find function in dll: Functionname: %s", peru::String(name)),
            peru::String(peru::SNull()));
    return address;
}

void CMovieDiscHandler::setFocusWindow(void* window) {
    function<int (*)(void*)>("MovieDisc_setFocusWindow")(window);
    m_focusWindow = window;
}

int CMovieDiscHandler::getCurrentGraphicsAdapter() {
    return function<int (*)()>("MovieDisc_getCurrentGraphicsAdapter")();
}

int CMovieDiscHandler::setGraphicsAdapter(int adapter) {
    return function<int (*)(int)>("MovieDisc_setGraphicsAdapter")(adapter);
}

peru::P<moviedisc::IError> CMovieDiscHandler::getLastError() {
    quorvane_error* error = function<quorvane_error* (*)()>("MovieDisc_getLastError")();
    if (!error)
        return peru::P<moviedisc::IError>();
    return peru::newObject<CEngineError>(error, m_library);
}

peru::P<CEngineMessage> CMovieDiscHandler::createMessage(int kind) {
    quorvane_message* message =
        function<quorvane_message* (*)(int)>("MovieDisc_createMessage")(kind);
    return message ? peru::newObject<CEngineMessage>(message, m_library)
                   : peru::P<CEngineMessage>();
}

peru::P<CEngineContext> CMovieDiscHandler::createContext(int mode) {
    auto create = function<quorvane_context* (*)(void*, int)>("MovieDisc_createContext");
    quorvane_context* context = create(nullptr, mode);
    if (!context)
        throw CMovieDiscError(getLastError());
    return peru::newObject<CEngineContext>(context, m_library);
}

peru::P<CEngineExtractor>
CMovieDiscHandler::getAnimationExtractor(CEngineContext* context,
                                         const SAnimationNodeParams& params, int flag1, int flag2,
                                         moviedisc::IBufferedExtractorListener* listener) {
    auto get =
        function<quorvane_extractor* (*)(void*, quorvane_context*, const SAnimationNodeParams*, int,
                                         int, quorvane_extractor_listener*)>(
            "MovieDisc_getAnimationExtractor");
    std::unique_ptr<CExtractorListenerBridge> bridge;
    if (listener)
        bridge = std::make_unique<CExtractorListenerBridge>(
            peru::P<moviedisc::IBufferedExtractorListener>(listener));
    quorvane_extractor* extractor = get(nullptr, context ? context->getHandle() : nullptr, &params,
                                        flag1, flag2, bridge ? bridge->getHandle() : nullptr);
    return extractor ? peru::newObject<CEngineExtractor>(extractor, m_library, std::move(bridge))
                     : peru::P<CEngineExtractor>();
}

peru::P<CEngineAudioExtractor>
CMovieDiscHandler::getAudioExtractor(const SAudioExtractorParams& params, CEngineContext* context,
                                     int flag1, int flag2) {
    auto get = function<quorvane_audio_extractor* (*)(void*, quorvane_context*,
                                                      const SAudioExtractorParams*, int, int)>(
        "MovieDisc_getAudioExtractor");
    quorvane_audio_extractor* extractor =
        get(nullptr, context ? context->getHandle() : nullptr, &params, flag1, flag2);
    return extractor ? peru::newObject<CEngineAudioExtractor>(extractor, m_library)
                     : peru::P<CEngineAudioExtractor>();
}

int64_t CMovieDiscHandler::getTempSpaceBytesNeeded(bool miniDvd, double seconds,
                                                   int32_t availableLow, int32_t availableHigh) {
    auto get = function<int64_t (*)(int, double*, int, int32_t, int32_t)>(
        "MovieDisc_getTempSpaceBytesNeeded");
    return get(miniDvd ? 1 : 0, &seconds, 1, availableLow, availableHigh);
}

int CMovieDiscHandler::encode(const char* authoring, const char* baseUri, const char* tempPath,
                              const char* filterPath, const char* animationsPath,
                              const char* themesPath, int32_t availableLow, int32_t availableHigh,
                              quorvane_status_callback callback, void* user,
                              CEngineContext* context) {
    auto run = function<int (*)(const char*, const char*, const char*, const char*, const char*,
                                const char*, int32_t, int32_t, quorvane_status_callback, void*,
                                quorvane_context*)>("MovieDisc_encode");
    return run(authoring, baseUri, tempPath, filterPath, animationsPath, themesPath, availableLow,
               availableHigh, callback, user, context ? context->getHandle() : nullptr);
}

peru::P<CEngineNode> CMovieDiscHandler::getAnimationNode(const SNodeContext& context,
                                                         const SAnimationNodeParams& params) {
    auto get = function<quorvane_node* (*)(const SNodeContext*, const SAnimationNodeParams*)>(
        "MovieDisc_getAnimationKVRNode");
    quorvane_node* node = get(&context, &params);
    if (!node)
        throw CMovieDiscError(getLastError());
    return peru::newObject<CEngineNode>(node, m_library);
}

peru::P<CEngineNode> CMovieDiscHandler::getAudioNode(const SNodeContext& context,
                                                     const SAudioNodeParams& params) {
    auto get = function<quorvane_node* (*)(const SNodeContext*, const SAudioNodeParams*)>(
        "MovieDisc_getAudioKVRNode");
    quorvane_node* node = get(&context, &params);
    if (!node)
        throw CMovieDiscError(getLastError());
    return peru::newObject<CEngineNode>(node, m_library);
}

}  // namespace moviedisc::handler
