// moviedisc/infilexml/silent_audio.h: a stretch of silence, written as an
// "audio" element with the src "silent"; it reads back as `CAudio`.
#pragma once

#include "moviedisc/infilexml/audio.h"

namespace moviedisc::infilexml {

/// Silence of a duration in seconds. Rules of `CAudio`.
class MOVIEDISC_INFILEXML_EXPORT CSilentAudio : public CAudio {
public:
    CSilentAudio();
    explicit CSilentAudio(double duration);
    ~CSilentAudio() override;
};

}  // namespace moviedisc::infilexml
