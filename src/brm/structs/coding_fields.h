// brm/structs/coding_fields.h: the coding fields that a playlist's stream
// attributes and a clip's stream coding info share after the coding type
// byte, read the same way with the owner's own message prefix.
#pragma once

#include <cstdint>

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/enumerations.h"

namespace brm::structs {

/// Reads the class-specific bytes after `coding` into `fields` (a
/// `Stream_attributes` or `StreamCodingInfo`): for video only the format
/// and rate byte, the caller reads the rest. Invalid codes raise "Struct
/// error" "<prefix>: unknown <field>".
template <class TFields>
void readCodingFields(peru::IInStream& in, const char* prefix, uint8_t coding, TFields& fields) {
    auto refuse = [prefix](const char* field) {
        raiseStructError(peru::String(prefix) + ": unknown " + field);
    };
    if (isVideoStreamCodingType(coding)) {
        const uint8_t format = readUint8(in);
        if (!isValidCode1to7(format >> 4))
            refuse("video_format");
        if (!isValidFrameRate(format & 0x0F))
            refuse("frame_rate");
        fields.video_format = format >> 4;
        fields.frame_rate = format & 0x0F;
    } else if (isAudioStreamCodingType(coding)) {
        const uint8_t layout = readUint8(in);
        if (!isValidAudioPresentationType(layout >> 4))
            refuse("audio_presentation_type");
        if (!isValidSamplingFrequency(layout & 0x0F))
            refuse("sampling_frequency");
        fields.audio_presentation_type = layout >> 4;
        fields.sampling_frequency = layout & 0x0F;
        fields.audio_language_code = readFixedText(in, 3);
    } else if (isPresentationGraphicsCodingType(coding)) {
        fields.PG_language_code = readFixedText(in, 3);
        skipBytes(in, 1);
    } else if (isInteractiveGraphicsCodingType(coding)) {
        fields.IG_language_code = readFixedText(in, 3);
        skipBytes(in, 1);
    } else if (isTextSubtitleCodingType(coding)) {
        const uint8_t code = readUint8(in);
        if (!isValidCode1to7(code))
            refuse("character_code");
        fields.character_code = code;
        fields.textST_language_code = readFixedText(in, 3);
    }
}

}  // namespace brm::structs
