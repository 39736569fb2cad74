// brm/structs/cpi.h: the characteristic point information of a clip
// (`CPI`) and its entry-point map (`EP_map`, one `EP_map_for_one_stream_PID`
// per stream with `EP_coarse` and `EP_fine` entries).
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::structs {

/// A coarse entry: the first fine entry of a coarse period, the period's
/// PTS bits 32..19 and the full source packet number.
class BRM_STRUCTS_EXPORT EP_coarse : public peru::CObject, public virtual IBlurayStruct {
public:
    EP_coarse();
    ~EP_coarse() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint32_t ref_to_EP_fine_id = 0;  // 18 bits
    uint16_t PTS_EP_coarse = 0;      // 14 bits
    uint32_t SPN_EP_coarse = 0;
};

/// A fine entry: PTS bits 19..9 and the low 17 bits of the source packet
/// number; the coarse entry before it gives the high bits.
class BRM_STRUCTS_EXPORT EP_fine : public peru::CObject, public virtual IBlurayStruct {
public:
    EP_fine();
    ~EP_fine() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    bool is_angle_change_point = false;
    uint8_t I_end_position_offset = 0;  // 3 bits
    uint16_t PTS_EP_fine = 0;           // 11 bits
    uint32_t SPN_EP_fine = 0;           // 17 bits
};

/// The entries of one stream; `EP_map` reads and writes them.
class BRM_STRUCTS_EXPORT EP_map_for_one_stream_PID : public peru::CObject {
public:
    EP_map_for_one_stream_PID();
    ~EP_map_for_one_stream_PID() override;

    uint16_t stream_PID = 0;
    int32_t EP_stream_type = -1;
    std::vector<peru::P<EP_coarse>> coarses;
    std::vector<peru::P<EP_fine>> fines;
};

/// The map: a table of streams with their start addresses, then each
/// stream's coarse and fine tables. At most 255 streams, 65535 coarse and
/// 262143 fine entries per stream ("invalid cast" beyond).
class BRM_STRUCTS_EXPORT EP_map : public peru::CObject, public virtual IBlurayStruct {
public:
    EP_map();
    ~EP_map() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<EP_map_for_one_stream_PID>> streams;
};

/// Undefined (`CPI_type` -1, a zero length) or an EP map (type 1).
class BRM_STRUCTS_EXPORT CPI : public peru::CObject, public virtual IBlurayStruct {
public:
    CPI();
    ~CPI() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t CPI_type = -1;
    peru::P<structs::EP_map> EP_map;
};

}  // namespace brm::structs
