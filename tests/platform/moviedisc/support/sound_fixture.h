// Helpers of the engine's sound tests over the C header: audio descriptions, and every
// sample a sound node sends through a graph.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvanetest {

/// "infile" text with one audio track list of the given duration and tracks.
std::string audioInfile(double duration, const std::string& tracks);
/// A track holding one sound; extra: further attributes of the audio element.
std::string audioTrack(double start, double duration, const std::string& src,
                       const std::string& extra = "");
/// Every sample (interleaved stereo) a sound node sends, through a graph.
std::vector<int16_t> nodeSamples(const std::string& infile, int rate = 48000);
/// Root mean square of samples [first, end).
double rms(const std::vector<int16_t>& samples, size_t first, size_t end);

}  // namespace quorvanetest
