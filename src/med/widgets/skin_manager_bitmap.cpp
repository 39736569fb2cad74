// med/widgets/skin_manager_bitmap.cpp: releasing an owned bitmap.
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

CSkinManagerBitmap::~CSkinManagerBitmap() {
    if (m_owned)
        delete m_bitmap;
}

}  // namespace med
