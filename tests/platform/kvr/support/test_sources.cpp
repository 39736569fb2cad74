// Test nodes over the C interface: generated pictures and tone, a recording sink.
#include "platform/kvr/support/test_sources.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace kvrtest {

namespace {

// One per source node. The settings are borrowed from the test and shared by the video and audio
// nodes; the queue is a reference the node holds. The index counts the items queued so far, the
// end-of-stream table included, so it ends at frames + 1.
struct SourceState {
    SourceSettings *settings;
    kvr_list queue = nullptr;
    int index = 0;
    bool video = true;
    bool done = false;
};

SourceState *stateOf(kvr_node node) { return static_cast<SourceState *>(kvr_nodeGetUserData(node)); }

// May run again for a new connection: the queue held before is released before the new one takes
// its place. Without a queue the connection is refused by returning 0.
int onSourceConnect(kvr_port port, kvr_connector connector) {
    SourceState *s = stateOf(kvr_portGetNode(port));
    kvr_release(s->queue);
    s->queue = kvr_portConnectorGetQueue(connector);
    return s->queue ? 1 : 0;
}

// Releases what the node holds and leaves the settings alone, as they are the test's.
void destroySource(kvr_node node) {
    SourceState *s = stateOf(node);
    kvr_release(s->queue);
    delete s;
}

/// Frees a picture block of the source and counts it as gone.
void releaseBlock(void *settings, void *data) {
    --static_cast<SourceSettings *>(settings)->alive;
    std::free(data);
}

// Builds picture number s->index. Its content depends only on the index and the settings, so the
// same run gives the same pictures each time.
kvr_table newFrame(kvr_context context, SourceState *s) {
    const SourceSettings &set = *s->settings;
    kvr_table t = kvr_newTable(context);
    // Cast before dividing, or 1/25 would be 0. At 25 fps a picture lasts 0.04 s and picture 50
    // starts at 2.0 s.
    double duration = double(set.fpsDen) / set.fpsNum;
    kvr_tableSetString(t, "portclass", "data");
    kvr_tableSetString(t, "mediatype", "video");
    kvr_tableSetInt(t, "width", set.width);
    kvr_tableSetInt(t, "height", set.height);
    kvr_tableSetDouble(t, "presentationtime", s->index * duration);
    kvr_tableSetDouble(t, "duration", duration);
    void *data = nullptr;
    if (set.yuv) {
        // Width and height are taken to be even. For 176x144 the luma has 25344 bytes and the
        // block 38016, with the chroma planes at 25344 and 31680.
        size_t ySize = size_t(set.width) * set.height;
        kvr_tableSetString(t, "format", "yuv420p");
        // Must come from the malloc family, since releaseBlock gives it back with std::free.
        data = std::calloc(1, ySize * 3 / 2);
        // The table takes the block over instead of copying it and hands it to releaseBlock when
        // done with it. The settings go along as the callback's argument, so they must outlive
        // every picture, not just the source node.
        kvr_tableSetDataAdopt(t, "data", data, ySize * 3 / 2, &releaseBlock, s->settings);
        // The sink notes the addresses it receives in the same way, so a test can compare both
        // lists to see whether a picture came through uncopied.
        s->settings->blocks.push_back(data);
        // Counts the block before comparing, so maxAlive is the highest number of pictures that
        // existed at once; releaseBlock counts down.
        s->settings->maxAlive = std::max(s->settings->maxAlive, ++s->settings->alive);
        auto *p = static_cast<uint8_t *>(data);
        // A diagonal ramp that shifts by 4 per picture and wraps at 256: x = 10, y = 20 in picture
        // 3 gives 42.
        for (int y = 0; y < set.height; ++y)
            for (int x = 0; x < set.width; ++x)
                p[size_t(y) * set.width + x] = uint8_t((x + y + s->index * 4) & 0xff);
        // 128 is the neutral chroma value, so the picture is grey.
        std::memset(p + ySize, 128, ySize / 2);
        kvr_tableSetInt(t, "firstlineoffset", 0);
        kvr_tableSetInt(t, "linedelta", set.width);
        kvr_tableSetInt(t, "plane1.offset", int64_t(ySize));
        kvr_tableSetInt(t, "plane1.linedelta", set.width / 2);
        kvr_tableSetInt(t, "plane2.offset", int64_t(ySize + ySize / 4));
        kvr_tableSetInt(t, "plane2.linedelta", set.width / 2);
    } else {
        // Bottom-up lines (negative line delta), as Windows bitmaps are stored.
        // The bars are the same on every line and only the green below them
        // changes, so one line of bars is laid down and copied.
        size_t stride = size_t(set.width) * 4;
        kvr_tableSetString(t, "format", "rgb.interleaved");
        kvr_tableAllocData(t, "data", stride * set.height, &data);
        auto *p = static_cast<uint8_t *>(data);
        std::unique_ptr<uint8_t[]> bars(new uint8_t[stride]);
        std::unique_ptr<bool[]> greenBar(new bool[set.width]);
        for (int x = 0; x < set.width; ++x) {
            // Bars are 8 pixels wide, repeat every 32 and move 2 pixels per picture unless still
            // is set. At x = 10 in picture 3 this is (10 + 6) / 8 = 2, so byte 2 of the pixel is
            // 255 and byte 0 is 40.
            int bar = ((x + (set.still ? 0 : s->index * 2)) / 8) % 4;
            bars[x * 4 + 0] = bar == 0 ? 255 : 40;
            bars[x * 4 + 1] = 255;
            bars[x * 4 + 2] = bar == 2 ? 255 : 60;
            bars[x * 4 + 3] = 0;
            // Remembered because bar 1 keeps its full green on every line, while the loop below
            // overwrites the green of the other bars.
            greenBar[x] = bar == 1;
        }
        for (int y = 0; y < set.height; ++y) {
            // y counts from the top of the picture, memory from the bottom: with 144 lines, y = 0
            // lands in row 143.
            uint8_t *line = p + stride * size_t(set.height - 1 - y);
            std::memcpy(line, bars.get(), stride);
            const uint8_t green = uint8_t(y * 255 / set.height);
            for (int x = 0; x < set.width; ++x)
                if (!greenBar[x])
                    line[x * 4 + 1] = green;
        }
        // Points at the top line, which is last in memory; readers then step backwards. For
        // 176x144 the offset is 704 * 143 = 100672 and the step -704.
        kvr_tableSetInt(t, "firstlineoffset", int64_t(stride) * (set.height - 1));
        kvr_tableSetInt(t, "linedelta", -int64_t(stride));
    }
    kvr_tableSetFract(t, "pixelaspectratio", 0, 1, 1);
    return t;
}

// Cuts the tone into pieces as long as one picture. Both ends are computed from the start of the
// stream, so rounding never adds up: at 48000 Hz and 30000/1001 fps the first five pieces have
// 1601, 1602, 1601, 1602 and 1602 samples, exactly 8008 together.
kvr_table newTone(kvr_context context, SourceState *s) {
    const SourceSettings &set = *s->settings;
    int64_t first = int64_t(s->index) * set.sampleRate * set.fpsDen / set.fpsNum;
    int64_t next = int64_t(s->index + 1) * set.sampleRate * set.fpsDen / set.fpsNum;
    int count = int(next - first);
    kvr_table t = kvr_newTable(context);
    kvr_tableSetString(t, "portclass", "data");
    kvr_tableSetString(t, "mediatype", "audio");
    kvr_tableSetString(t, "format", "pcm.interleaved");
    kvr_tableSetInt(t, "samplerate", set.sampleRate);
    kvr_tableSetInt(t, "channels", set.channels);
    kvr_tableSetInt(t, "pcm.bitspervalue", 16);
    kvr_tableSetInt(t, "pcm.signed", 1);
    // Taken from the sample position, not from index times duration, so each piece starts exactly
    // where the one before it ended.
    kvr_tableSetDouble(t, "presentationtime", double(first) / set.sampleRate);
    void *data = nullptr;
    kvr_tableAllocData(t, "data", size_t(count) * set.channels * 2, &data);
    auto *p = static_cast<int16_t *>(data);
    // The sine's phase follows first + i, so the 440 Hz tone runs on across pieces without a
    // click. All channels carry the same value.
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < set.channels; ++c)
            p[i * set.channels + c] = int16_t(8000 * std::sin(2 * M_PI * 440.0 * double(first + i) / set.sampleRate));
    return t;
}

