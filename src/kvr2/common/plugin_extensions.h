// kvr2/common/plugin_extensions.h: `CPluginExtensions`, the extension list
// and its wire form.
#pragma once

#include <cstdint>
#include <vector>

#include "kvr2/common/i_plugin_extensions.h"
#include "kvr2_export.h"
#include "peru/i_serializable.h"
#include "peru/object.h"

namespace kvr2::common {

/// Extensions in insertion order. Wire form: the count (int32), then each
/// extension as a string. Reading appends what it reads as it is (no case
/// folding, duplicates kept); a count below 0 or above `kMaxCount` raises
/// `peru::CRemoteException` before anything is read or allocated. One thread
/// at a time.
class KVR2_EXPORT CPluginExtensions : public peru::CObject,
                                      public virtual IPluginExtensions,
                                      public virtual peru::ISerializable {
public:
    static constexpr int32_t kMaxCount = 65536;

    CPluginExtensions();
    ~CPluginExtensions() override;

    /// Appends the lower-case form unless it is there already; answers
    /// whether it was appended.
    bool addExtension(const peru::String& extension);
    /// Exact comparison with every element.
    bool contains(const peru::String& extension) const;

    int32_t getCount() override;
    peru::String getExtension(int32_t index) override;

    void write(peru::IDataOutStream* out) override;
    bool read(peru::IDataInStream* in) override;

private:
    std::vector<peru::String> m_extensions;
};

}  // namespace kvr2::common
