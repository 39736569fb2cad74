// brm/structs/extension_data.h: `ExtensionData`, the extension block that
// closes the index, movie-object, playlist and clip files. Ours is empty.
#pragma once

#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"

namespace brm::structs {

/// Written as a zero length (4 bytes); read by skipping the bytes its
/// length announces. Dumps as an empty element.
class BRM_STRUCTS_EXPORT ExtensionData : public peru::CObject, public virtual IBlurayStruct {
public:
    ExtensionData();
    ~ExtensionData() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;
};

}  // namespace brm::structs