// Fills the queue up to its limit, then returns and waits for the next call. Returns 0 only when
// the queue refuses an item; having no queue, or being done, is not an error.
int sourceWork(kvr_node node) {
    SourceState *s = stateOf(node);
    if (!s->queue || s->done)
        return 1;
    // A limit of 0 or less means none. The loop would then queue the whole stream in one call, so
    // the check at its end leaves after a single item.
    while (kvr_listGetEntryCount(s->queue) < kvr_listGetMaxEntryCount(s->queue) ||
           kvr_listGetMaxEntryCount(s->queue) <= 0) {
        kvr_context context = kvr_objectGetContext(node);
        kvr_table t;
        // With frames = 2, indexes 0 and 1 give content and index 2 the end-of-stream table; the
        // index then becomes 3 and the source is done.
        if (s->index >= s->settings->frames) {
            t = kvr_newTable(context);
            kvr_tableSetInt(t, "endofstream", 1);
        } else {
            t = s->video ? newFrame(context, s) : newTone(context, s);
        }
        int ok = kvr_listAdd(s->queue, kvr_asValue(t), t);
        // Our own reference, given up whether or not the list took the table.
        kvr_release(t);
        if (!ok)
            return 0;
        if (++s->index > s->settings->frames) {
            s->done = true;
            kvr_nodeSetFinishedForNow(node, 1);
            break;
        }
        if (kvr_listGetMaxEntryCount(s->queue) <= 0)
            break;
    }
    return 1;
}

