// moviedisc/handler/engine_objects.h: reference-counted wrappers of the objects the engine
// library returns (error, context, message, node, picture and sound extractors). Each keeps the
// library loaded while it lives and drops its engine reference when it ends.
#pragma once

#include "moviedisc_handler_export.h"

#include <cstdint>

#include "mge/i_movie_engine_context.h"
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

/// A picture extractor; the engine's operations are reached through getHandle.
class MOVIEDISC_HANDLER_EXPORT CEngineExtractor : public peru::CObject {
public:
    CEngineExtractor(quorvane_extractor* extractor, peru::P<peru::IDynamicLibrary> library);
    ~CEngineExtractor() override;
    quorvane_extractor* getHandle() const { return m_extractor; }

private:
    quorvane_extractor* m_extractor;
    peru::P<peru::IDynamicLibrary> m_library;
};

/// A sound extractor; the engine's operations are reached through getHandle. The wrapper
/// owns one engine reference and drops it once, when it ends.
class MOVIEDISC_HANDLER_EXPORT CEngineAudioExtractor : public peru::CObject {
public:
    CEngineAudioExtractor(quorvane_audio_extractor* extractor,
                          peru::P<peru::IDynamicLibrary> library);
    ~CEngineAudioExtractor() override;
    quorvane_audio_extractor* getHandle() const { return m_extractor; }

private:
    quorvane_audio_extractor* m_extractor;
    peru::P<peru::IDynamicLibrary> m_library;
};

}  // namespace moviedisc::handler
