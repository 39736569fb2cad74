// moviedisc/kvrstatus/kvr_status_node_rgb.h: the status node of a picture
// stream, with preview pictures.
#pragma once

#include "moviedisc/kvrstatus/kvr_status_node.h"

namespace moviedisc::kvrstatus {

/// Accepts 32-bit interleaved RGB frames; hands the listener a `CRGBImage`
/// over the frame's memory every 250 ms (every second for frames above 700
/// lines). A frame whose size or block cannot hold the picture gives none.
class MOVIEDISC_KVRSTATUS_EXPORT CKVRStatusNodeRGB : public CKVRStatusNode {
public:
    CKVRStatusNodeRGB(kvr_context context, const std::string& name);
    ~CKVRStatusNodeRGB() override;

protected:
    bool addFormats(kvr_table format) override;
    void emitPicture(kvr_table frame, IProcessListener* listener) override;
    int64_t pictureInterval(kvr_table frame) override;
};

}  // namespace moviedisc::kvrstatus
