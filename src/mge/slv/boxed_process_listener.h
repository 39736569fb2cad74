// mge/slv/boxed_process_listener.h: the worker's progress listener of one
// settings record, which forwards time stamps, abort questions and pictures
// to the editor over the pipe.
#pragma once

#include <cstdint>
#include <mutex>

#include "mge_slv_export.h"
#include "moviedisc/kvrstatus/i_process_listener.h"
#include "peru/i_pipe_client.h"
#include "peru/object.h"
#include "peru/p.h"

namespace mge::slv {

class COwedReplies;

/// Made by the worker's build-encoder request for each settings record and
/// kept by the worker's application object. Each call-back names the builder
/// handle, the encoder handle and the record's listener id. Time stamps cross
/// the pipe only when they moved by more than 1.0, abort questions on every
/// 25th call; every exchange holds `lock` (the application object's, which
/// outlives the listener, as `replies` does). No call waits for the editor:
/// the acknowledgements of time stamps and pictures and the answer to an abort
/// question are owed to `replies`; an answer that says abort makes the call
/// that reads it (one of those after the question) return true. A wrong reply
/// raises `CSlvError`; pipe errors pass. Called by the status node it belongs
/// to, on the graph's thread.
class MGE_SLV_EXPORT CBoxedProcessListener
    : public peru::CObject,
      public virtual ::moviedisc::kvrstatus::IProcessListener {
public:
    CBoxedProcessListener(int32_t listenerId, int32_t builderHandle, int32_t encoderHandle,
                          peru::P<peru::IPipeClient> pipe, std::recursive_mutex* lock,
                          COwedReplies* replies);
    ~CBoxedProcessListener() override;

    void onProgressTimestamp(kvr_node_s* node, double time) override;
    /// YUV 4:2:0 and RGB pictures only ("IRGBImage" wins when both are
    /// offered); other pictures send nothing.
    void onProgressPicture(::moviedisc::kvrstatus::IImage* image) override;
    bool isAborted() override;

private:
    peru::P<class CFunctionCallPacket> newCall(int32_t id) const;

    int32_t m_listenerId;
    int32_t m_builderHandle;
    int32_t m_encoderHandle;
    std::recursive_mutex* m_lock;  // not owned
    COwedReplies* m_replies;       // not owned; guarded by m_lock
    peru::P<peru::IPipeClient> m_pipe;
    int32_t m_abortQueryCount = 0;
    bool m_abortAnswer = false;  // guarded by m_lock
    double m_lastTimestamp = -1.0;
};

}  // namespace mge::slv
