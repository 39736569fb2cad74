// moviedisc/handler/engine_objects.h: reference-counted wrappers of the objects the engine
// library returns (error, context, message, node, picture and sound extractors). Each keeps the
// library loaded while it lives and drops its engine reference when it ends.
#pragma once

#include "moviedisc_handler_export.h"

#include <cstdint>
#include <memory>

#include "mge/i_movie_engine_context.h"
#include "moviedisc/handler/i_animation_extractor.h"
#include "moviedisc/handler/i_audio_extractor.h"
#include "moviedisc/handler/i_buffered_extractor_listener.h"
#include "moviedisc/handler/i_error.h"
#include "peru/i_dynamic_library.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "quorvane.h"

namespace moviedisc::handler {

/// Wraps a quorvane_error (adopting the reference it is given).
class MOVIEDISC_HANDLER_EXPORT CEngineError : public peru::CObject,
                                              public virtual moviedisc::IError {
public:
    CEngineError(quorvane_error* error, peru::P<peru::IDynamicLibrary> library);
    ~CEngineError() override;
    int getCode() override;
    peru::String getString() override;
    peru::String getWhat() override;
    int getAdditionalCode() override;
    peru::String getXML() override;

private:
    quorvane_error* m_error;
    peru::P<peru::IDynamicLibrary> m_library;
};

/// The engine context: sub-descriptions for "infile-id" and its serial form, which graph
/// builders send to the render worker.
class MOVIEDISC_HANDLER_EXPORT CEngineContext : public peru::CObject,
                                                public virtual mge::IMovieEngineContext {
public:
    CEngineContext(quorvane_context* context, peru::P<peru::IDynamicLibrary> library);
    ~CEngineContext() override;
    /// Makes a video description known under id ("add nested movie").
    bool registerInfile(const peru::String& id, const peru::String& videoText);
    bool registerAudioInfile(const peru::String& id, const peru::String& audioText);
    void setMovieFileFlag(bool flag);
    peru::String serialize();
    /// The engine's serial form (what serialize gives), for readSerialized in another process.
    peru::String getSerializedText() override;
    bool readSerialized(const peru::String& text);
    void setContextOption(int option);
    /// The engine's handle, for records that pass the context on.
    quorvane_context* getHandle() const { return m_context; }

private:
    quorvane_context* m_context;
    peru::P<peru::IDynamicLibrary> m_library;
};

class MOVIEDISC_HANDLER_EXPORT CEngineMessage : public peru::CObject {
public:
    CEngineMessage(quorvane_message* message, peru::P<peru::IDynamicLibrary> library);
    ~CEngineMessage() override;
    quorvane_message* getHandle() const { return m_message; }

private:
    quorvane_message* m_message;
    peru::P<peru::IDynamicLibrary> m_library;
};

/// A picture or sound node made in a graph.
class MOVIEDISC_HANDLER_EXPORT CEngineNode : public peru::CObject {
public:
    CEngineNode(quorvane_node* node, peru::P<peru::IDynamicLibrary> library);
    ~CEngineNode() override;
    /// The node's output port id in its graph; 0 when the engine refused the node.
    uint64_t getOutputPort();

private:
    quorvane_node* m_node;
    peru::P<peru::IDynamicLibrary> m_library;
};

/// Hands an engine extractor's buffer reports on to a listener, which it keeps alive. Lives as
/// long as the extractor it was made for (the extractor wrapper owns it).
class MOVIEDISC_HANDLER_EXPORT CExtractorListenerBridge {
public:
    explicit CExtractorListenerBridge(peru::P<moviedisc::IBufferedExtractorListener> listener);
    CExtractorListenerBridge(const CExtractorListenerBridge&) = delete;
    CExtractorListenerBridge& operator=(const CExtractorListenerBridge&) = delete;
    quorvane_extractor_listener* getHandle() { return &m_handle.base; }

private:
    struct SHandle {
        quorvane_extractor_listener base;
        moviedisc::IBufferedExtractorListener* target;
    } m_handle;
    static const quorvane_extractor_listener_vtbl kVtbl;
    peru::P<moviedisc::IBufferedExtractorListener> m_listener;
};

/// A picture extractor; its operations are the engine's (getHandle reaches the engine's table
/// directly). The engine object is released, and a buffered one's thread ended, before the
/// listener bridge goes.
class MOVIEDISC_HANDLER_EXPORT CEngineExtractor : public peru::CObject,
                                                  public virtual moviedisc::IAnimationExtractor {
public:
    CEngineExtractor(quorvane_extractor* extractor, peru::P<peru::IDynamicLibrary> library,
                     std::unique_ptr<CExtractorListenerBridge> bridge = nullptr);
    ~CEngineExtractor() override;
    quorvane_extractor* getHandle() const { return m_extractor; }

    void start() override;
    void close() override;
    void rewind() override;
    void seek(double seconds, bool exact) override;
    bool nextPicture() override;
    double getCurrentTime() override;
    double getPictureDuration() override;
    double getDuration() override;
    void handleMessage(CEngineMessage* message) override;
    int getWidth() override;
    int getHeight() override;
    int getReserved1() override { return 0; }
    int getReserved2() override { return 0; }
    int getFrameRateNumerator() override;
    int getFrameRateDenominator() override;
    bool lockPicture(void** pixels, int* pitch) override;
    void unlockPicture() override;
    double getStartTime() override;
    int getReserved3() override { return 0; }
    int getReserved4() override { return 0; }
    int getReserved5() override { return 0; }
    void setFrameDropRatio(double ratio) override;
    int getInteger(int index) override;

private:
    std::unique_ptr<CExtractorListenerBridge> m_bridge;
    quorvane_extractor* m_extractor;
    peru::P<peru::IDynamicLibrary> m_library;
};

/// A chunk of sound the engine mixed; owns the engine's chunk.
class MOVIEDISC_HANDLER_EXPORT CEngineAudioChunk : public peru::CObject,
                                                   public virtual moviedisc::IAudioChunk {
public:
    CEngineAudioChunk(quorvane_audio_chunk* chunk, peru::P<peru::IDynamicLibrary> library);
    ~CEngineAudioChunk() override;
    int getChannelCount() override;
    int getBitsPerSample() override;
    const void* getData() override;
    int getSampleCount() override;
    int getByteLength() override;

private:
    quorvane_audio_chunk* m_chunk;
    peru::P<peru::IDynamicLibrary> m_library;
};

/// A sound extractor; its operations are the engine's (getHandle reaches the engine's table
/// directly). The wrapper owns one engine reference and drops it once, when it ends.
class MOVIEDISC_HANDLER_EXPORT CEngineAudioExtractor : public peru::CObject,
                                                       public virtual moviedisc::IAudioExtractor {
public:
    CEngineAudioExtractor(quorvane_audio_extractor* extractor,
                          peru::P<peru::IDynamicLibrary> library);
    ~CEngineAudioExtractor() override;
    quorvane_audio_extractor* getHandle() const { return m_extractor; }

    void start() override;
    void stop() override;
    bool hasMore() override;
    void rewind() override;
    bool seek(double seconds) override;
    double getCurrentTime() override;
    int getSampleRate() override;
    double getDuration() override;
    peru::P<moviedisc::IAudioChunk> nextChunk() override;
    void sendMessage(CEngineMessage* message) override;

private:
    quorvane_audio_extractor* m_extractor;
    peru::P<peru::IDynamicLibrary> m_library;
};

}  // namespace moviedisc::handler
