// moviedisc/kvrstatus/kvr_status_node.h: the status node, a framework
// plug-in that passes every frame on unchanged and reports it to a process
// listener. The picture and sound variants are in kvr_status_node_rgb.h and
// kvr_status_node_audio.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "moviedisc/kvrstatus/i_process_listener.h"
#include "moviedisc_kvrstatus_export.h"
#include "peru/object.h"
#include "peru/p.h"
#include "tlm_kvr.h"

namespace moviedisc::kvrstatus {

/// One node type "name" (ports "name.in" and "name.out", one connection each)
/// registered in a framework context while the object lives. Made with
/// `peru::newObject` by the graph construction, which calls `describeFormats`
/// and `setListener`, then creates the node in a graph by its name. The
/// framework calls the node on the thread that drives the graph; the node
/// moves each frame table from its input queue to its output queue (never a
/// copy), reports its time stamp, hands the listener a picture at most once
/// per `pictureInterval`, and fails its work step when the listener reports
/// an abort (or throws). Raises nothing itself.
class MOVIEDISC_KVRSTATUS_EXPORT CKVRStatusNode : public peru::CObject {
public:
    /// Milliseconds of a monotonic clock.
    using TickSource = std::function<int64_t()>;

    /// Registers the plug-in "name" in the context (which must outlive it).
    CKVRStatusNode(kvr_context context, const std::string& name);
    /// Removes and releases the plug-in; nodes already made keep working only
    /// as long as the framework keeps them.
    ~CKVRStatusNode() override;

    /// Fills the port format list with the variant's format table, added only
    /// when every entry could be set.
    void describeFormats();
    /// Sets or replaces the listener (null: none).
    void setListener(IProcessListener* listener);

    const std::string& getName() const { return m_name; }
    const std::string& getInPortName() const { return m_inPortName; }
    const std::string& getOutPortName() const { return m_outPortName; }
    /// Replaces the monotonic millisecond clock, so that tests can step it.
    void setTickSourceForTesting(TickSource ticks) { m_ticks = std::move(ticks); }

protected:
    /// Sets the variant's entries; false when one could not be set.
    virtual bool addFormats(kvr_table format) = 0;
    /// Hands the frame's picture to the listener, if the variant has pictures.
    virtual void emitPicture(kvr_table frame, IProcessListener* listener) = 0;
    /// Milliseconds between two pictures of frames like this one.
    virtual int64_t pictureInterval(kvr_table frame) = 0;

private:
    struct SNodeData;

    static kvr_id createNodeEntry(kvr_plugin plugin, kvr_graph graph);

    kvr_id createNode(kvr_graph graph);
    bool work(kvr_node node, SNodeData& data);

    kvr_context m_context;
    std::string m_name;
    std::string m_inPortName;
    std::string m_outPortName;
    kvr_plugin m_plugin;
    kvr_list m_formats;
    peru::P<IProcessListener> m_listener;
    TickSource m_ticks;
};

}  // namespace moviedisc::kvrstatus
