// moviedisc/handler/movie_disc_handler.h: the system's one binding of the movie engine
// library (libquorvane.so in the program folder). The DVD encoding run that turns the
// engine's statuses into listener calls lives with the disc creators (brm::filesystem).
#pragma once

#include "moviedisc_handler_export.h"

#include <cstdint>

#include "moviedisc/handler/engine_objects.h"
#include "moviedisc/handler/i_error.h"
#include "peru/i_dynamic_library.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "quorvane.h"

namespace moviedisc::handler {

/// Records handed to the node entry points: natural C structs in the engine's field
/// order; texts are code-page strings owned by the caller.
using SNodeContext = quorvane_node_context;
using SAnimationNodeParams = quorvane_animation_node_params;
using SAudioNodeParams = quorvane_audio_node_params;
/// Sound extraction settings: sample rate, bit rate, audio text, base URI, three folders.
using SAudioExtractorParams = quorvane_audio_extractor_params;

/// Loads the engine once per process (getInstance, kept in the global-object registry,
/// which frees the library at exit) and looks each entry point up by name on every call.
/// Takes no lock: the engine's entry points are called on the caller's thread, and the
/// engine is safe for that. Raises peru::CError when the library or an entry point is
/// missing and CMovieDiscError when the engine refuses a context.
class MOVIEDISC_HANDLER_EXPORT CMovieDiscHandler : public peru::CObject {
public:
    static peru::P<CMovieDiscHandler> getInstance();

    /// Loads "quorvane.dll" (libquorvane.so beside the program); tests name another library.
    explicit CMovieDiscHandler(const peru::String& libraryName = peru::String("quorvane.dll"));
    /// Over a library already loaded (tests count its look-ups).
    explicit CMovieDiscHandler(peru::P<peru::IDynamicLibrary> library);
    ~CMovieDiscHandler() override;

    void setFocusWindow(void* window);
    void* getFocusWindow() const { return m_focusWindow; }
    int getCurrentGraphicsAdapter();
    int setGraphicsAdapter(int adapter);
    /// The engine's current error, or null.
    peru::P<moviedisc::IError> getLastError();
    peru::P<CEngineMessage> createMessage(int kind);
    /// mode: 0 from the disc creators and the preview, 2 from the menu animations.
    peru::P<CEngineContext> createContext(int mode);
    /// Null when the engine refuses (its last error tells why). flag1 1 renders ahead on an
    /// engine thread, which reports the buffer state to listener (may be null; the extractor
    /// keeps it alive).
    peru::P<CEngineExtractor>
    getAnimationExtractor(CEngineContext* context, const SAnimationNodeParams& params, int flag1,
                          int flag2, moviedisc::IBufferedExtractorListener* listener = nullptr);
    /// Null when the engine refuses (its last error tells why); the preview passes a null
    /// context, 0 and 0.
    peru::P<CEngineAudioExtractor> getAudioExtractor(const SAudioExtractorParams& params,
                                                     CEngineContext* context, int flag1, int flag2);
    /// Temporary bytes a DVD of `seconds` in total needs (mini DVD or not); availableLow and
    /// availableHigh are the free bytes of the disc, passed on.
    int64_t getTempSpaceBytesNeeded(bool miniDvd, double seconds, int32_t availableLow,
                                    int32_t availableHigh);
    /// One DVD encoding (MovieDisc_encode): the engine's answer, 0 for failure. Texts are
    /// code-page (UTF-8) bytes; the engine calls callback(user, ...) while it works.
    int encode(const char* authoring, const char* baseUri, const char* tempPath,
               const char* filterPath, const char* animationsPath, const char* themesPath,
               int32_t availableLow, int32_t availableHigh, quorvane_status_callback callback,
               void* user, CEngineContext* context);
    /// Node objects; their getOutputPort is 0 when the description was refused.
    peru::P<CEngineNode> getAnimationNode(const SNodeContext& context,
                                          const SAnimationNodeParams& params);
    peru::P<CEngineNode> getAudioNode(const SNodeContext& context, const SAudioNodeParams& params);

private:
    /// The entry point's address, looked up now; raises when the library lacks it.
    void* getFunction(const char* name);
    template <class F> F function(const char* name) {
        return reinterpret_cast<F>(getFunction(name));
    }

    peru::P<peru::IDynamicLibrary> m_library;
    void* m_focusWindow = nullptr;
};

}  // namespace moviedisc::handler
