// platform/dskb/medium.cpp: medium codes.
#include "platform/dskb/medium.h"

#include "dskb2.h"

namespace dskb2 {

bool isRewritableMedium(int32_t medium) {
    return medium == DSKB_MEDIUM_CD_RW || medium == DSKB_MEDIUM_DVD_RAM ||
           medium == DSKB_MEDIUM_DVD_RW || medium == DSKB_MEDIUM_DVD_PLUS_RW ||
           medium == DSKB_MEDIUM_BD_RE;
}

double baseSpeedKbs(int32_t medium) {
    if (medium <= DSKB_MEDIUM_CD_RW)
        return 176.4;
    return medium <= DSKB_MEDIUM_DVD_PLUS_R_DL ? 1385.0 : 4495.5;
}

int32_t mediumOfProfile(int profile) {
    struct SProfile {
        int profile;
        int32_t medium;
    };
    static const SProfile kProfiles[] = {
        {0x08, DSKB_MEDIUM_CD_ROM},        {0x09, DSKB_MEDIUM_CD_R},
        {0x0a, DSKB_MEDIUM_CD_RW},         {0x10, DSKB_MEDIUM_DVD_ROM},
        {0x11, DSKB_MEDIUM_DVD_R},         {0x12, DSKB_MEDIUM_DVD_RAM},
        {0x13, DSKB_MEDIUM_DVD_RW},        {0x14, DSKB_MEDIUM_DVD_RW},
        {0x15, DSKB_MEDIUM_DVD_R_DL},      {0x16, DSKB_MEDIUM_DVD_R_DL},
        {0x1a, DSKB_MEDIUM_DVD_PLUS_RW},   {0x1b, DSKB_MEDIUM_DVD_PLUS_R},
        {0x2b, DSKB_MEDIUM_DVD_PLUS_R_DL}, {0x40, DSKB_MEDIUM_BD_ROM},
        {0x41, DSKB_MEDIUM_BD_R},          {0x42, DSKB_MEDIUM_BD_R},
        {0x43, DSKB_MEDIUM_BD_RE},
    };
    for (const SProfile& entry : kProfiles)
        if (entry.profile == profile)
            return entry.medium;
    return -1;
}

}  // namespace dskb2
