// moviedisc/support/graph_nodes.cpp: the scripted source and the capturing
// sink over the framework's C interface.
#include "moviedisc/support/graph_nodes.h"

#include <cstdlib>
#include <cstring>

#include "kvrhandle/kvr_ref.h"

namespace nodetest {

namespace {

// Implements node types for hand-built graphs: a source that sends a script's tables, a sink that
// records what arrives and a node that always fails. Registering a type stores the test's script
// or capture as the plugin's user data; the create function picks it up and attaches a state
// object to the new node. The connect callbacks put the connection's queue into that state, and
// the work functions then move one table per call through it. Destroying a node frees its state
// but leaves the script or capture to the test.
struct SSourceState {
    SScript* script;
    kvr_list queue = nullptr;
    // The position is kept per node and not in the script, so two nodes made from one script each
    // send it from the start.
    size_t index = 0;
    int64_t round = 0;
};

// The queue is a reference this state owns, null until the port is connected. The capture is only
// borrowed and must outlive the node, because destroySink still writes to it.
struct SSinkState {
    SCapture* capture;
    kvr_list queue = nullptr;
};

// The cast is unchecked: TState must be the type that the node's create function attached.
template <class TState> TState* stateOf(kvr_node node) {
    return static_cast<TState*>(kvr_nodeGetUserData(node));
}

// Connecting again replaces the queue, so the earlier reference is released first. Answers 0, a
// failure, when the connector has no queue.
int keepQueue(kvr_list& stored, kvr_connector connector) {
    if (stored)
        kvr_release(stored);
    stored = kvr_portConnectorGetQueue(connector);
    return stored ? 1 : 0;
}

int sourceConnect(kvr_port port, kvr_connector connector) {
    return keepQueue(stateOf<SSourceState>(kvr_portGetNode(port))->queue, connector);
}

int sinkConnect(kvr_port port, kvr_connector connector) {
    return keepQueue(stateOf<SSinkState>(kvr_portGetNode(port))->queue, connector);
}

int sourceWork(kvr_node node) {
    SSourceState& s = *stateOf<SSourceState>(node);
    // Waits until the last table has been taken, so this source never has more than one waiting in
    // the queue. Having nothing to do still counts as success.
    if (!s.queue || kvr_listGetEntryCount(s.queue) > 0)
        return 1;
    SScript& script = *s.script;
    // A script without tables goes straight to the end of stream, whatever its rounds; indexing it
    // would be out of range.
    if (s.round < script.rounds && !script.tables.empty()) {
        kvr_table table = script.tables[s.index];
        // With two tables and two rounds the order is A, B, A, B: after B the index reaches 2,
        // returns to 0 and the round goes up.
        if (++s.index == script.tables.size()) {
            s.index = 0;
            ++s.round;
        }
        return kvr_listAdd(s.queue, kvr_asValue(table), table);
    }
    if (script.endOfStream) {
        // The new table's reference is held here so that it is released whether or not the add
        // succeeds.
        kvrhandle::CKvrRef<kvr_table> end =
            kvrhandle::CKvrRef<kvr_table>::adopt(newEndOfStream(kvr_objectGetContext(node)));
        if (!kvr_listAdd(s.queue, kvr_asValue(end.get()), end.get()))
            return 0;
    }
    kvr_nodeSetFinishedForNow(node, 1);
    return 1;
}

int sinkWork(kvr_node node) {
    SSinkState& s = *stateOf<SSinkState>(node);
    if (!s.queue)
        return 1;
    // The removed entry's reference now belongs to this function; each path below must release it
    // or hand it on.
    kvr_value value = kvr_listRemoveFirst(s.queue);
    kvr_table table = kvr_asTable(value);
    if (!table) {
        kvr_release(value);
        return 1;
    }
    SCapture& capture = *s.capture;
    // The end-of-stream table is counted as well.
    ++capture.count;
    void* data = nullptr;
    size_t size = 0;
    if (capture.keepBytes && kvr_tableGetData(table, "data", &data, &size))
        capture.bytes.append(static_cast<const char*>(data), size);
    if (kvr_tableGetInt(table, "endofstream", 0)) {
        capture.endOfStream = true;
        kvr_nodeSetFinishedForNow(node, 1);
    }
    // Keeping the table passes its reference to the capture, whose destructor releases it;
    // otherwise it ends here. The table and the value are the same object, so only one of the two
    // may happen.
    if (capture.keepTables)
        capture.tables.push_back(table);
    else
        kvr_release(value);
    return 1;
}

// Releases the queue only; the tables stay with the script, which may serve other nodes.
void destroySource(kvr_node node) {
    SSourceState* s = stateOf<SSourceState>(node);
    if (s->queue)
        kvr_release(s->queue);
    delete s;
}

void destroySink(kvr_node node) {
    SSinkState* s = stateOf<SSinkState>(node);
    s->capture->nodeDestroyed = true;
    if (s->queue)
        kvr_release(s->queue);
    delete s;
}

kvr_id createSource(kvr_plugin plugin, kvr_graph graph) {
    std::string name = kvr_pluginGetName(plugin);
    kvr_node node = kvr_graphAddNewNode(graph, name.c_str());
    kvr_nodeSetUserData(node,
                        new SSourceState{static_cast<SScript*>(kvr_pluginGetUserData(plugin))});
    kvr_nodeSetWorkFunc(node, &sourceWork);
    kvr_nodeSetDestroyFunc(node, &destroySource);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_OUT, (name + ".out").c_str());
    kvr_portSetOnConnectFunc(port, &sourceConnect);
    kvr_release(port);
    // The id is read before this function gives up its reference, and it is all the caller gets.
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

kvr_id createSink(kvr_plugin plugin, kvr_graph graph) {
    std::string name = kvr_pluginGetName(plugin);
    auto* capture = static_cast<SCapture*>(kvr_pluginGetUserData(plugin));
    kvr_node node = kvr_graphAddNewNode(graph, name.c_str());
    kvr_nodeSetUserData(node, new SSinkState{capture});
    kvr_nodeSetWorkFunc(node, &sinkWork);
    kvr_nodeSetDestroyFunc(node, &destroySink);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_IN, (name + ".in").c_str());
    kvr_portSetOnConnectFunc(port, &sinkConnect);
    // The description is read when the node is created, so a test must set it before that.
    if (capture->description)
        kvr_portSetDescription(port, kvr_asValue(capture->description));
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

int failingWork(kvr_node node) {
    kvr_nodeSetError(node, "broken on purpose");
    return 0;
}

// This node has no state, hence no user data, connect or destroy callback.
kvr_id createFailing(kvr_plugin plugin, kvr_graph graph) {
    std::string name = kvr_pluginGetName(plugin);
    kvr_node node = kvr_graphAddNewNode(graph, name.c_str());
    kvr_nodeSetWorkFunc(node, &failingWork);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_IN, (name + ".in").c_str());
    kvr_release(port);
    kvr_id id = kvr_nodeGetID(node);
    kvr_release(node);
    return id;
}

// The data pointer is stored as it is, without taking ownership, and comes back in the create
// function.
void registerType(kvr_context context, const char* name, void* data,
                  kvr_direct_create_node_func create) {
    kvr_plugin plugin = kvr_newPlugin(context, name);
    kvr_pluginSetUserData(plugin, data);
    kvr_pluginSetDirectCreateNodeFunc(plugin, create);
    kvr_release(plugin);
}

}  // namespace

