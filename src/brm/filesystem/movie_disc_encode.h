// brm/filesystem/movie_disc_encode.h: one DVD encoding by the movie engine, and the
// status call-back that turns the engine's statuses into disc creator listener calls.
#pragma once

#include "brm_filesystem_export.h"

#include <cstdint>

#include "peru/string.h"
#include "quorvane.h"

namespace moviedisc::handler {
class CEngineContext;
class CMovieDiscHandler;
}  // namespace moviedisc::handler

namespace brm::filesystem {

class IDiscCreatorListener;

/// Runs MovieDisc_encode through `engine` with the authoring text, the base URI, the
/// temporary, filter, animations and themes folder paths (all passed as UTF-8 bytes, the
/// code page), the two halves of the free bytes, `onMovieDiscEncodeProgress` with `listener`
/// (may be null) and `context`. A failure raises `CError` of type "Moviediscerror" with the
/// engine's texts; a missing entry point raises the binding's error.
BRM_FILESYSTEM_EXPORT void
runMovieDiscEncode(moviedisc::handler::CMovieDiscHandler& engine, const peru::String& authoring,
                   const peru::String& baseUri, const peru::String& tempPath,
                   const peru::String& filterPath, const peru::String& animationsPath,
                   const peru::String& themesPath, int32_t availableLow, int32_t availableHigh,
                   IDiscCreatorListener* listener, moviedisc::handler::CEngineContext* context);

/// The engine's status call-back; `user` is the listener (an `IDiscCreatorListener*`, may
/// be null). Answers 1 to go on, 0 once the listener reports an abort. Called on the thread
/// the engine works on; nothing escapes it (a listener that throws stops the encoding).
BRM_FILESYSTEM_EXPORT int onMovieDiscEncodeProgress(void* user, const quorvane_status* status);

}  // namespace brm::filesystem
