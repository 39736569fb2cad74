// mge/i_graph_builder.h: the maker of the production graphs of one output.
#pragma once

#include <cstdint>
#include <vector>

#include "mge/encoder_info.h"
#include "mge/i_encoder.h"
#include "mge/i_movie_engine_context.h"
#include "mge_export.h"
#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace mge {

/// Builds the graphs of one output file from a movie's settings and gives
/// back the encoder that runs them. Made by an `IGraphBuilderFactory`, in
/// this process or in a render worker; held in `peru::P<>`; used by one
/// thread at a time. Keep it until its encoders have run. Raises
/// `mge::moviedisc::CError` for graph failures and, out of process, the
/// worker protocol's errors (`mge::slv::CSlvError`).
class MGE_EXPORT IGraphBuilder : public virtual peru::IBase {
public:
    /// The file into which the muxer writes its stream metadata.
    virtual void setMetadataFile(const peru::IURI* uri) = 0;
    virtual void setLogFile(const peru::IURI* uri) = 0;
    /// Callers give one video record and zero or one audio record; `context`
    /// (may be null) is lent for the call.
    virtual peru::P<IEncoder> buildEncoder(std::vector<SVideoEncoderInfo> video,
                                           std::vector<SAudioEncoderInfo> audio,
                                           IMovieEngineContext* context) = 0;
    /// Deletes the files of a first pass; after every run. A file that cannot
    /// go leaves the others to go first, then raises its file error.
    virtual void deleteFirstPassFiles() = 0;
    /// Deletes the output; after a run that failed or was stopped. Errors as
    /// for the first-pass files.
    virtual void deleteOutputFiles() = 0;
    virtual void setEncoderType(int32_t type) = 0;
};

}  // namespace mge