// Returns the node's id, or 0 when the graph gives no node. The references to node and port are
// dropped before returning.
kvr_id createSource(kvr_plugin plugin, kvr_graph graph, bool video) {
    const char *name = video ? "testvideo" : "testaudio";
    kvr_node node = kvr_graphAddNewNode(graph, name);
    if (!node)
        return 0;
    auto *s = new SourceState{static_cast<SourceSettings *>(kvr_pluginGetUserData(plugin))};
    s->video = video;
    // Set before the port exists, because the connect, work and destroy callbacks all fetch their
    // state from here.
    kvr_nodeSetUserData(node, s);
    kvr_nodeSetWorkFunc(node, &sourceWork);
    kvr_nodeSetDestroyFunc(node, &destroySource);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_OUT, video ? "testvideo.out" : "testaudio.out");
    kvr_portSetOnConnectFunc(port, &onSourceConnect);
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

kvr_id createVideo(kvr_plugin plugin, kvr_graph graph) { return createSource(plugin, graph, true); }
kvr_id createAudio(kvr_plugin plugin, kvr_graph graph) { return createSource(plugin, graph, false); }

struct SinkState {
    SinkRecord *record;
    kvr_list queue = nullptr;
};

// The sink sets the limit of the queue it reads from, and sourceWork fills up to that same limit,
// so queueLimit decides how far a directly connected source can run ahead.
int sinkConnect(kvr_port port, kvr_connector connector) {
    auto *s = static_cast<SinkState *>(kvr_nodeGetUserData(kvr_portGetNode(port)));
    kvr_release(s->queue);
    s->queue = kvr_portConnectorGetQueue(connector);
    kvr_listSetMaxEntryCount(s->queue, s->record->queueLimit);
    return 1;
}

/// A yuv420p picture's planes, line after line.
std::vector<uint8_t> yuvLines(kvr_table t, const uint8_t *data, int64_t width, int64_t height) {
    // The first plane's keys do not follow the pattern of the other two, hence the lists.
    const char *const offsets[3] = {"firstlineoffset", "plane1.offset", "plane2.offset"};
    const char *const deltas[3] = {"linedelta", "plane1.linedelta", "plane2.linedelta"};
    std::vector<uint8_t> lines;
    for (int p = 0; p < 3; ++p) {
        // Chroma sizes round up, so a width of 175 gives chroma lines of 88 bytes. A missing line
        // delta counts as tightly packed lines.
        const int64_t w = p ? (width + 1) / 2 : width, h = p ? (height + 1) / 2 : height;
        const int64_t first = kvr_tableGetInt(t, offsets[p], 0), delta = kvr_tableGetInt(t, deltas[p], w);
        for (int64_t y = 0; y < h; ++y)
            lines.insert(lines.end(), data + first + y * delta, data + first + y * delta + w);
    }
    return lines;
}

