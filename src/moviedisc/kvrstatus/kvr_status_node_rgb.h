// moviedisc/kvrstatus/kvr_status_node_rgb.h: the status node of a picture
// stream, with preview pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/kvrstatus/kvr_status_node.h"

namespace moviedisc::kvrstatus {

/// Accepts 32-bit interleaved RGB frames and yuv420p frames; hands the listener
/// a `CRGBImage` over the frame's memory (over the node's RGB form of a yuv420p
/// frame, kept until the next picture) every 250 ms (every second for frames
/// above 700 lines). A frame whose size or block cannot hold the picture gives
/// none.
class MOVIEDISC_KVRSTATUS_EXPORT CKVRStatusNodeRGB : public CKVRStatusNode {
public:
    CKVRStatusNodeRGB(kvr_context context, const std::string& name);
    ~CKVRStatusNodeRGB() override;

protected:
    bool addFormats(kvr_table format) override;
    void emitPicture(kvr_table frame, IProcessListener* listener) override;
    int64_t pictureInterval(kvr_table frame) override;

private:
    std::vector<uint8_t> m_converted;  // the last yuv420p frame's picture
};

}  // namespace moviedisc::kvrstatus
