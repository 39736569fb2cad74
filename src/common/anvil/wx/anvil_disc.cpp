// common/anvil/wx/anvil_disc.cpp
#include "common/anvil/wx/anvil_disc.h"

#include "common/anvil/wx/anvil_data_project_writer.h"
#include "common/anvil/wx/library_text.h"
#include "common/anvil/wx/medium_groups.h"
#include "dskb2.h"

namespace common::anvil::wx {

// Answers questions about one disc handle, lists the top level of a data disc and makes writers
// for it. The component flags are read once at construction, while medium type, emptiness and
// space are asked of the library at each call. The handle is owned here and released before the
// base class gives up the library instance.
CAnvilDisc::CAnvilDisc(uint32_t instance, uint32_t disc, const wxString& drivePath)
    : CAnvilBase(instance), m_disc(disc), m_hasAudio(hasComponent(disc, DSKB_COMPONENT_AUDIO)),
      m_hasVideo(hasComponent(disc, DSKB_COMPONENT_VIDEO)),
      m_hasData(hasComponent(disc, DSKB_COMPONENT_DATA)), m_drivePath(drivePath) {}

CAnvilDisc::~CAnvilDisc() {
    if (m_disc)
        DSKB_Release(m_disc);
}

bool CAnvilDisc::hasComponent(uint32_t disc, int32_t type) {
    for (int32_t i = 0, n = DSKB_DiscGetComponentCount(disc); i < n; ++i)
        if (DSKB_DiscGetComponentType(disc, i) == type)
            return true;
    return false;
}

// Only an answer of 1 counts as empty; any other result reads as false.
bool CAnvilDisc::isEmpty() { return DSKB_DiscIsEmpty(m_disc) == 1; }
bool CAnvilDisc::isBluray() { return isBlurayMedium(DSKB_DiscGetMediumType(m_disc)); }
bool CAnvilDisc::isCD() { return isCDMedium(DSKB_DiscGetMediumType(m_disc)); }
bool CAnvilDisc::isDVD() { return isDVDMedium(DSKB_DiscGetMediumType(m_disc)); }
bool CAnvilDisc::isRewritable() { return isRewritableMedium(DSKB_DiscGetMediumType(m_disc)); }
bool CAnvilDisc::isDualLayerDVD() { return isDualLayerDVDMedium(DSKB_DiscGetMediumType(m_disc)); }
int32_t CAnvilDisc::getMaxTitleLength() { return DSKB_DiscDataGetMaxTitleLength(m_disc); }
int64_t CAnvilDisc::getCapacity() { return DSKB_DiscGetCapacityBytes(m_disc); }

int64_t CAnvilDisc::getUsedSpace() {
    // The library gives a fraction, not bytes: 0.25 of a capacity of 4,000,000,000 gives
    // 1,000,000,000 used and so 3,000,000,000 free. The cast drops any part of a byte.
    return int64_t(DSKB_DiscGetUsedSpaceFraction(m_disc) * double(getCapacity()));
}

int64_t CAnvilDisc::getFreeSpace() { return getCapacity() - getUsedSpace(); }

std::vector<double> CAnvilDisc::getWriteSpeeds() {
    std::vector<double> speeds;
    // Speeds are asked of a project, not of the disc, so a temporary one is made and aimed at this
    // disc. If that fails, the list is empty.
    const DSKB_HANDLE project = DSKB_CreateDataProject(getInstance());
    if (!project)
        return speeds;
    DSKB_ProjectSetFinalizePolicy(project, 1);
    if (DSKB_ProjectSetDestDisc(project, m_disc)) {
        if (const double* list = DSKB_ProjectGetWriteSpeedList(project, 1))
            for (; *list != 0.0; ++list)
                speeds.push_back(*list);
    }
    DSKB_Release(project);
    return speeds;
}

peru::P<IDataProjectWriter> CAnvilDisc::createWriter() {
    // The writer adds its own reference to the disc, so this object may go first.
    return peru::newObject<CAnvilDataProjectWriter>(getInstance(), m_disc);
}

peru::P<CDataVolume> CAnvilDataDisc::getContent() {
    // Later calls return the same volume object, so changes a caller makes to it are seen by the
    // others.
    if (m_content)
        return m_content;
    auto volume = peru::newObject<CDataVolume>();
    volume->setName(fromLibraryText(DSKB_DiscDataGetTitleW(getDiscHandle())));
    if (const DSKB_HANDLE cursor = DSKB_DiscDataCreateCursorW(getDiscHandle(), nullptr)) {
        while (DSKB_DataCursorNext(cursor) == 1) {
            const wxString name = fromLibraryText(DSKB_DataCursorGetNameW(cursor));
            if (DSKB_DataCursorIsFolder(cursor) == 1)
                volume->getRoot()->addChild(peru::newObject<CFolder>(name, wxFileName()));
            else
                volume->getRoot()->addChild(peru::newObject<CFile>(
                    name, wxFileName(getDrivePath(), name), DSKB_DataCursorGetSize(cursor)));
        }
        DSKB_Release(cursor);
    }
    m_content = volume;
    return m_content;
}

}  // namespace common::anvil::wx
