// common/anvil/wx/anvil_disc.h: the disc in a drive, and its audio and data
// forms.
#pragma once

#include <wx/string.h>

#include "common/anvil/wx/anvil_base.h"
#include "common/anvil/wx/data_volume.h"
#include "common/anvil/wx/i_disc.h"
#include "common_anvil_wx_export.h"

namespace common::anvil::wx {

/// Made by `CAnvilDrive::openDisc` over a disc handle it takes over and
/// releases at destruction. One thread at a time.
class COMMON_ANVIL_WX_EXPORT CAnvilDisc : public CAnvilBase, public virtual IDisc {
public:
    CAnvilDisc(uint32_t instance, uint32_t disc, const wxString& drivePath);
    ~CAnvilDisc() override;

    /// True when the library lists a component of `type` on `disc`.
    static bool hasComponent(uint32_t disc, int32_t type);

    bool hasAudioComponent() override { return m_hasAudio; }
    bool hasVideoComponent() override { return m_hasVideo; }
    bool hasDataComponent() override { return m_hasData; }
    bool isEmpty() override;
    bool isBluray() override;
    bool isCD() override;
    bool isDVD() override;
    bool isRewritable() override;
    bool isDualLayerDVD() override;
    int32_t getMaxTitleLength() override;
    int64_t getCapacity() override;
    int64_t getFreeSpace() override;
    int64_t getUsedSpace() override;
    std::vector<double> getWriteSpeeds() override;
    peru::P<IDataProjectWriter> createWriter() override;

    uint32_t getDiscHandle() const { return m_disc; }
    const wxString& getDrivePath() const { return m_drivePath; }

private:
    uint32_t m_disc;
    bool m_hasAudio;
    bool m_hasVideo;
    bool m_hasData;
    wxString m_drivePath;
};

class COMMON_ANVIL_WX_EXPORT CAnvilAudioDisc : public CAnvilDisc, public virtual IAudioDisc {
public:
    using CAnvilDisc::CAnvilDisc;
};

class COMMON_ANVIL_WX_EXPORT CAnvilDataDisc : public CAnvilDisc, public virtual IDataDisc {
public:
    using CAnvilDisc::CAnvilDisc;

    /// The disc's top level (folders stay empty), read on the first call and
    /// then kept.
    peru::P<CDataVolume> getContent();

private:
    peru::P<CDataVolume> m_content;
};

}  // namespace common::anvil::wx
