// med/core/error.cpp: the id table and the UTF-8 texts of the editor's error.
#include "med/core/error.h"

#include <iterator>

namespace med {

// The position in this table is the error id, so the placeholders hold the later names at their
// ids. A constructed error copies its name and message into its own strings, and the getters
// return pointers into those, which last only until the error is assigned to or destroyed.
static const char* const kErrorNames[] = {
    "FileNotFoundError", "MovieEditor_KVRError", "InternalError", "MissingPlugin",
    "MissingResource",   "AnimationMissing",     "AnimationError", "XMLError",
    "FileNotReadable",   "unknown",              "unknown",        "FreeImageError",
    "ProjectXmlError",   "unknown",              "unknown",        "unknown",
    "unknown",           "unknown",              "AnvilError",     "CouldNotCreateDirectory",
};

/// Null for an empty text: catchers test the pointer, never the length.
static const char* textOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

const char* CError::nameOfId(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(std::size(kErrorNames)))
        return "unknown";
    return kErrorNames[id];
}

// The name stays empty here, so getWhat answers null although id 0 has a name in the table.
CError::CError() = default;

CError::CError(int32_t id, const wxString& message)
    : m_id(id), m_text(message.utf8_str().data()), m_name(nameOfId(id)) {}

CError::CError(const CError& other) = default;
CError& CError::operator=(const CError& other) = default;
CError::~CError() = default;

// Only for errors on the heap: one thrown by value belongs to the exception runtime, which
// destroys it itself.
void CError::release() {
    delete this;
}

int32_t CError::getCode() const {
    return m_id;
}

const char* CError::getString() const {
    return textOrNull(m_text);
}

const char* CError::getWhat() const {
    return textOrNull(m_name);
}

const char* CError::getXML() const {
    return textOrNull(m_xml);
}

}  // namespace med