SScript::~SScript() {
    for (kvr_table table : tables)
        kvr_release(table);
}

// Also releases the description, so a test that sets one hands over its reference.
SCapture::~SCapture() {
    for (kvr_table table : tables)
        kvr_release(table);
    if (description)
        kvr_release(description);
}

void registerScriptedSource(kvr_context context, const char* name, SScript* script) {
    registerType(context, name, script, &createSource);
}

void registerCapture(kvr_context context, const char* name, SCapture* capture) {
    registerType(context, name, capture, &createSink);
}

void registerFailingNode(kvr_context context, const char* name) {
    registerType(context, name, nullptr, &createFailing);
}

kvr_table newPictureFrame(kvr_context context, int width, int height, double time,
                          int64_t lineDelta, size_t blockBytes) {
    if (lineDelta == 0)
        lineDelta = int64_t(width) * 4;
    // A negative distance means bottom-up lines. With width 4, height 3 and a distance of -16 the
    // top line starts at 32 and the next ones at 16 and 0.
    const int64_t firstLineOffset = lineDelta < 0 ? -lineDelta * (height - 1) : 0;
    // Comes after the default distance is filled in, because the size depends on it.
    if (blockBytes == 0)
        blockBytes = size_t(std::abs(lineDelta)) * size_t(height);
    kvr_table frame = kvr_newTable(context);
    kvr_tableSetString(frame, "portclass", "data");
    kvr_tableSetString(frame, "mediatype", "video");
    kvr_tableSetString(frame, "format", "rgb.interleaved");
    kvr_tableSetInt(frame, "width", width);
    kvr_tableSetInt(frame, "height", height);
    kvr_tableSetInt(frame, "firstlineoffset", firstLineOffset);
    kvr_tableSetInt(frame, "linedelta", lineDelta);
    kvr_tableSetDouble(frame, "presentationtime", time);
    void* data = nullptr;
    kvr_tableAllocData(frame, "data", blockBytes, &data);
    auto* bytes = static_cast<uint8_t*>(data);
    for (int y = 0; y < height; ++y) {
        int64_t line = firstLineOffset + y * lineDelta;
        // A block given too small for the picture is filled only with the lines that fit whole,
        // while the table still announces the full height.
        if (line < 0 || size_t(line) + size_t(width) * 4 > blockBytes)
            continue;
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = bytes + line + x * 4;
            // Coordinates wrap at 256, as they are stored in a byte.
            pixel[0] = uint8_t(x);
            pixel[1] = uint8_t(y);
            pixel[2] = 7;
            pixel[3] = 0;
        }
    }
    return frame;
}

