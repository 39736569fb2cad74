// mge/moviedisc/bluray_graph_builders.cpp: the M2TS muxer's names and the
// Blu-ray video entries.
#include "mge/moviedisc/bluray_graph_builders.h"

namespace mge::moviedisc {

// Points the FFmpeg-family build at another muxer by overriding names and numbers, while the base
// class still assembles the graphs and calls these functions back during buildEncoder. Each stream
// format holds one %d, which the base fills with the stream number. The H.264 class differs only
// in the format name it passes up, from which the base picks the codec.
CBlurayM2TSGraphBuilder::CBlurayM2TSGraphBuilder(kvr_context context, void* focusWindow,
                                                 const peru::IURI* outputUri,
                                                 const peru::IURI* tempFolderUri, bool twoPass,
                                                 const char* formatName)
    : CFfmpegGraphBuilder(context, focusWindow, outputUri, formatName, tempFolderUri, twoPass) {}

CBlurayM2TSGraphBuilder::~CBlurayM2TSGraphBuilder() = default;

const char* CBlurayM2TSGraphBuilder::getMuxerCommandInPort() const { return "m2tsmux.commandin"; }
const char* CBlurayM2TSGraphBuilder::getMuxerNodeName() const { return "m2tsmux"; }
const char* CBlurayM2TSGraphBuilder::getVideoStreamCommandInFormat() const {
    return "m2tsmux.muxer.stream.%d.commandin";
}
const char* CBlurayM2TSGraphBuilder::getVideoStreamInFormat() const {
    return "m2tsmux.muxer.stream.%d.data";
}
const char* CBlurayM2TSGraphBuilder::getAudioStreamCommandInFormat() const {
    return "m2tsmux.muxer.stream.%d.commandin";
}
const char* CBlurayM2TSGraphBuilder::getAudioStreamInFormat() const {
    return "m2tsmux.muxer.stream.%d.data";
}
// Video and sound share one numbering on this muxer, so sound must not take 0, the video's number:
// its data port becomes m2tsmux.muxer.stream.1.data.
int CBlurayM2TSGraphBuilder::getAudioStreamNumber() const { return 1; }

kvrhandle::CKvrRef<kvr_table>
CBlurayM2TSGraphBuilder::createVideoEncoderProperties(const SVideoEncoderInfo& video, int pass) {
    // The base fills the common entries for this pass first, and the profile and level are added
    // on top before the table goes into the write command.
    kvrhandle::CKvrRef<kvr_table> table = CFfmpegGraphBuilder::createVideoEncoderProperties(video, pass);
    kvr_tableSetInt(table.get(), "mpeg2.profile", 4);
    kvr_tableSetInt(table.get(), "mpeg2.profile.level", 6);
    return table;
}

CBlurayM2TSH264GraphBuilder::CBlurayM2TSH264GraphBuilder(kvr_context context, void* focusWindow,
                                                         const peru::IURI* outputUri,
                                                         const peru::IURI* tempFolderUri,
                                                         bool twoPass)
    : CBlurayM2TSGraphBuilder(context, focusWindow, outputUri, tempFolderUri, twoPass,
                              "mux.m2ts.h264.lpcm") {}

CBlurayM2TSH264GraphBuilder::~CBlurayM2TSH264GraphBuilder() = default;

}  // namespace mge::moviedisc
