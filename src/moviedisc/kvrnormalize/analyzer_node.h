// moviedisc/kvrnormalize/analyzer_node.h: the loudness analyser, the last
// node of the loudness-analysis graph.
#pragma once

#include <memory>
#include <string>

#include "moviedisc_kvrnormalize_export.h"
#include "peru/object.h"
#include "peru/p.h"
#include "sonutilhandler/sonutil_handler.h"
#include "tlm_kvr.h"

namespace moviedisc::kvrnormalize {

/// One node type "name" (input port "name.in", one connection) registered in
/// a framework context while the object lives. Accepts 16-bit signed stereo
/// PCM at 44100 samples per second, feeds every block to a loudness
/// analysator of the audio tools library (measuring on a thread of its own,
/// `CBackgroundAnalysis`), and at the end of the stream turns
/// the measured level into the gain factor that the normaliser reads. Made
/// with `peru::newObject` by the graph construction and held by the builder
/// (and by a normaliser until its first block); the framework calls its
/// nodes on the thread that drives the graph. The constructor raises
/// `peru::CError` when the audio tools library or an entry is missing.
class MOVIEDISC_KVRNORMALIZE_EXPORT CAnalyzerNode : public peru::CObject {
public:
    CAnalyzerNode(kvr_context context, const std::string& name);
    ~CAnalyzerNode() override;

    /// convertDeltaDBValue(89 - level) / 32767 once the analysis has ended,
    /// 1.0 until then.
    double getGainFactor() const { return m_gainFactor; }
    const std::string& getName() const { return m_name; }
    const std::string& getInPortName() const { return m_inPortName; }

private:
    struct SNodeData;

    static kvr_id createNodeEntry(kvr_plugin plugin, kvr_graph graph);

    kvr_id createNode(kvr_graph graph);
    bool work(kvr_node node, SNodeData& data);

    kvr_context m_context;
    std::string m_name;
    std::string m_inPortName;
    peru::P<sonutilhandler::CSonutilHandler> m_sonutil;
    kvr_plugin m_plugin = nullptr;
    kvr_list m_formats = nullptr;
    double m_gainFactor = 1.0;
};

}  // namespace moviedisc::kvrnormalize
