// kvr2/common/base_directories.cpp: the base folders of a framework context.
#include "kvr2/common/base_directories.h"

#include "peru/i_system.h"
#include "peru/system.h"

namespace kvr2::common {

CBaseDirectories::CBaseDirectories() : m_tempFolder(peru::getSystem()->getTempFolder()) {}

CBaseDirectories::~CBaseDirectories() = default;

peru::P<peru::IURI> CBaseDirectories::cloneOf(const peru::IURI* folder) {
    return folder ? folder->clone() : nullptr;
}

}  // namespace kvr2::common
