// quorvane/loudness.h: integrated loudness of a sound file and the gain to the system's
// loudness target.
#pragma once

#include <string>

namespace quorvane {

/// The loudness every sound is brought to, in LUFS.
constexpr double kLoudnessTarget = -18.0;
/// The largest change of level the gain makes, in dB either way.
constexpr double kMaxLoudnessGainDb = 20.0;

/// The integrated loudness (LUFS) of the best sound stream of path; -HUGE_VAL for silence.
/// Throws EngineError when the file cannot be read.
double measureLoudness(const std::string& path);

/// The linear gain from lufs to the target, clamped; 1.0 for silence.
double gainToTarget(double lufs);

}  // namespace quorvane
