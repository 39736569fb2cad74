// moviedisc/kvrstatus/image.cpp: the shared picture size.
#include "moviedisc/kvrstatus/image.h"

namespace moviedisc::kvrstatus {

// Holds the width and height that subclasses replace together through setSize; values are stored
// unchecked, so range checks belong to the caller.
CImage::CImage(int32_t width, int32_t height) : m_width(width), m_height(height) {}

CImage::~CImage() = default;

int32_t CImage::getWidth() { return m_width; }

int32_t CImage::getHeight() { return m_height; }

void CImage::setSize(int32_t width, int32_t height) {
    m_width = width;
    m_height = height;
}

}  // namespace moviedisc::kvrstatus
