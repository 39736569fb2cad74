// moviedisc/kvrstatus/kvr_status_node.cpp: plug-in registration, node
// creation and the work step of the status node.
#include "moviedisc/kvrstatus/kvr_status_node.h"

#include <chrono>
#include <memory>

#include "kvrhandle/kvr_ref.h"
#include "kvrhandle/plugin_parts.h"

namespace moviedisc::kvrstatus {

using kvrhandle::CKvrRef;

/// What the node keeps per node made in a graph; freed with the node.
struct CKVRStatusNode::SNodeData {
    explicit SNodeData(CKVRStatusNode* owner) : owner(owner) {}
    ~SNodeData() {
        // These are the references the node data owns: the two queues kept when the ports connect
        // and the input port detached in createNode.
        kvr_release(inPort);
        kvr_release(in);
        kvr_release(out);
    }
    bool work(kvr_node node) { return owner->work(node, *this); }

    CKVRStatusNode* owner;
    kvr_list in = nullptr;
    kvr_list out = nullptr;
    kvr_port inPort = nullptr;
    kvr_id id = 0;
    bool endOfStream = false;
    bool pictureShown = false;  // the first frame gives a picture
    int64_t lastPictureTick = 0;
};

namespace {

// A steady clock, so that setting the system time can neither hold back nor hurry the next
// picture.
int64_t monotonicMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CKVRStatusNode::CKVRStatusNode(kvr_context context, const std::string& name)
    : m_context(context), m_name(name), m_inPortName(name + ".in"), m_outPortName(name + ".out"),
      m_plugin(kvrhandle::registerPlugin(context, name, this, &createNodeEntry,
                                         &kvrhandle::forgetPluginOwner)),
      m_formats(kvr_newList(context)), m_ticks(&monotonicMilliseconds) {}

CKVRStatusNode::~CKVRStatusNode() {
    kvr_release(m_formats);
    kvrhandle::removePlugin(m_context, m_plugin);
}

// Kept out of the constructor because addFormats is virtual: during base construction the call
// could not reach the subclass's override.
void CKVRStatusNode::describeFormats() {
    CKvrRef<kvr_table> format = CKvrRef<kvr_table>::adopt(kvr_newTable(m_context));
    if (format && addFormats(format.get()))
        kvr_listAdd(m_formats, kvr_asValue(format.get()), format.get());
}

void CKVRStatusNode::setListener(IProcessListener* listener) { m_listener = listener; }

kvr_id CKVRStatusNode::createNodeEntry(kvr_plugin plugin, kvr_graph graph) {
    auto* owner = static_cast<CKVRStatusNode*>(kvr_pluginGetUserData(plugin));
    return owner ? owner->createNode(graph) : 0;
}

kvr_id CKVRStatusNode::createNode(kvr_graph graph) {
    auto owned = std::make_unique<SNodeData>(this);
    SNodeData* data = owned.get();
    // The node takes over the data, and the raw pointer stays usable only if the node was made, so
    // the null check must come before any use of it.
    CKvrRef<kvr_node> node = kvrhandle::addNodeWithData(graph, m_name, std::move(owned));
    if (!node)
        return 0;
    CKvrRef<kvr_port> out = kvrhandle::addSingleConnectionPort(
        node.get(), KVR_PORT_OUT, m_outPortName, m_formats,
        &kvrhandle::keepQueueOnConnect<SNodeData, &SNodeData::out>, nullptr);
    CKvrRef<kvr_port> in =
        out ? kvrhandle::addSingleConnectionPort(
                  node.get(), KVR_PORT_IN, m_inPortName, m_formats,
                  &kvrhandle::keepQueueOnConnect<SNodeData, &SNodeData::in>, nullptr)
            : CKvrRef<kvr_port>();
    // The input port is tried only after the output port succeeded, so this one test covers a
    // failure of either.
    if (!in)
        return 0;
    // Detached so that the reference outlives this function; SNodeData's destructor gives it back.
    data->inPort = in.detach();
    data->id = kvr_nodeGetID(node.get());
    return data->id;
}

bool CKVRStatusNode::work(kvr_node node, SNodeData& data) {
    IProcessListener* listener = m_listener.get();
    // Asked on every work step, before the queues are looked at, so an abort takes effect even
    // while no frame is waiting.
    if (listener && listener->isAborted()) {
        kvr_nodeSetError(node, "aborted by the process listener");
        return false;
    }
    // Takes a frame only when the previous one has left the output queue, so at most one waits
    // there and a slow next node holds this one back.
    if (!data.endOfStream && data.in && data.out && kvr_listGetEntryCount(data.out) == 0) {
        CKvrRef<kvr_value> entry = CKvrRef<kvr_value>::adopt(kvr_listRemoveFirst(data.in));
        if (kvr_table frame = kvr_asTable(entry.get())) {
            if (kvr_tableGetInt(frame, "endofstream", 0) != 0)
                data.endOfStream = true;
            const double time = kvr_tableGetDouble(frame, "presentationtime", 0.0);
            // The table that marks the end is not reported to the listener, but it is still passed
            // on below so that the next node sees it.
            if (listener && !data.endOfStream) {
                const int64_t interval = pictureInterval(frame);
                listener->onProgressTimestamp(node, time);
                const int64_t now = m_ticks();
                // The comparison is strict: with an interval of 250 and the last picture at tick
                // 1000, tick 1250 gives none and 1251 does. The flag is needed because the clock's
                // starting point is arbitrary, so a zero tick cannot stand for "never".
                if (!data.pictureShown || data.lastPictureTick + interval < now) {
                    emitPicture(frame, listener);
                    data.pictureShown = true;
                    data.lastPictureTick = now;
                }
            }
            // Passed on only after the reports, since the listener's picture may point into this
            // frame's memory. `entry` holds the frame until the function returns.
            if (!kvr_listAdd(data.out, entry.get(), frame))
                return false;
        }
    }
    // Also reached when no frame was moved: an empty input or an occupied output is an ordinary
    // step, not an error.
    kvr_nodeSetFinishedForNow(node, data.endOfStream ? 1 : 0);
    return true;
}

}  // namespace moviedisc::kvrstatus
