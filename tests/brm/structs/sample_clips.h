// brm/structs/sample_clips.h: playlists and clip information files the way
// the Blu-ray creator fills them from the muxer's metadata (one MPEG-2 video
// and one LPCM audio stream per clip), built here from the structures until
// the creator's writers exist.
#pragma once

#include <string>
#include <vector>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/structs/clip_clpi.h"
#include "brm/structs/ep_map_builder.h"
#include "brm/structs/playlist_bdmv.h"

namespace brm_test {

using namespace brm::structs;

// The common origin of the play item's IN time, the marks and the STC sequence. A 90 kHz time
// stamp has to be halved before it is compared with this.
constexpr uint32_t kPresentationStart = 27000000;  // 600 s in 45 kHz ticks
// Used for the audio stream in both the playlist and the clip file, which have to name the same
// PID to mean the same stream.
constexpr uint16_t kAudioPid = 0x1100;

// Maps four heights to their progressive formats. Any other, such as 1088, gives kUndefined, and
// the clip writer then refuses the file because of its video_format.
inline int32_t videoFormatOfHeight(int32_t height) {
    switch (height) {
    case 480:
        return vf_480p;
    case 576:
        return vf_576p;
    case 720:
        return vf_720p;
    case 1080:
        return vf_1080p;
    default:
        return kUndefined;
    }
}

// Looks at the numerator alone: 24000 stands for 23.976 and 30000 for 29.97. A numerator not
// listed falls back to fr_24 without an error, unlike an unknown height.
inline int32_t frameRateOfNumerator(uint32_t numerator) {
    switch (numerator) {
    case 24000:
        return fr_23_976;
    case 25:
        return fr_25;
    case 30000:
        return fr_29_97;
    default:
        return fr_24;
    }
}

// Six channels are multi-channel; any other count, even 1, comes out as stereo.
inline int32_t audioPresentationOfChannels(int32_t channels) {
    return channels == 6 ? apt_multi_channel : apt_stereo;
}

// The result is a stream of the main clip. A caller that wants one from a sub-path changes the
// entry's type and adds the references afterwards. Entry and attributes are filled without being
// created here, so newObject has to supply them.
inline peru::P<STN_tableStream> tableStream(uint16_t pid, int32_t coding) {
    peru::P<STN_tableStream> stream = peru::newObject<STN_tableStream>();
    stream->Stream_entry->type = set_elementary;
    stream->Stream_entry->ref_to_stream_PID_of_mainClip = pid;
    stream->Stream_attributes->stream_coding_type = coding;
    return stream;
}

inline peru::P<STN_tableStream> mpeg2Stream(int32_t format, int32_t rate) {
    peru::P<STN_tableStream> stream = tableStream(kClipVideoPid, sct_mpeg2);
    stream->Stream_attributes->video_format = format;
    stream->Stream_attributes->frame_rate = rate;
    return stream;
}

// The sampling frequency is 48 kHz whatever the metadata says, and "und" is the ISO 639-2 code for
// an undetermined language.
inline peru::P<STN_tableStream> lpcmStream(int32_t presentation) {
    peru::P<STN_tableStream> stream = tableStream(kAudioPid, sct_hdmv_lpcm_primary);
    stream->Stream_attributes->audio_presentation_type = presentation;
    stream->Stream_attributes->sampling_frequency = sf_48khz;
    stream->Stream_attributes->audio_language_code = "und";
    return stream;
}

// The out time is a point on the same 45 kHz clock as IN_time, not a duration. The stream table is
// left for the caller to fill.
inline peru::P<PlayItem> playItem(const char* clip, uint32_t outTime) {
    peru::P<PlayItem> item = peru::newObject<PlayItem>();
    item->Clip_Information_file_name = clip;
    item->Clip_codec_identifier = "M2TS";
    item->connection_condition = cco_no_seamless_connection;
    item->IN_time = kPresentationStart;
    item->OUT_time = outTime;
    return item;
}

inline peru::P<PlayListMarkItem> entryMark(uint32_t time) {
    peru::P<PlayListMarkItem> mark = peru::newObject<PlayListMarkItem>();
    mark->mark_type = mt_entry_mark;
    mark->entry_ES_PID = 0xFFFF;
    mark->mark_time_stamp = time;
    return mark;
}

inline peru::P<ProgramInfoSequenceStream> codedStream(uint16_t pid, int32_t coding) {
    peru::P<ProgramInfoSequenceStream> stream = peru::newObject<ProgramInfoSequenceStream>();
    stream->stream_PID = pid;
    stream->StreamCodingInfo->stream_coding_type = coding;
    return stream;
}

inline uint32_t presentationEnd(const ffmpeg05_meta::CFfmpeg05Metadata& metadata) {
    // Halving turns 90 kHz into 45 kHz: a last PTS of 72000000 gives 36000000, which is 200 s
    // after kPresentationStart.
    return uint32_t(metadata.getLastPts()) >> 1;
}

/// The clip information file of one stream.
inline peru::P<ClipClpi> clipFromMetadata(const ffmpeg05_meta::CFfmpeg05Metadata& metadata) {
    peru::P<ClipClpi> clip = peru::newObject<ClipClpi>();
    clip->ClipInfo->application_type = at_main_movie;
    clip->ClipInfo->TS_recording_rate = uint32_t(metadata.getTsRecordingRate());
    clip->ClipInfo->number_of_source_packets = uint32_t(metadata.getStreamPacketCount());
    // One STC sequence inside one ATC sequence covers the whole clip, from the fixed start to the
    // last time stamp.
    peru::P<SequenceInfoSTC> stc = peru::newObject<SequenceInfoSTC>();
    stc->PCR_PID = 0x1001;
    stc->presentation_start_time = kPresentationStart;
    stc->presentation_end_time = presentationEnd(metadata);
    peru::P<SequenceInfoATC> atc = peru::newObject<SequenceInfoATC>();
    atc->stc_sequences.push_back(stc);
    clip->SequenceInfo->atc_sequences.push_back(atc);
    peru::P<ProgramInfoSequence> program = peru::newObject<ProgramInfoSequence>();
    program->program_map_PID = 0x0100;
    peru::P<ProgramInfoSequenceStream> video = codedStream(kClipVideoPid, sct_mpeg2);
    video->StreamCodingInfo->video_format = videoFormatOfHeight(metadata.getHeight());
    video->StreamCodingInfo->frame_rate = frameRateOfNumerator(metadata.getFramerateNum());
    video->StreamCodingInfo->aspect_ratio = ar_169;
    peru::P<ProgramInfoSequenceStream> audio = codedStream(kAudioPid, sct_hdmv_lpcm_primary);
    audio->StreamCodingInfo->sampling_frequency = sf_48khz;
    audio->StreamCodingInfo->audio_presentation_type =
        audioPresentationOfChannels(metadata.getChannelCount());
    // Video first, audio second: tests that pick these streams by index rely on this order.
    program->streams = {video, audio};
    clip->ProgramInfo->sequences.push_back(program);
    // The key frames are collected in a vector for buildEpMap, which may keep fewer entries than
    // it is given: the 40 of the playlist and clip tests become 38 fine entries.
    std::vector<ffmpeg05_meta::Keyframe> keyframes;
    for (size_t i = 0; i < metadata.getKeyframeCount(); ++i)
        keyframes.push_back(metadata.getKeyframe(i));
    buildEpMap(*clip->CPI, keyframes);
    return clip;
}

/// The playlist of one clip: a sequential play item with its two streams,
/// an entry mark at the start, one per chapter (seconds) and one near the end.
inline peru::P<PlayListBdmv> playListFromMetadata(
    const ffmpeg05_meta::CFfmpeg05Metadata& metadata, const char* clip,
    const std::vector<double>& chapters = {}) {
    peru::P<PlayListBdmv> playList = peru::newObject<PlayListBdmv>();
    playList->AppInfoPlayList->PlayList_playback_type = ppt_sequential_playback;
    peru::P<PlayItem> item = playItem(clip, presentationEnd(metadata));
    item->STN_table->primary_video_streams.push_back(mpeg2Stream(
        videoFormatOfHeight(metadata.getHeight()), frameRateOfNumerator(metadata.getFramerateNum())));
    item->STN_table->primary_audio_streams.push_back(
        lpcmStream(audioPresentationOfChannels(metadata.getChannelCount())));
    playList->PlayList->PlayItems.push_back(item);
    std::vector<peru::P<PlayListMarkItem>>& marks = playList->PlayListMark->marks;
    marks.push_back(entryMark(kPresentationStart));
    // Chapters count from the start of the clip: 10.5 s becomes 27000000 + 472500. A fraction of a
    // tick is cut off, and the marks keep the order of the list without being sorted.
    for (double seconds : chapters)
        marks.push_back(entryMark(kPresentationStart + uint32_t(seconds * 45000)));
    // Taking 1000 off before halving puts this mark 500 ticks, about 11 ms, before the play item's
    // OUT time: 35999500 for a last PTS of 72000000.
    marks.push_back(entryMark(uint32_t((metadata.getLastPts() - 1000) / 2)));
    return playList;
}

}  // namespace brm_test
