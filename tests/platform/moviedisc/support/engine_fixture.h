// Helpers of the engine tests over the C header only: pictures and descriptions made by
// the tests, frames pulled through an extractor, pixels and hashes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quorvane.h"

#include "platform/kvr/support/test_sources.h"

namespace quorvanetest {

using Rgb = std::array<int, 3>;

/// A frame as rendered: B,G,R,X bytes, top line first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
    Rgb at(int x, int y) const;
};

/// Writes a binary PPM picture.
void writePpm(const std::string& path, int width, int height,
              const std::function<Rgb(int, int)>& color);
/// A fresh folder for one test's files.
using kvrtest::tempFolder;
/// Runs a command line (argument texts quoted by the caller); its exit code.
int run(const std::string& command);

/// "infile" text with one video track list of the given duration and tracks.
std::string videoInfile(double duration, const std::string& tracks);
/// A track element around one item.
std::string track(double start, double duration, int index, const std::string& item,
                  const std::string& extra = "");
/// A filter of a plug-in file with parameters given as (kind, name, value) elements.
std::string filter(const std::string& src, double duration, const std::string& parameters = "");
std::string param(const std::string& kind, const std::string& name, const std::string& value);
/// A blank of a colour "#RRGGBB".
std::string blank(double duration, const std::string& color,
                  const std::string& type = "bt_singlecolor");
/// A picture filter (special use 3) with its Ken Burns windows.
std::string pictureFilter(const std::string& file, double duration,
                          const std::string& color = "#000000", double rotation = 0,
                          const double* start = nullptr, const double* end = nullptr,
                          bool shadow = false);

/// Extraction settings over infile (which must outlive them), without base folder.
quorvane_animation_node_params paramsOf(const std::string& infile, int width, int height,
                                        int rateNum, int rateDen);
/// The output port of a picture node made in graph (0 when refused); the node object is
/// released. The params' texts must outlive the graph's run.
kvr_id animationNodePort(kvr_graph graph, const quorvane_animation_node_params& params);
/// Renders the frames at the given times through an extractor (fails the test on error).
std::vector<Frame> renderAt(const std::string& infile, int width, int height,
                            const std::vector<double>& times, int rateNum = 25, int rateDen = 1,
                            quorvane_context* context = nullptr);
/// All frames of a description.
std::vector<Frame> renderAll(const std::string& infile, int width, int height, int rateNum = 25,
                             int rateDen = 1);
/// The frame an extractor holds now.
Frame grabFrame(quorvane_extractor* x);
/// The last error's text, empty when none.
std::string lastErrorText();
/// FNV-1a over every frame.
uint64_t hashFrames(const std::vector<Frame>& frames);
/// PSNR of two frames' colour bytes in dB; infinity for equal ones.
double framePsnr(const Frame& a, const Frame& b);
/// Brightness centroid (sum of channels) of a frame inside a box.
bool centroid(const Frame& frame, int x0, int y0, int x1, int y1, double& cx, double& cy);

}  // namespace quorvanetest
