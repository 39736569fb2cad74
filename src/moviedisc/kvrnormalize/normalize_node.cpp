// moviedisc/kvrnormalize/normalize_node.cpp: plug-in registration, node
// creation and the work step of the normaliser.
#include "moviedisc/kvrnormalize/normalize_node.h"

#include <memory>

#include "kvrhandle/kvr_ref.h"
#include "kvrhandle/plugin_parts.h"
#include "moviedisc/kvrnormalize/pcm_gain.h"

namespace moviedisc::kvrnormalize {

using kvrhandle::CKvrRef;

/// What the normaliser keeps per node made in a graph; freed with the node.
struct CNormalizeNode::SNodeData {
    explicit SNodeData(CNormalizeNode* owner) : owner(owner) {}
    ~SNodeData() {
        // A queue is still null when its port was never connected.
        if (in)
            kvr_release(in);
        if (out)
            kvr_release(out);
    }
    bool work(kvr_node node) { return owner->work(node, *this); }

    // A plain pointer, so the CNormalizeNode has to outlive every work call on its nodes.
    CNormalizeNode* owner;
    kvr_id id = 0;
    kvr_list in = nullptr;
    kvr_list out = nullptr;
    bool finished = false;
    double gain = -1.0;  // taken at the first data block
};

CNormalizeNode::CNormalizeNode(kvr_context context, CAnalyzerNode* analyzer,
                               const std::string& name, int32_t sampleRate, int32_t channelCount,
                               int32_t bytesPerSample)
    : m_context(context), m_name(name), m_inPortName(name + ".in"), m_outPortName(name + ".out"),
      m_sampleRate(sampleRate), m_channelCount(channelCount), m_bytesPerSample(bytesPerSample),
      m_analyzer(analyzer) {
    // Both entries find this object again through the plug-in's user data. The destroy entry is
    // the class's own because it also has to let go of the analyser.
    m_plugin =
        kvrhandle::registerPlugin(context, name, this, &createNodeEntry, &pluginDestroyedEntry);
    CKvrRef<kvr_table> format = CKvrRef<kvr_table>::adopt(kvr_newTable(context));
    kvr_table table = format.get();
    // The chain stops at the first entry that cannot be set, and also when no table could be made;
    // newFormatList is told through filled. Two bytes per sample give 8 * 2 = 16 bits.
    const bool filled = table && kvr_tableSetString(table, "portclass", "data") &&
                        kvr_tableSetString(table, "mediatype", "audio") &&
                        kvr_tableSetString(table, "format", "pcm.interleaved") &&
                        kvr_tableSetInt(table, "samplerate", sampleRate) &&
                        kvr_tableSetInt(table, "channels", channelCount) &&
                        kvr_tableSetInt(table, "pcm.bitspervalue", 8 * int64_t(bytesPerSample)) &&
                        kvr_tableSetInt(table, "pcm.signed", 1);
    m_formats = kvrhandle::newFormatList(context, table, filled);
}

CNormalizeNode::~CNormalizeNode() {
    kvr_release(m_formats);
    kvrhandle::removePlugin(m_context, m_plugin);
}

kvr_id CNormalizeNode::createNodeEntry(kvr_plugin plugin, kvr_graph graph) {
    auto* owner = static_cast<CNormalizeNode*>(kvr_pluginGetUserData(plugin));
    return owner ? owner->createNode(graph) : 0;
}

void CNormalizeNode::pluginDestroyedEntry(kvr_plugin plugin) {
    // Dropping the analyser here covers a normaliser that never saw a data block and so never let
    // go of it in scaleBlock.
    if (auto* owner = static_cast<CNormalizeNode*>(kvr_pluginGetUserData(plugin)))
        owner->m_analyzer = nullptr;
    // After this createNodeEntry finds no owner and answers 0, and a second call of this entry
    // leaves the object alone.
    kvr_pluginSetUserData(plugin, nullptr);
}

kvr_id CNormalizeNode::createNode(kvr_graph graph) {
    auto owned = std::make_unique<SNodeData>(this);
    // The move below empties owned, but the ports and the id still need the data, which the node
    // holds by then.
    SNodeData* data = owned.get();
    CKvrRef<kvr_node> node = kvrhandle::addNodeWithData(graph, m_name, std::move(owned));
    if (!node)
        return 0;
    CKvrRef<kvr_port> in = kvrhandle::addSingleConnectionPort(
        node.get(), KVR_PORT_IN, m_inPortName, m_formats,
        &kvrhandle::keepQueueOnConnect<SNodeData, &SNodeData::in>, data);
    // The output port is tried only after the input port was made, so the single check of out
    // below covers both.
    CKvrRef<kvr_port> out =
        in ? kvrhandle::addSingleConnectionPort(
                 node.get(), KVR_PORT_OUT, m_outPortName, m_formats,
                 &kvrhandle::keepQueueOnConnect<SNodeData, &SNodeData::out>, data)
           : CKvrRef<kvr_port>();
    if (!out)
        return 0;
    data->id = kvr_nodeGetID(node.get());
    return data->id;
}

bool CNormalizeNode::work(kvr_node node, SNodeData& data) {
    // A block is taken only when the output queue is empty, so this node never has more than one
    // block waiting there. Otherwise the input stays queued for a later call.
    if (!data.finished && data.in && data.out && kvr_listGetEntryCount(data.in) > 0 &&
        kvr_listGetEntryCount(data.out) == 0) {
        CKvrRef<kvr_value> entry = CKvrRef<kvr_value>::adopt(kvr_listRemoveFirst(data.in));
        if (kvr_table block = kvr_asTable(entry.get())) {
            // Cloning the whole table carries its other entries along; only "data" is replaced, in
            // scaleBlock.
            CKvrRef<kvr_value> copyValue = CKvrRef<kvr_value>::adopt(kvr_valueClone(entry.get()));
            kvr_table copy = kvr_asTable(copyValue.get());
            if (!copy) {
                kvr_nodeSetError(node, "could not copy the sound block");
                return false;
            }
            // The marked block is still copied and passed on below, so the next node sees the end
            // too. Samples in the same block are scaled as usual.
            if (kvr_tableGetInt(block, "endofstream", 0) != 0)
                data.finished = true;
            void* samples = nullptr;
            size_t size = 0;
            // A block without samples goes on as a plain copy and does not fix the gain.
            if (kvr_tableGetData(block, "data", &samples, &size) && size > 0 &&
                !scaleBlock(node, data, copy, samples, size))
                return false;
            entry.reset();
            if (!kvr_listAdd(data.out, copyValue.get(), copy))
                return false;
        }
    }
    kvr_nodeSetFinishedForNow(node, data.finished ? 1 : 0);
    return true;
}

bool CNormalizeNode::scaleBlock(kvr_node node, SNodeData& data, kvr_table copy, const void* samples,
                                size_t size) {
    // Negative means not taken yet. The factor is read at the first data block instead of at node
    // creation, because the analyser answers 1.0 until its stream has ended. A factor of 0.5 read
    // here then holds for all later blocks of the node, and the analyser is no longer needed.
    if (data.gain < 0) {
        data.gain = m_analyzer ? m_analyzer->getGainFactor() : 1.0;
        m_analyzer = nullptr;
    }
    // Checked before anything is allocated, and it leaves just two widths for the choice at the
    // end.
    if (m_bytesPerSample != 1 && m_bytesPerSample != 2) {
        kvr_nodeSetError(
            node,
            ("unsupported sample width of " + std::to_string(m_bytesPerSample) + " bytes").c_str());
        return false;
    }
    // The source's block may be shared with other tables: the scaled samples
    // go to a block of the copy's own, in the same pass.
    void* scaled = nullptr;
    if (!kvr_tableAllocData(copy, "data", size, &scaled) || !scaled) {
        kvr_nodeSetError(node, "could not make the scaled sound block");
        return false;
    }
    const auto* in = static_cast<const uint8_t*>(samples);
    auto* out = static_cast<uint8_t*>(scaled);
    // The multiplier is worked out again for each block, but from the stored gain, so the loudness
    // does not jump between blocks. Input and output have the same size in bytes.
    if (m_bytesPerSample == 2)
        scalePcm16(in, out, size, pcm16Multiplier(data.gain));
    else
        scalePcm8(in, out, size, pcm8Multiplier(data.gain));
    return true;
}

}  // namespace moviedisc::kvrnormalize
