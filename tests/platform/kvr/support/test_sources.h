// Test nodes written against the C interface only: a picture source (moving bars, BGRX),
// a tone source (s16 interleaved sine) and a collecting sink; plus small helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tlm_kvr.h"

namespace kvrtest {

struct SourceSettings {
    int width = 64;
    int height = 48;
    int fpsNum = 25;
    int fpsDen = 1;
    int frames = 25;
    int sampleRate = 48000;
    int channels = 2;
    /// Emit the frames as "yuv420p" instead of "rgb.interleaved".
    bool yuv = false;
    /// The same picture every time, as a still photo shows.
    bool still = false;
    /// Picture blocks made (in order), and how many were alive at once.
    std::vector<const void *> blocks;
    int alive = 0;
    int maxAlive = 0;
};

/// Registers "testvideo" (port "testvideo.out") and "testaudio" (port
/// "testaudio.out") in the context; settings must outlive the context's graphs.
void registerSources(kvr_context context, SourceSettings *settings);

/// What a sink saw.
struct SinkRecord {
    std::vector<double> times;
    std::vector<int64_t> widths;
    std::vector<int64_t> heights;
    std::vector<std::string> formats;
    int64_t bytes = 0;
    std::vector<const void *> blocks;
    /// When hashing is set: FNV-1a over the bytes of every data block, in the order they came.
    bool hashing = false;
    uint64_t hash = 1469598103934665603ull;
    /// The luma plane of the last "yuv420p" picture, width x height bytes.
    std::vector<uint8_t> lastLuma;
    /// When keepingYuv is set: each "yuv420p" picture's Y, U and V lines one after the
    /// other, without what lies between them.
    bool keepingYuv = false;
    std::vector<std::vector<uint8_t>> yuvPictures;
    bool endOfStream = false;
    int maxQueued = 0;
    /// Entries the sink's input queues at most (set when it is connected); the converters
    /// and encoders queue one picture.
    int queueLimit = 2;
    /// When format is set, the sink's input port asks for it (and for the
    /// size, frame rate or sound format given).
    std::string format;
    int width = 0;
    int height = 0;
    int fpsNum = 0;
    int sampleRate = 0;
    int channels = 0;
};

/// Registers the node type name (input port name + ".in") recording into record.
void registerSink(kvr_context context, SinkRecord *record, const char *name = "testsink");
/// Marks every node of the graph finished or not.
void setAllFinished(kvr_graph graph, bool finished);

/// Runs until finished; false on failure or after maxSteps.
bool runGraph(kvr_graph graph, int maxSteps = 200000);
/// The context's log text.
std::string logText(kvr_context context);
/// Creates a node and gives the id of its port; fails the test when missing.
kvr_id nodePort(kvr_graph graph, const char *type, const char *port, kvr_id *nodeOut = nullptr);
/// Runs a command line; its exit code.
int run(const std::string &command, std::string *output = nullptr);
/// A fresh empty folder under the system's temporary folder.
std::string tempFolder();

}  // namespace kvrtest
