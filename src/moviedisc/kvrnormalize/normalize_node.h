// moviedisc/kvrnormalize/normalize_node.h: the normaliser, between the sound
// status node and the sound encoder of the main graph.
#pragma once

#include <cstdint>
#include <string>

#include "moviedisc/kvrnormalize/analyzer_node.h"
#include "moviedisc_kvrnormalize_export.h"
#include "peru/object.h"
#include "peru/p.h"
#include "tlm_kvr.h"

namespace moviedisc::kvrnormalize {

/// One node type "name" (ports "name.in" and "name.out", one connection
/// each) registered in a framework context while the object lives. Passes
/// one block per work step, once the next node took the previous one: a copy
/// of the block's table whose samples are scaled by the gain factor that the
/// analyser found, taken at the first block (the analyser is then let go).
/// The samples saturate instead of wrapping. Made with `peru::newObject` by
/// the graph construction; the framework calls its nodes on the thread that
/// drives the graph. A sample width other than 1 or 2 bytes fails the work
/// step. Raises nothing itself.
class MOVIEDISC_KVRNORMALIZE_EXPORT CNormalizeNode : public peru::CObject {
public:
    /// `analyzer` may be null (gain factor 1.0).
    CNormalizeNode(kvr_context context, CAnalyzerNode* analyzer, const std::string& name,
                   int32_t sampleRate, int32_t channelCount, int32_t bytesPerSample);
    ~CNormalizeNode() override;

    const std::string& getName() const { return m_name; }
    const std::string& getInPortName() const { return m_inPortName; }
    const std::string& getOutPortName() const { return m_outPortName; }

private:
    struct SNodeData;

    static kvr_id createNodeEntry(kvr_plugin plugin, kvr_graph graph);
    static void pluginDestroyedEntry(kvr_plugin plugin);

    kvr_id createNode(kvr_graph graph);
    bool work(kvr_node node, SNodeData& data);
    /// The scaled copy of a data block in `copy`; false with the node's
    /// error when the sample width is not 1 or 2 or the block cannot be made.
    bool scaleBlock(kvr_node node, SNodeData& data, kvr_table copy, const void* samples,
                    size_t size);

    kvr_context m_context;
    std::string m_name;
    std::string m_inPortName;
    std::string m_outPortName;
    int32_t m_sampleRate;
    int32_t m_channelCount;
    int32_t m_bytesPerSample;
    peru::P<CAnalyzerNode> m_analyzer;
    kvr_plugin m_plugin = nullptr;
    kvr_list m_formats = nullptr;
};

}  // namespace moviedisc::kvrnormalize
