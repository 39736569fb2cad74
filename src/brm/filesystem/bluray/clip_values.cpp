// brm/filesystem/bluray/clip_values.cpp: what the clip information and the playlist of one
// movie say about its stream.
#include "brm/filesystem/bluray/clip_values.h"

#include "brm/structs/enumerations.h"
#include "brm/structs/ep_map_builder.h"
#include "brm/structs/stn_table.h"

namespace brm::filesystem::bluray {

namespace {

using namespace brm::structs;

constexpr uint16_t kProgramMapPid = 0x0100;
constexpr uint16_t kPcrPid = 0x1001;
constexpr uint16_t kAudioPid = 0x1100;
constexpr uint16_t kNoEntryPid = 0xFFFF;
constexpr int32_t kTicksPerSecond = 45000;

std::vector<ffmpeg05_meta::Keyframe> keyframesOf(const ffmpeg05_meta::CFfmpeg05Metadata& metadata) {
    std::vector<ffmpeg05_meta::Keyframe> keyframes;
    keyframes.reserve(metadata.getKeyframeCount());
    for (size_t i = 0; i < metadata.getKeyframeCount(); ++i)
        keyframes.push_back(metadata.getKeyframe(i));
    return keyframes;
}

peru::P<ProgramInfoSequenceStream> programStream(uint16_t pid, int32_t codingType) {
    peru::P<ProgramInfoSequenceStream> stream = peru::newObject<ProgramInfoSequenceStream>();
    stream->stream_PID = pid;
    stream->StreamCodingInfo->stream_coding_type = codingType;
    return stream;
}

peru::P<STN_tableStream> tableStream(uint16_t pid, int32_t codingType) {
    peru::P<STN_tableStream> stream = peru::newObject<STN_tableStream>();
    stream->Stream_entry->type = set_elementary;
    stream->Stream_entry->ref_to_stream_PID_of_mainClip = pid;
    stream->Stream_attributes->stream_coding_type = codingType;
    return stream;
}

peru::P<PlayListMarkItem> entryMark(uint16_t playItem, uint32_t time) {
    peru::P<PlayListMarkItem> mark = peru::newObject<PlayListMarkItem>();
    mark->mark_type = 1;  // entry mark
    mark->ref_to_PlayItem_id = playItem;
    mark->entry_ES_PID = kNoEntryPid;
    mark->mark_time_stamp = time;
    return mark;
}

}  // namespace

uint32_t presentationEndOf(int64_t lastPts) { return uint32_t(lastPts) >> 1; }

int32_t videoFormatOf(int32_t height) {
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

int32_t frameRateOf(uint32_t framerateNum) {
    switch (framerateNum) {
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

int32_t audioPresentationTypeOf(int32_t channels) {
    return channels == 6 ? apt_multi_channel : apt_stereo;
}

peru::P<ClipClpi> buildClipInfo(const ffmpeg05_meta::CFfmpeg05Metadata& metadata) {
    peru::P<ClipClpi> clip = peru::newObject<ClipClpi>();
    ClipInfo& info = *clip->ClipInfo;
    info.Clip_stream_type = 1;
    info.application_type = 1;  // main movie
    info.is_ATC_delta = false;
    info.TS_recording_rate = uint32_t(metadata.getTsRecordingRate());
    info.number_of_source_packets = uint32_t(metadata.getStreamPacketCount());

    peru::P<SequenceInfoSTC> stc = peru::newObject<SequenceInfoSTC>();
    stc->PCR_PID = kPcrPid;
    stc->SPN_STC_start = 0;
    stc->presentation_start_time = kPresentationStart;
    stc->presentation_end_time = presentationEndOf(metadata.getLastPts());
    peru::P<SequenceInfoATC> atc = peru::newObject<SequenceInfoATC>();
    atc->SPN_ATC_start = 0;
    atc->stc_sequences.push_back(stc);
    clip->SequenceInfo->atc_sequences.push_back(atc);

    peru::P<ProgramInfoSequence> program = peru::newObject<ProgramInfoSequence>();
    program->SPN_program_sequence_start = 0;
    program->program_map_PID = kProgramMapPid;
    peru::P<ProgramInfoSequenceStream> video = programStream(kClipVideoPid, sct_mpeg2);
    video->StreamCodingInfo->video_format = videoFormatOf(metadata.getHeight());
    video->StreamCodingInfo->frame_rate = frameRateOf(metadata.getFramerateNum());
    video->StreamCodingInfo->aspect_ratio = ar_169;
    video->StreamCodingInfo->cc_flag = false;
    peru::P<ProgramInfoSequenceStream> audio = programStream(kAudioPid, sct_hdmv_lpcm_primary);
    audio->StreamCodingInfo->audio_language_code = "und";
    audio->StreamCodingInfo->sampling_frequency = sf_48khz;
    audio->StreamCodingInfo->audio_presentation_type =
        audioPresentationTypeOf(metadata.getChannelCount());
    program->streams.push_back(video);
    program->streams.push_back(audio);
    clip->ProgramInfo->sequences.push_back(program);

    buildEpMap(*clip->CPI, keyframesOf(metadata));
    return clip;
}

peru::P<PlayListBdmv> buildPlayList(const ffmpeg05_meta::CFfmpeg05Metadata& metadata,
                                    const peru::String& clipName,
                                    const std::vector<double>& chapters) {
    peru::P<PlayListBdmv> playList = peru::newObject<PlayListBdmv>();
    AppInfoPlayList& app = *playList->AppInfoPlayList;
    app.PlayList_playback_type = ppt_sequential_playback;
    app.PlayList_random_access_flag = false;
    app.audio_mix_app_flag = false;
    app.lossless_may_bypass_mixer_flag = false;

    peru::P<PlayItem> item = peru::newObject<PlayItem>();
    item->Clip_Information_file_name = clipName;
    item->Clip_codec_identifier = "M2TS";
    item->is_multi_angle = false;
    item->connection_condition = 1;
    item->ref_to_STC_id = 0;
    item->IN_time = kPresentationStart;
    item->OUT_time = presentationEndOf(metadata.getLastPts());
    item->PlayItem_random_access_flag = false;
    item->still_mode = 0;

    peru::P<STN_tableStream> video = tableStream(kClipVideoPid, sct_mpeg2);
    video->Stream_attributes->video_format = videoFormatOf(metadata.getHeight());
    video->Stream_attributes->frame_rate = frameRateOf(metadata.getFramerateNum());
    peru::P<STN_tableStream> audio = tableStream(kAudioPid, sct_hdmv_lpcm_primary);
    audio->Stream_attributes->audio_presentation_type =
        audioPresentationTypeOf(metadata.getChannelCount());
    audio->Stream_attributes->sampling_frequency = sf_48khz;
    audio->Stream_attributes->audio_language_code = "und";
    item->STN_table->primary_video_streams.push_back(video);
    item->STN_table->primary_audio_streams.push_back(audio);

    std::vector<peru::P<PlayItem>>& items = playList->PlayList->PlayItems;
    items.push_back(item);
    const uint16_t itemIndex = uint16_t(items.size() - 1);

    std::vector<peru::P<PlayListMarkItem>>& marks = playList->PlayListMark->marks;
    marks.push_back(entryMark(itemIndex, kPresentationStart));
    for (double seconds : chapters)
        marks.push_back(entryMark(itemIndex, kPresentationStart +
                                                 uint32_t(int64_t(seconds * kTicksPerSecond))));
    marks.push_back(entryMark(itemIndex, uint32_t((metadata.getLastPts() - 1000) / 2)));
    return playList;
}

}  // namespace brm::filesystem::bluray