// Takes at most one item per call. An empty queue is no error: the sink just tries again on the
// next call.
int sinkWork(kvr_node node) {
    auto *s = static_cast<SinkState *>(kvr_nodeGetUserData(node));
    if (!s->queue)
        return 1;
    SinkRecord &r = *s->record;
    // Measured before the removal, so a full queue is seen as full.
    r.maxQueued = std::max(r.maxQueued, kvr_listGetEntryCount(s->queue));
    kvr_value v = kvr_listRemoveFirst(s->queue);
    if (!v)
        return 1;
    kvr_table t = kvr_asTable(v);
    if (t && kvr_tableGetInt(t, "endofstream", 0)) {
        r.endOfStream = true;
        kvr_nodeSetFinishedForNow(node, 1);
    } else if (t) {
        // Missing keys are stored as -1 or an empty string, so these four lists keep one entry per
        // item and share their indexes. Items without data are absent from blocks, which can
        // therefore be shorter.
        r.times.push_back(kvr_tableGetDouble(t, "presentationtime", -1));
        r.widths.push_back(kvr_tableGetInt(t, "width", -1));
        r.heights.push_back(kvr_tableGetInt(t, "height", -1));
        r.formats.push_back(kvr_tableGetString(t, "format", ""));
        void *data;
        size_t size;
        if (kvr_tableGetData(t, "data", &data, &size)) {
            r.bytes += int64_t(size);
            r.blocks.push_back(data);
            // Without hashing, end equals b and the loop does not run. The hash carries on from
            // item to item and covers the whole block, so it depends on the order of the items and
            // on any bytes between the lines.
            for (const uint8_t *b = static_cast<const uint8_t *>(data), *end = r.hashing ? b + size : b;
                 b < end; ++b)
                r.hash = (r.hash ^ *b) * 1099511628211ull;
            if (r.formats.back() == "yuv420p") {
                const int64_t width = r.widths.back(), height = r.heights.back();
                const int64_t first = kvr_tableGetInt(t, "firstlineoffset", 0);
                const int64_t delta = kvr_tableGetInt(t, "linedelta", width);
                // Replaced for every picture, so in the end it holds the last one, top line first
                // and without gaps, whatever the line delta was.
                r.lastLuma.assign(size_t(width * height), 0);
                for (int64_t y = 0; y < height; ++y)
                    std::memcpy(&r.lastLuma[size_t(y * width)],
                                static_cast<const uint8_t *>(data) + first + y * delta, size_t(width));
                if (r.keepingYuv)
                    r.yuvPictures.push_back(yuvLines(t, static_cast<const uint8_t *>(data), width, height));
            }
        }
    }
    // Ends the reference taken out of the queue; t is only a view of the same object and gets no
    // release of its own.
    kvr_release(v);
    return 1;
}

void destroySink(kvr_node node) {
    auto *s = static_cast<SinkState *>(kvr_nodeGetUserData(node));
    kvr_release(s->queue);
    delete s;
}

// The plugin's name serves as node type and as prefix of the port, so a sink registered as "sink"
// has the port "sink.in".
kvr_id createSink(kvr_plugin plugin, kvr_graph graph) {
    std::string name = kvr_pluginGetName(plugin);
    kvr_node node = kvr_graphAddNewNode(graph, name.c_str());
    auto *s = new SinkState{static_cast<SinkRecord *>(kvr_pluginGetUserData(plugin))};
    kvr_nodeSetUserData(node, s);
    kvr_nodeSetWorkFunc(node, &sinkWork);
    kvr_nodeSetDestroyFunc(node, &destroySink);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_IN, (name + ".in").c_str());
    kvr_portSetOnConnectFunc(port, &sinkConnect);
    const SinkRecord &r = *s->record;
    // Without a format the port gets no description at all; with one, the fields left at 0 are
    // kept out of it.
    if (!r.format.empty()) {
        kvr_table d = kvr_newTable(kvr_objectGetContext(node));
        kvr_tableSetString(d, "portclass", "data");
        kvr_tableSetString(d, "format", r.format.c_str());
        if (r.width)
            kvr_tableSetInt(d, "width", r.width);
        if (r.height)
            kvr_tableSetInt(d, "height", r.height);
        if (r.fpsNum)
            kvr_tableSetFract(d, "framerate", 0, r.fpsNum, 1);
        if (r.sampleRate)
            kvr_tableSetInt(d, "samplerate", r.sampleRate);
        if (r.channels)
            kvr_tableSetInt(d, "channels", r.channels);
        kvr_portSetDescription(port, kvr_asValue(d));
        kvr_release(d);
    }
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

}  // namespace

