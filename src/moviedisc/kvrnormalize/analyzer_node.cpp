// moviedisc/kvrnormalize/analyzer_node.cpp: plug-in registration, node
// creation and the work step of the loudness analyser.
#include "moviedisc/kvrnormalize/analyzer_node.h"

#include <cmath>
#include <exception>
#include <limits>

#include "kvrhandle/kvr_ref.h"
#include "kvrhandle/plugin_parts.h"
#include "moviedisc/kvrnormalize/background_analysis.h"

namespace moviedisc::kvrnormalize {

using kvrhandle::CKvrRef;

namespace {

// The one format: stereo 16-bit signed samples at 44100 per second.
constexpr int32_t kChannels = 2;
// The input port's format and the analysator's setup are both built from these values, so a change
// here reaches both. One second of sound is 2 * 2 * 44100 = 176400 bytes.
constexpr int32_t kBytesPerSample = 2;
constexpr int32_t kSampleRate = 44100;
// The level that needs no gain, and the divisor of the gain value.
constexpr double kReferenceLevel = 89.0;
constexpr double kGainDivisor = 32767.0;

// Stops and gives false at the first entry that cannot be set. The sample width goes in as bits: 8
// * 2 = 16.
bool fillFormat(kvr_table format) {
    return kvr_tableSetString(format, "portclass", "data") &&
           kvr_tableSetString(format, "mediatype", "audio") &&
           kvr_tableSetString(format, "format", "pcm.interleaved") &&
           kvr_tableSetInt(format, "pcm.bitspervalue", 8 * kBytesPerSample) &&
           kvr_tableSetInt(format, "pcm.signed", 1) &&
           kvr_tableSetInt(format, "channels", kChannels) &&
           kvr_tableSetInt(format, "samplerate", kSampleRate);
}

}  // namespace

/// What the analyser keeps per node made in a graph; freed with the node.
struct CAnalyzerNode::SNodeData {
    SNodeData(CAnalyzerNode* owner, peru::P<CBackgroundAnalysis> analysis)
        : owner(owner), analysis(std::move(analysis)) {}
    /// Releases the queue; the member then stops the analysis.
    ~SNodeData() {
        if (in)
            kvr_release(in);
    }
    bool work(kvr_node node) { return owner->work(node, *this); }

    // Not a counted reference: the CAnalyzerNode has to outlive every work call on its nodes.
    CAnalyzerNode* owner;
    peru::P<CBackgroundAnalysis> analysis;
    kvr_id id = 0;
    kvr_list in = nullptr;
    bool finished = false;
};

CAnalyzerNode::CAnalyzerNode(kvr_context context, const std::string& name)
    : m_context(context), m_name(name), m_inPortName(name + ".in") {
    // The library first: when it is missing nothing is registered.
    m_sonutil = peru::newObject<sonutilhandler::CSonutilHandler>();
    m_plugin = kvrhandle::registerPlugin(context, name, this, &createNodeEntry,
                                         &kvrhandle::forgetPluginOwner);
    CKvrRef<kvr_table> format = CKvrRef<kvr_table>::adopt(kvr_newTable(context));
    m_formats = kvrhandle::newFormatList(context, format.get(), format && fillFormat(format.get()));
}

CAnalyzerNode::~CAnalyzerNode() {
    kvr_release(m_formats);
    kvrhandle::removePlugin(m_context, m_plugin);
}

kvr_id CAnalyzerNode::createNodeEntry(kvr_plugin plugin, kvr_graph graph) {
    auto* owner = static_cast<CAnalyzerNode*>(kvr_pluginGetUserData(plugin));
    if (!owner)
        return 0;
    // The framework calls this through a function pointer, so exceptions are stopped here; 0
    // stands for no node made.
    try {
        return owner->createNode(graph);
    } catch (const std::exception& error) {
        // No node: the builder raises its own error, the log keeps the reason.
        kvr_logWrite(owner->m_context, error.what());
    }
    return 0;
}

kvr_id CAnalyzerNode::createNode(kvr_graph graph) {
    std::unique_ptr<sonutilhandler::CNormalizeAnalysator> analysator =
        m_sonutil->createNormalizeAnalysator();
    // The analysator must be set up before CBackgroundAnalysis gets it. Any code but 0 gives up
    // before a node is added to the graph.
    if (analysator->initialize(kChannels, kBytesPerSample, kSampleRate) != 0)
        return 0;
    auto owned = std::make_unique<SNodeData>(
        this, peru::newObject<CBackgroundAnalysis>(std::move(analysator)));
    // Kept because the move below empties owned. The node holds the data from then on, so the
    // pointer is used only once the node is known to exist.
    SNodeData* data = owned.get();
    CKvrRef<kvr_node> node = kvrhandle::addNodeWithData(graph, m_name, std::move(owned));
    if (!node)
        return 0;
    CKvrRef<kvr_port> in = kvrhandle::addSingleConnectionPort(
        node.get(), KVR_PORT_IN, m_inPortName, m_formats,
        &kvrhandle::keepQueueOnConnect<SNodeData, &SNodeData::in>, data);
    if (!in)
        return 0;
    data->id = kvr_nodeGetID(node.get());
    return data->id;
}

bool CAnalyzerNode::work(kvr_node node, SNodeData& data) {
    if (!data.finished && data.in) {
        // At most one entry is taken per call. Adopting it means it is released when this block
        // ends, on the error returns too.
        CKvrRef<kvr_value> entry = CKvrRef<kvr_value>::adopt(kvr_listRemoveFirst(data.in));
        if (kvr_table block = kvr_asTable(entry.get())) {
            void* samples = nullptr;
            size_t size = 0;
            auto failed = [&](int code) {
                kvr_nodeSetError(node,
                                 ("loudness analysis failed: " + std::to_string(code)).c_str());
                return false;
            };
            if (kvr_tableGetInt(block, "endofstream", 0) != 0) {
                // Set before finish, so a failing end is not run a second time.
                data.finished = true;
                if (int code = data.analysis->finish())
                    return failed(code);
                double level = data.analysis->getLevel();
                // The gain comes from the distance to the reference: a level of 83 asks for 89 -
                // 83 = 6 dB, one of 95 for -6 dB. An infinite or NaN level would spoil the factor,
                // so it becomes 89 and the difference 0.
                if (!std::isfinite(level))
                    level = kReferenceLevel;  // nothing measurable: no gain
                m_gainFactor =
                    m_sonutil->convertDeltaDBValue(kReferenceLevel - level) / kGainDivisor;
            } else if (kvr_tableGetData(block, "data", &samples, &size) && size > 0) {
                // analyze takes a 32-bit byte count, and a larger size would change its value in
                // the cast below.
                if (size > size_t(std::numeric_limits<int32_t>::max())) {
                    kvr_nodeSetError(node, "sound block too large for the analysator");
                    return false;
                }
                // The samples are copied, so the entry may go right after. The code can belong to
                // an earlier block, as measuring runs behind.
                if (int code = data.analysis->analyze(samples, int32_t(size)))
                    return failed(code);
            }
        }
    }
    // An empty queue alone does not finish the node; only the end-of-stream mark does.
    kvr_nodeSetFinishedForNow(node, data.finished ? 1 : 0);
    return true;
}

}  // namespace moviedisc::kvrnormalize
