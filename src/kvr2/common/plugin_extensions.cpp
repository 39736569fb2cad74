// kvr2/common/plugin_extensions.cpp: the extension list.
#include "kvr2/common/plugin_extensions.h"

#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/remote_exception.h"
#include "peru/remote_wire.h"

namespace kvr2::common {

CPluginExtensions::CPluginExtensions() = default;

CPluginExtensions::~CPluginExtensions() = default;

bool CPluginExtensions::addExtension(const peru::String& extension) {
    peru::String folded(extension->toLowerCase());
    if (contains(folded))
        return false;
    m_extensions.push_back(folded);
    return true;
}

bool CPluginExtensions::contains(const peru::String& extension) const {
    for (const peru::String& element : m_extensions)
        if (element == extension)
            return true;
    return false;
}

int32_t CPluginExtensions::getCount() {
    return static_cast<int32_t>(m_extensions.size());
}

peru::String CPluginExtensions::getExtension(int32_t index) {
    return m_extensions.at(static_cast<size_t>(index));
}

void CPluginExtensions::write(peru::IDataOutStream* out) {
    out->writeInt32(getCount());
    for (const peru::String& element : m_extensions)
        out->writeString(element);
}

bool CPluginExtensions::read(peru::IDataInStream* in) {
    const int32_t count = in->readInt32();
    if (count < 0 || count > kMaxCount)
        throw peru::CRemoteException(peru::String("Extension count out of range: ") +
                                     peru::String::fromInt(count));
    for (int32_t i = 0; i < count; ++i)
        m_extensions.push_back(peru::readRemoteString(in));
    return true;
}

}  // namespace kvr2::common
