// images/freeimage/error.cpp: the reader's exception.
#include "images/freeimage/error.h"

#include <utility>

namespace freeimage {

CError::CError(int32_t code, std::string text) : m_code(code), m_text(std::move(text)) {}

CError::~CError() = default;

void CError::destroy() { delete this; }

}  // namespace freeimage
