// med/profile/media_parameter.cpp: lookups with the locale-free number
// readers of the base library.
#include "med/profile/media_parameter.h"

#include <cctype>

#include "peru/exception.h"
#include "peru/string.h"

namespace med::profile {

// Keeps one level's parameters as text and converts them only when they are asked for. A child
// level starts from a full copy of its parent's map and set overwrites single entries, so a lookup
// never walks up to the parent, and later changes to the parent do not reach the child. A lookup
// that finds nothing answers the caller's default.
CMediaParameter::CMediaParameter() = default;

CMediaParameter::CMediaParameter(const CMediaParameter* parent) {
    if (parent)
        m_values = parent->m_values;
}

CMediaParameter::~CMediaParameter() = default;

void CMediaParameter::set(const std::string& name, const std::string& value) {
    m_values[name] = value;
}

int32_t CMediaParameter::getInt(const char* name, int32_t defaultValue) {
    auto found = m_values.find(name ? name : "");
    if (found == m_values.end())
        return defaultValue;
    const std::string& text = found->second;
    size_t start = 0;
    // White space in front is skipped here, so "  25" reaches toInt as "25". The cast matters
    // because isspace is undefined for negative char values.
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    try {
        return peru::String::toInt(
            peru::String::fromUTF8(text.data() + start, static_cast<int>(text.size() - start)));
    } catch (const peru::CException&) {
        // Not a whole number: the caller's default stands for it.
        return defaultValue;
    }
}

double CMediaParameter::getDouble(const char* name, double defaultValue) {
    auto found = m_values.find(name ? name : "");
    // An empty text counts as a missing entry and is not parsed.
    if (found == m_values.end() || found->second.empty())
        return defaultValue;
    try {
        return peru::String::toDouble(peru::String::fromUTF8(
            found->second.data(), static_cast<int>(found->second.size())));
    } catch (const peru::CException&) {
        // Not a whole number: the caller's default stands for it.
        return defaultValue;
    }
}

// A found text is returned as a pointer into the map's own string, so it holds only until that
// entry is set again or this object is destroyed.
const char* CMediaParameter::getString(const char* name, const char* defaultValue) {
    auto found = m_values.find(name ? name : "");
    return found == m_values.end() ? defaultValue : found->second.c_str();
}

}  // namespace med::profile
