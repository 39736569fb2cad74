// mge/moviedisc/ffmpeg_graph_builder.h: the builder of FFmpeg containers:
// optional loudness analysis, optional first pass and the main graph around
// a muxer. The Blu-ray builders (bluray_graph_builders.h) change only the
// muxer's names, the audio stream number and the video encoder table.
#pragma once

#include <string>

#include "mge/moviedisc/graph_builder.h"

namespace mge::moviedisc {

class CFfmpegEncoder;

/// Made by the graph builder factory (`peru::newObject`); see CGraphBuilder
/// for ownership, threads and errors.
class MGE_MOVIEDISC_EXPORT CFfmpegGraphBuilder : public CGraphBuilder {
public:
    /// `formatName` is copied ("mux.mpeg2"); `tempFolderUri` ends with "/".
    CFfmpegGraphBuilder(kvr_context context, void* focusWindow, const peru::IURI* outputUri,
                        const char* formatName, const peru::IURI* tempFolderUri, bool twoPass);
    ~CFfmpegGraphBuilder() override;

    peru::P<IEncoder> buildEncoder(std::vector<SVideoEncoderInfo> video,
                                   std::vector<SAudioEncoderInfo> audio,
                                   IMovieEngineContext* engineContext) override;

    virtual const char* getMuxerCommandInPort() const;
    virtual const char* getMuxerNodeName() const;
    /// Port name formats, filled with the muxer's stream number.
    virtual const char* getVideoStreamCommandInFormat() const;
    virtual const char* getVideoStreamInFormat() const;
    virtual const char* getAudioStreamCommandInFormat() const;
    virtual const char* getAudioStreamInFormat() const;
    /// The table describing the encoded video of `pass` (0 single pass, 1 or
    /// 2); the caller's reference. Lists the two-pass log among the
    /// first-pass files each time it names it.
    virtual kvrhandle::CKvrRef<kvr_table> createVideoEncoderProperties(const SVideoEncoderInfo& video,
                                                                       int pass);
    /// The muxer stream that takes the sound.
    virtual int getAudioStreamNumber() const;

private:
    kvrhandle::CKvrRef<kvr_graph> buildAnalysisGraph(const SAudioEncoderInfo& audio,
                                                     IMovieEngineContext* engineContext);
    /// Into `graph`, or a new graph when null (the first pass); the graph used.
    kvrhandle::CKvrRef<kvr_graph> buildVideoChain(const SVideoEncoderInfo& video, int pass,
                                                  kvr_graph graph, kvr_id muxer,
                                                  IMovieEngineContext* engineContext);
    void buildAudioChain(const SAudioEncoderInfo& audio, kvr_graph graph, kvr_id muxer,
                         IMovieEngineContext* engineContext);
    void addMuxerCommand(kvr_graph graph, kvr_id muxer, size_t streamCount);
    kvr_id addVideoWriteCommand(kvr_graph graph, const SVideoEncoderInfo& video, int pass);
    kvr_id addAudioWriteCommand(kvr_graph graph, const SAudioEncoderInfo& audio);
    kvr_id addFirstPassWriter(kvr_graph graph, const SVideoEncoderInfo& video, int pass);
    /// The muxer's data port of the stream, after connecting `command` to its
    /// command port.
    kvr_id addMuxerStreamInput(kvr_graph graph, kvr_id muxer, const char* commandInFormat,
                               const char* dataFormat, int stream, kvr_id command);
    /// The temporary folder with the output's file name and `suffix`.
    peru::P<peru::IURI> tempFileUri(const char* suffix) const;

    peru::P<peru::IURI> m_outputUri;
    peru::P<peru::IURI> m_tempFolderUri;
    std::string m_formatName;
    bool m_twoPass;
};

}  // namespace mge::moviedisc
