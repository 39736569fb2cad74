// kvr/modules/ffmpeg05/frame_rate_node.cpp: "framerateconvert": repeats and drops pictures
// by presentation time to the frame rate of the first downstream requirement; without one
// it passes pictures unchanged. "skiptotime" starts a new time grid.
#include <string>

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/node_base.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

class FrameRateNode : public NodeBase {
public:
    FrameRateNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_in = addPort(KVR_PORT_IN, type + ".in", kPictureQueueLimit);
        m_out = addPort(KVR_PORT_OUT, type + ".out");
    }

private:
    void command(kvr_table) override {
        m_current = {};
        m_next = {};
        m_haveLimit = false;
        m_endOfStream = false;
        m_gridStarted = false;
        setFinished(false);
    }

    double pts(kvr_table t) const { return kvr_tableGetDouble(t, "presentationtime", 0.0); }
    double gridTime() const { return m_start + double(m_index) / m_rate; }
    static constexpr double kTolerance = 1e-6;  // seconds: times this close count as equal

    void emit(double time) {
        TableHandle copy(kvr_asTable(kvr_valueClone(kvr_asValue(m_current.get()))));
        if (!copy)
            throw NodeError("cannot copy a picture");
        kvr_tableSetDouble(copy.get(), "presentationtime", time);
        kvr_tableSetDouble(copy.get(), "duration", 1.0 / m_rate);
        push(m_out, copy.get());
    }

    void work() override {
        for (;;) {
            // Let go of a picture as soon as its last time is out, not a step later.
            if (m_current && m_haveLimit && gridTime() >= m_limit - kTolerance) {
                m_current = m_next;
                m_next = {};
                m_haveLimit = false;
            }
            if (!canPush(m_out))
                return;
            // Times before the next picture show the current one; a time that falls on the
            // current picture's own time shows it whatever comes next, so it goes out at once
            // (a picture already on the grid passes without waiting for the next).
            if (m_current && (m_haveLimit || gridTime() <= pts(m_current.get()) + kTolerance)) {
                emit(gridTime());
                ++m_index;
                continue;
            }
            if (m_endOfStream && !m_current) {
                pushEndOfStream(m_out);
                setFinished(true);
                return;
            }
            TableHandle t = take(m_in);
            if (!t)
                return;
            if (isEndOfStream(t.get())) {
                m_endOfStream = true;
                if (m_current) {
                    double duration = kvr_tableGetDouble(m_current.get(), "duration", 1.0 / m_rate);
                    m_limit = pts(m_current.get()) + (duration > 0 ? duration : 1.0 / m_rate);
                    m_haveLimit = true;
                }
                continue;
            }
            if (!m_rateKnown) {
                int64_t num = 0, den = 0;
                kvr_table want = requirement(m_out, "framerate");
                m_rateKnown = true;
                m_passThrough = !want || !kvr_tableGetFract(want, "framerate", &num, &den) || num <= 0 || den <= 0;
                if (!m_passThrough)
                    m_rate = double(num) / double(den);
            }
            if (m_passThrough) {
                push(m_out, t.get());
                continue;
            }
            if (!m_current) {
                m_current = t;
                if (!m_gridStarted) {
                    m_start = pts(t.get());
                    m_index = 0;
                    m_gridStarted = true;
                }
                continue;
            }
            m_next = t;
            m_limit = pts(t.get());
            m_haveLimit = true;
        }
    }

    int m_in = 0;
    int m_out = 0;
    bool m_rateKnown = false;
    bool m_passThrough = false;
    double m_rate = 25.0;
    TableHandle m_current;  // picture shown at the next grid times
    TableHandle m_next;     // the picture that ends m_current
    bool m_haveLimit = false;
    double m_limit = 0;
    bool m_gridStarted = false;
    double m_start = 0;
    int64_t m_index = 0;
    bool m_endOfStream = false;
};

}  // namespace

kvr_id createFrameRateConverter(kvr_plugin plugin, kvr_graph graph) {
    return NodeBase::create<FrameRateNode>(plugin, graph);
}

}  // namespace kvr::ffmpeg05
