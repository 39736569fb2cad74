// The Ken Burns filter element of the benchmarks' shows: a photo moving from one window to
// another, the odd ones the other way.
#pragma once

#include <string>

namespace lumi_bench {

/// The filter element of `src` ("kenburns/anim_kenburns.seq" or its bare name) over the
/// picture at `path` for `duration` (a number's text).
inline std::string kenBurnsFilter(const std::string& src, const std::string& duration,
                                  const std::string& path, bool odd) {
    return "<filter duration=\"" + duration + "\" src=\"" + src +
           "\"><string name=\"color\" value=\"#000000\"/><uri name=\"first\" value=\"file://" +
           path + "\"/><float name=\"startx\" value=\"" + (odd ? "0.05" : "-0.05") +
           "\"/><float name=\"starty\" value=\"-0.03\"/><float name=\"startz\" "
           "value=\"0.02\"/><float name=\"endx\" value=\"" +
           (odd ? "-0.08" : "0.08") +
           "\"/><float name=\"endy\" value=\"0.05\"/><float name=\"endz\" "
           "value=\"0.2\"/></filter>";
}

}  // namespace lumi_bench