kvr_table newSoundBlock(kvr_context context, const std::vector<int16_t>& samples, int sampleRate,
                        int channels, double time) {
    kvr_table block = kvr_newTable(context);
    kvr_tableSetString(block, "portclass", "data");
    kvr_tableSetString(block, "mediatype", "audio");
    kvr_tableSetString(block, "format", "pcm.interleaved");
    kvr_tableSetInt(block, "samplerate", sampleRate);
    kvr_tableSetInt(block, "channels", channels);
    kvr_tableSetInt(block, "pcm.bitspervalue", 16);
    kvr_tableSetInt(block, "pcm.signed", 1);
    kvr_tableSetDouble(block, "presentationtime", time);
    // The samples count the values of all channels: 4410 stereo frames are 8820 values or 17640
    // bytes.
    kvr_tableSetData(block, "data", samples.data(), samples.size() * sizeof(int16_t));
    return block;
}

kvr_table newEndOfStream(kvr_context context) {
    kvr_table end = kvr_newTable(context);
    kvr_tableSetInt(end, "endofstream", 1);
    return end;
}

kvr_id createAndFindPort(kvr_graph graph, const std::string& type, const std::string& port,
                         kvr_id* node) {
    kvr_id made = kvr_graphDirectCreateNode(graph, type.c_str(), nullptr);
    // Written even when creation failed, in which case the caller gets 0.
    if (node)
        *node = made;
    return made ? kvr_graphFindNodePort(graph, made, port.c_str()) : 0;
}

bool connect(kvr_graph graph, kvr_id out, kvr_id in) {
    // An id of 0 from createAndFindPort gives false here, so its results can be passed on
    // unchecked.
    return out && in && kvr_graphCreateConnection(graph, out, in);
}

}  // namespace nodetest
