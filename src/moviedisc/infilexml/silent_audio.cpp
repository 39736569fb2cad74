// moviedisc/infilexml/silent_audio.cpp: silence.
#include "moviedisc/infilexml/silent_audio.h"

namespace moviedisc::infilexml {

// Builds an audio item with the fixed source "silent"; without a duration it lasts 0 seconds.
CSilentAudio::CSilentAudio() : CSilentAudio(0) {}
CSilentAudio::CSilentAudio(double duration) : CAudio(0, duration, "silent") {}
CSilentAudio::~CSilentAudio() = default;

}  // namespace moviedisc::infilexml
