// moviedisc/preview/moviedisc_handler.h: the preview's way to the movie engine, forwarding to
// the process-wide engine binding.
#pragma once

#include "moviedisc_preview_export.h"

#include "moviedisc/handler/i_animation_extractor.h"
#include "moviedisc/handler/i_audio_extractor.h"
#include "moviedisc/handler/i_buffered_extractor_listener.h"
#include "moviedisc/handler/i_error.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// Held by the preview's application object (CApp::getHandler). No state of its own: each
/// operation calls the binding (moviedisc::handler::CMovieDiscHandler::getInstance), which
/// raises peru::CError when the engine library or an entry point is missing. Texts in the
/// parameter records are UTF-8. Any thread.
class MOVIEDISC_PREVIEW_EXPORT CMoviediscHandler : public peru::CObject {
public:
    /// A new engine message (kind 1 resets what the extractors prepared ahead); may be null.
    peru::P<handler::CEngineMessage> createMessage(int kind);
    /// A new engine context; raises handler::CMovieDiscError when the engine gives none.
    peru::P<handler::CEngineContext> createContext();
    /// The picture extractor of params (the preview passes 1, 0: rendered ahead, reporting to
    /// listener); null when the engine makes none (getLastError says why).
    peru::P<moviedisc::IAnimationExtractor>
    getAnimationExtractor(const handler::SAnimationNodeParams& params,
                          moviedisc::IBufferedExtractorListener* listener,
                          handler::CEngineContext* context, int flag1, int flag2);
    /// The sound extractor of params; null when the engine makes none, for instance when a
    /// sound file is missing (getLastError names it).
    peru::P<moviedisc::IAudioExtractor>
    getAudioExtractor(const handler::SAudioExtractorParams& params);
    /// The engine's last error on this thread, or null.
    peru::P<moviedisc::IError> getLastError();
};

}  // namespace moviedisc::wx::preview
