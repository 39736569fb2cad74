// mge/i_movie_engine_context.h: what a graph builder needs of the movie
// engine's context when it hands a production to the render worker.
#pragma once

#include "mge_export.h"
#include "peru/i_base.h"
#include "peru/string.h"

namespace mge {

/// The movie engine context of a production (held by the engine binding,
/// lent to `IGraphBuilder::buildEncoder` for the call). Any thread that
/// holds it.
class MGE_EXPORT IMovieEngineContext : public virtual peru::IBase {
public:
    /// The context in the serialised text form that the worker reads back
    /// into a context of its own ("serializedmoviedisccontext").
    virtual peru::String getSerializedText() = 0;
};

}  // namespace mge
