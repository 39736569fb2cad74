// peru/value_objects.cpp: the boxed scalars.
#include "peru/value_objects.h"

namespace peru {

// Boxes five scalar kinds as objects, so that they can be stored and passed where an `IBase` is
// expected. Each box is a plain holder whose getter returns what the constructor or the last `set`
// stored, without conversion or range check.
CInt::CInt(int32_t value) : m_value(value) {}
CInt::~CInt() = default;
void CInt::set(int32_t value) {
    m_value = value;
}
int32_t CInt::get() const {
    return m_value;
}

CInt64::CInt64(int64_t value) : m_value(value) {}
CInt64::~CInt64() = default;
int64_t CInt64::set(int64_t value) {
    // Unlike the setters of the other boxes, this one returns the value just stored.
    return m_value = value;
}
int64_t CInt64::get() const {
    return m_value;
}

CDouble::CDouble(double value) : m_value(value) {}
CDouble::~CDouble() = default;
void CDouble::set(double value) {
    m_value = value;
}
double CDouble::get() const {
    return m_value;
}

CFloat::CFloat(float value) : m_value(value) {}
CFloat::~CFloat() = default;
void CFloat::set(float value) {
    m_value = value;
}
float CFloat::get() const {
    return m_value;
}

CBool::CBool(bool value) : m_value(value) {}
CBool::~CBool() = default;
void CBool::set(bool value) {
    m_value = value;
}
bool CBool::get() const {
    return m_value;
}

}  // namespace peru