// Both plugins get the same settings, so they must outlive every node and every picture made from
// them.
void registerSources(kvr_context context, SourceSettings *settings) {
    for (bool video : {true, false}) {
        kvr_plugin p = kvr_newPlugin(context, video ? "testvideo" : "testaudio");
        ASSERT_NE(nullptr, p);
        kvr_pluginSetUserData(p, settings);
        kvr_pluginSetDirectCreateNodeFunc(p, video ? &createVideo : &createAudio);
        kvr_release(p);
    }
}

// The record is borrowed and filled while the graph runs. Each sink needs its own name and record,
// or their results would mix.
void registerSink(kvr_context context, SinkRecord *record, const char *name) {
    kvr_plugin p = kvr_newPlugin(context, name);
    ASSERT_NE(nullptr, p);
    kvr_pluginSetUserData(p, record);
    kvr_pluginSetDirectCreateNodeFunc(p, &createSink);
    kvr_release(p);
}

// Clearing the flags does not restart a source that has sent its end of stream, as its own done
// flag stays set.
void setAllFinished(kvr_graph graph, bool finished) {
    for (int i = 0; i < kvr_graphGetNodeCount(graph); ++i)
        kvr_nodeSetFinishedForNow(kvr_graphGetNode(graph, kvr_graphGetNodeID(graph, i)), finished ? 1 : 0);
}

// False means either that a step failed or that maxSteps were not enough. The check after the loop
// catches a graph that finishes in the very last step.
bool runGraph(kvr_graph graph, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        if (kvr_graphGetFinishedForNow(graph))
            return true;
        if (!kvr_graphWork(graph))
            return false;
    }
    return kvr_graphGetFinishedForNow(graph) != 0;
}

std::string logText(kvr_context context) {
    kvr_log log = kvr_getLog(context);
    kvr_string s = kvr_logGetText(log);
    // Copied before the string object is released, as the pointer belongs to it.
    std::string text = s ? kvr_stringGetValue(s) : "";
    kvr_release(s);
    kvr_release(log);
    return text;
}

// The checks do not stop the test, so a failure is reported and the ids are still handed back.
// nodeOut is filled even when the port is not found.
kvr_id nodePort(kvr_graph graph, const char *type, const char *port, kvr_id *nodeOut) {
    kvr_id node = kvr_graphDirectCreateNode(graph, type, nullptr);
    EXPECT_NE(0u, node) << type;
    if (nodeOut)
        *nodeOut = node;
    kvr_id p = kvr_graphFindNodePort(graph, node, port);
    EXPECT_NE(0u, p) << port;
    return p;
}

// Captures stdout only; callers that want stderr too add 2>&1. Returns the exit code, or -1 when
// the command could not be started or was ended by a signal. If the pipe cannot be opened, output
// is left as it was.
int run(const std::string &command, std::string *output) {
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    char buf[4096];
    size_t n;
    // Read to the end before pclose, or a command with much output could be cut off while still
    // writing.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        text.append(buf, n);
    int status = pclose(pipe);
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string tempFolder() {
    // Kept until the program ends, then removed: a test that removes its own earlier loses
    // nothing, one that fails half way leaves nothing behind.
    static std::mutex mutex;
    // A deque does not move its elements when it grows at the end, so the folder objects stay in
    // place.
    static std::deque<lumi_test::CTempFolder> made;
    // Held until the returned path has been built, so tests may ask for folders from several
    // threads.
    std::lock_guard<std::mutex> lock(mutex);
    return made.emplace_back().path();
}

}  // namespace kvrtest
