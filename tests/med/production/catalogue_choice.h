// The shipped production catalogue and file choices made from it without the wizard: the
// first file-export format of a type, its first profile, the smallest 16:9 level and the
// smallest level of the audio of a type.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "med/core/bitrate_calculator.h"
#include "med/production/produce_driver.h"
#include "med/profile/i_audio.h"
#include "med/profile/i_media_formats.h"
#include "med/profile/i_profile.h"
#include "med/profile/i_video.h"
#include "med/profile/i_video_aspect.h"
#include "med/shell/media_formats_loader.h"

namespace med_test {

inline peru::P<med::profile::IMediaFormats> shippedCatalogue() {
    return med::loadMediaFormats(LUMI_PROGRAM_DATA_DIR "/profile/mediaformats.xml");
}

/// The choice of a format `type` (with audio of `audioType`, 0: the profile's first) at a
/// video rate of `videoRate` kbit/s; an empty choice when the catalogue has no such format.
inline med::SFileChoice catalogueChoice(med::profile::IMediaFormats& formats, int32_t type,
                                        int32_t audioType, int32_t videoRate,
                                        int32_t subtype = med::profile::IMediaFormat::mfs_fileexport) {
    med::SFileChoice choice;
    for (int32_t i = 0; i < formats.getFormatCount(); ++i) {
        peru::P<med::profile::IMediaFormat> format = formats.getFormat(i);
        if (format->getType() != type || format->getSubtype() != subtype)
            continue;
        peru::P<med::profile::IProfile> profile = format->getProfile(0);
        peru::P<med::profile::IVideoAspect> aspect = profile->getVideo(0)->getAspect16to9();
        peru::P<med::profile::IVideoQuality> video =
            aspect->getQuality(aspect->getQualityCount() - 1);
        for (int32_t a = 0; a < profile->getAudioCount(); ++a) {
            peru::P<med::profile::IAudio> audio = profile->getAudio(a);
            if (audioType && audio->getType() != audioType)
                continue;
            peru::P<med::profile::IAudioQuality> sound =
                audio->getQuality(audio->getQualityCount() - 1);
            choice.format = format;
            choice.profile = profile;
            choice.rates = peru::newObject<med::CBitrateCalculatorResult>(
                1.0, videoRate, sound->getBitrate(), video.get(), sound.get());
            return choice;
        }
    }
    return choice;
}

}  // namespace med_test
