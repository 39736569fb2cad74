// med/media/kvr_video_sink.cpp: the "dump" node, its connector work function and the checked
// row copy.
#include "med/media/kvr_video_sink.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "kvrhandle/kvr_ref.h"

namespace med {

namespace {

using kvrhandle::CKvrRef;

// Receives decoded pictures at the end of the graph and hands them to a listener.
// `addKVRVideoSink` adds the node with its input port and fixes the picture format; when something
// connects to that port, `sinkConnect` installs `sinkWork` and passes the listener from node to
// connector. `sinkWork` then empties the queue, reporting pictures and the end of the stream.
// `copyKVRVideoPixels` turns a picture's table into tightly packed rows after checking its layout
// against the data block.
int sinkWork(kvr_connector connector) {
    auto* listener = static_cast<IKVRVideoSinkListener*>(kvr_portConnectorGetUserData(connector));
    CKvrRef<kvr_list> queue = CKvrRef<kvr_list>::adopt(kvr_portConnectorGetQueue(connector));
    if (!listener || !queue)
        return 0;
    try {
        while (kvr_listGetEntryCount(queue.get()) > 0) {
            // The entry leaves the queue before it is looked at, so skipping an unsuitable one
            // still moves the loop on. Its reference ends with this pass: a listener that wants
            // the pixels later has to copy them during the call.
            CKvrRef<kvr_value> entry = CKvrRef<kvr_value>::adopt(kvr_listRemoveFirst(queue.get()));
            kvr_table table = kvr_asTable(entry.get());
            if (!table)
                continue;
            if (kvr_tableGetInt(table, "endofstream", 0) != 0) {
                listener->onSinkEndOfStream();
            } else {
                void* data = nullptr;
                size_t size = 0;
                // An entry without a data block is dropped silently, and the step still counts as
                // done.
                if (kvr_tableGetData(table, "data", &data, &size))
                    listener->onSinkPicture(table);
            }
        }
    } catch (const std::exception&) {
        // A picture that cannot be built (out of memory) fails the step; the request
        // prints the framework's log and goes on.
        return 0;
    }
    return 1;
}

// The framework's setters report success as 0, while this callback answers 1 for success and 0 for
// refusal, hence the reversed test at the end.
int sinkConnect(kvr_port port, kvr_connector connector) {
    CKvrRef<kvr_list> queue = CKvrRef<kvr_list>::adopt(kvr_portConnectorGetQueue(connector));
    // One entry: the decoder runs at most one picture ahead of the sink.
    if (!queue || kvr_listSetMaxEntryCount(queue.get(), 1) != 0)
        return 0;
    if (kvr_portConnectorSetWorkFunc(connector, &sinkWork) != 0)
        return 0;
    void* listener = kvr_nodeGetUserData(kvr_portGetNode(port));
    return kvr_portConnectorSetUserData(connector, listener) == 0 ? 1 : 0;
}

}  // namespace

// The names "dump" and "dump.videoin" are the ones `buildDecoderChain` searches for. The listener
// is kept as a plain pointer, so it must outlive the graph. On false a partly set up node may
// remain in the graph, which the caller has to discard.
bool addKVRVideoSink(kvr_graph graph, wxSize size, IKVRVideoSinkListener* listener) {
    CKvrRef<kvr_node> node = CKvrRef<kvr_node>::adopt(kvr_graphAddNewNode(graph, "dump"));
    if (!node || kvr_nodeSetUserData(node.get(), listener) != 0)
        return false;
    CKvrRef<kvr_port> port =
        CKvrRef<kvr_port>::adopt(kvr_nodeAddNewPort(node.get(), KVR_PORT_IN, "dump.videoin"));
    CKvrRef<kvr_table> description =
        CKvrRef<kvr_table>::adopt(kvr_newTable(kvr_objectGetContext(graph)));
    if (!port || !description)
        return false;
    kvr_table d = description.get();
    kvr_tableSetString(d, "portclass", "data");
    kvr_tableSetString(d, "mediatype", "video");
    kvr_tableSetString(d, "format", "rgb.interleaved");
    // Each pixel is a 32-bit value with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
    // Red 0x11, green 0x22, blue 0x33 give 0x112233 in the low 24 bits, stored on a little-endian
    // machine as 33 22 11 and a fourth byte.
    kvr_tableSetInt(d, "bitsperpixel", 32);
    kvr_tableSetInt(d, "rgb.bits.r", 8);
    kvr_tableSetInt(d, "rgb.bits.g", 8);
    kvr_tableSetInt(d, "rgb.bits.b", 8);
    kvr_tableSetInt(d, "rgb.offset.r", 16);
    kvr_tableSetInt(d, "rgb.offset.g", 8);
    kvr_tableSetInt(d, "rgb.offset.b", 0);
    kvr_tableSetInt(d, "width", size.GetWidth());
    kvr_tableSetInt(d, "height", size.GetHeight());
    kvr_tableSetFract(d, "framerate", 0, 25, 1);
    return kvr_portSetDescription(port.get(), kvr_asValue(d)) == 0 &&
           kvr_portSetMinConnections(port.get(), 0) == 0 &&
           kvr_portSetMaxConnections(port.get(), -1) == 0 &&
           kvr_portSetOnConnectFunc(port.get(), &sinkConnect) == 0;
}

// All checks come before the first write, so `pixels` is unchanged when this returns false. The
// copied rows are `width * 4` bytes each, without padding, in picture order whatever the direction
// of the source.
bool copyKVRVideoPixels(kvr_table entry, SKVRVideoPixels& pixels) {
    const char* format = kvr_tableGetString(entry, "format", "rgb.interleaved");
    if (std::strcmp(format, "rgb.interleaved") != 0)
        return false;
    const int64_t width = kvr_tableGetInt(entry, "width", 0);
    const int64_t height = kvr_tableGetInt(entry, "height", 0);
    if (width <= 0 || height <= 0 || width > kMaxSinkPictureSide || height > kMaxSinkPictureSide)
        return false;
    void* data = nullptr;
    size_t size = 0;
    if (!kvr_tableGetData(entry, "data", &data, &size) || !data)
        return false;
    const int64_t rowBytes = width * 4;
    // Without an entry of its own, the picture counts as packed: one row directly after the other,
    // starting at offset 0.
    const int64_t lineDelta = kvr_tableGetInt(entry, "linedelta", rowBytes);
    const int64_t firstLine = kvr_tableGetInt(entry, "firstlineoffset", 0);
    // Both the first and the last row must lie wholly inside the block (a negative line
    // delta walks up from the first row).
    if (std::llabs(lineDelta) > int64_t(1) << 30 || firstLine < 0)
        return false;
    const int64_t lastLine = firstLine + (height - 1) * lineDelta;
    if (std::min(firstLine, lastLine) < 0 ||
        std::max(firstLine, lastLine) + rowBytes > static_cast<int64_t>(size))
        return false;

    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    const double aspect = kvr_tableGetDouble(entry, "pixelaspectratio", 1.0);
    // Zero, negative, not-a-number and values from 100 up all fall back to square pixels.
    pixels.pixelAspectRatio = aspect > 0 && aspect < 100 ? aspect : 1.0;
    pixels.rows.resize(static_cast<size_t>(rowBytes * height));
    const auto* source = static_cast<const uint8_t*>(data);
    // The source advances by the line delta, which may be negative or include padding; the target
    // advances by the bare row size.
    for (int64_t y = 0; y < height; ++y)
        std::memcpy(pixels.rows.data() + y * rowBytes, source + firstLine + y * lineDelta,
                    static_cast<size_t>(rowBytes));
    return true;
}

}  // namespace med
