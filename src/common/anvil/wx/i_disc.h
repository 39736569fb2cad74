// common/anvil/wx/i_disc.h: the disc in a drive: medium kind, room, speeds,
// and its writer.
#pragma once

#include <cstdint>
#include <vector>

#include "common/anvil/wx/i_data_project_writer.h"
#include "common_anvil_wx_export.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace common::anvil::wx {

/// What lay in the drive when it was opened (`IDrive::openDisc`). Failures
/// answer false or 0. One thread at a time.
class COMMON_ANVIL_WX_EXPORT IDisc : public virtual peru::IBase {
public:
    virtual bool hasAudioComponent() = 0;
    virtual bool hasVideoComponent() = 0;
    virtual bool hasDataComponent() = 0;
    virtual bool isEmpty() = 0;
    virtual bool isBluray() = 0;
    virtual bool isCD() = 0;
    virtual bool isDVD() = 0;
    virtual bool isRewritable() = 0;
    virtual bool isDualLayerDVD() = 0;
    virtual int32_t getMaxTitleLength() = 0;
    /// Bytes.
    virtual int64_t getCapacity() = 0;
    virtual int64_t getFreeSpace() = 0;
    virtual int64_t getUsedSpace() = 0;
    /// Multiples of the medium's base speed, fastest first; empty when the
    /// disc cannot be written.
    virtual std::vector<double> getWriteSpeeds() = 0;
    virtual peru::P<IDataProjectWriter> createWriter() = 0;
};

/// A disc with an audio component.
class COMMON_ANVIL_WX_EXPORT IAudioDisc : public virtual peru::IBase {};

/// A disc read as data (`CAnvilDataDisc::getContent`).
class COMMON_ANVIL_WX_EXPORT IDataDisc : public virtual IDisc {};

}  // namespace common::anvil::wx
