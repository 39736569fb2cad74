// peru/win32/icon.cpp: icon objects.
#include "peru/win32/icon.h"

#include "peru/win32/icon_handle_table.h"

namespace peru::win32 {

// The picture is looked up through m_table, which therefore has to stay declared before m_pixels.
CIcon::CIcon(HICON handle, bool owned)
    : m_table(getIconHandleTable()), m_handle(handle), m_owned(owned),
      m_pixels(m_table->find(handle)) {
    // A handle unknown to the table gets an empty picture, so getSize can read m_pixels without a
    // test.
    if (!m_pixels)
        m_pixels = std::make_shared<SIconPixels>();
}

CIcon::~CIcon() {
    if (m_owned)
        m_table->destroyIcon(m_handle);
}

void CIcon::getSize(int32_t& width, int32_t& height) const {
    width = m_pixels->width;
    height = m_pixels->height;
}

}  // namespace peru::win32
