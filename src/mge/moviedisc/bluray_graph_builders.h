// mge/moviedisc/bluray_graph_builders.h: the builders of Blu-ray M2TS
// streams (MPEG-2 or H.264 video with LPCM sound) over the M2TS muxer.
#pragma once

#include "mge/moviedisc/ffmpeg_graph_builder.h"

namespace mge::moviedisc {

/// The FFmpeg-family build into "m2tsmux": video on muxer stream 0, sound on
/// stream 1, and the Blu-ray profile entries in the video table.
class MGE_MOVIEDISC_EXPORT CBlurayM2TSGraphBuilder : public CFfmpegGraphBuilder {
public:
    CBlurayM2TSGraphBuilder(kvr_context context, void* focusWindow, const peru::IURI* outputUri,
                            const peru::IURI* tempFolderUri, bool twoPass,
                            const char* formatName = "mux.m2ts.mpeg2.lpcm");
    ~CBlurayM2TSGraphBuilder() override;

    const char* getMuxerCommandInPort() const override;
    const char* getMuxerNodeName() const override;
    const char* getVideoStreamCommandInFormat() const override;
    const char* getVideoStreamInFormat() const override;
    const char* getAudioStreamCommandInFormat() const override;
    const char* getAudioStreamInFormat() const override;
    kvrhandle::CKvrRef<kvr_table> createVideoEncoderProperties(const SVideoEncoderInfo& video,
                                                               int pass) override;
    int getAudioStreamNumber() const override;
};

/// The same with H.264 video.
class MGE_MOVIEDISC_EXPORT CBlurayM2TSH264GraphBuilder : public CBlurayM2TSGraphBuilder {
public:
    CBlurayM2TSH264GraphBuilder(kvr_context context, void* focusWindow,
                                const peru::IURI* outputUri, const peru::IURI* tempFolderUri,
                                bool twoPass);
    ~CBlurayM2TSH264GraphBuilder() override;
};

}  // namespace mge::moviedisc
