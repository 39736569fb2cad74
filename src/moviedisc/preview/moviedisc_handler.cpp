// moviedisc/preview/moviedisc_handler.cpp
#include "moviedisc/preview/moviedisc_handler.h"

namespace moviedisc::wx::preview {

namespace {

peru::P<handler::CMovieDiscHandler> binding() { return handler::CMovieDiscHandler::getInstance(); }

}  // namespace

peru::P<handler::CEngineMessage> CMoviediscHandler::createMessage(int kind) {
    return binding()->createMessage(kind);
}

peru::P<handler::CEngineContext> CMoviediscHandler::createContext() {
    return binding()->createContext(0);
}

peru::P<moviedisc::IAnimationExtractor>
CMoviediscHandler::getAnimationExtractor(const handler::SAnimationNodeParams& params,
                                         moviedisc::IBufferedExtractorListener* listener,
                                         handler::CEngineContext* context, int flag1, int flag2) {
    return binding()->getAnimationExtractor(context, params, flag1, flag2, listener);
}

peru::P<moviedisc::IAudioExtractor>
CMoviediscHandler::getAudioExtractor(const handler::SAudioExtractorParams& params) {
    return binding()->getAudioExtractor(params, nullptr, 0, 0);
}

peru::P<moviedisc::IError> CMoviediscHandler::getLastError() { return binding()->getLastError(); }

}  // namespace moviedisc::wx::preview
