// mge/slv/notice_acks.cpp: owed acknowledgements of the worker's notices.
#include "mge/slv/notice_acks.h"

#include "mge/slv/ack_packet.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/slv_error.h"

namespace mge::slv {

void CNoticeAcks::owe(peru::IPipeClient* pipe, const char* error) {
    m_owed.push_back(error);
    // The notice just added is included: the 64th one makes this call read all 64 replies, waiting
    // for those not yet sent.
    if (m_owed.size() >= kMaxOwed)
        collect(pipe);
}

void CNoticeAcks::collect(peru::IPipeClient* pipe) {
    while (!m_owed.empty()) {
        const char* error = m_owed.front();
        // Removed before the read, so an entry whose reply raises an error isn't tried again.
        m_owed.pop_front();
        if (!isAckPacket(readPacket(pipe).get()))
            throw CSlvError(error);
    }
}

}  // namespace mge::slv
