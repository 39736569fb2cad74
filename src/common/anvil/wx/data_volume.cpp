// common/anvil/wx/data_volume.cpp
#include "common/anvil/wx/data_volume.h"

namespace common::anvil::wx {

// Gives each volume its root folder at construction; `clear` empties that folder but keeps the
// title, video folder and UDF version.
CDataVolume::CDataVolume() : m_root(peru::newObject<CFolder>()) {}

void CDataVolume::clear() { m_root->removeAllChildren(); }

}  // namespace common::anvil::wx
