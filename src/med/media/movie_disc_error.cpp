// med/media/movie_disc_error.cpp: forwarding to the engine's error object.
#include "med/media/movie_disc_error.h"

#include "quorvane.h"

namespace med {

// Holds one counted reference to an engine error and answers the editor's error interface from it.
// The constructor adopts the caller's reference without adding one. Without an engine object the
// code is 0 and the text getters return null pointers, which callers must expect.
CMovieDiscError::CMovieDiscError(quorvane_error* error) : m_error(error) {}

// The base is copied explicitly, as a handwritten copy constructor would otherwise
// default-construct it. The added reference balances the release in each copy's destructor.
CMovieDiscError::CMovieDiscError(const CMovieDiscError& other) : IError(other), m_error(other.m_error) {
    if (m_error)
        m_error->vtbl->addRef(m_error);
}

CMovieDiscError::~CMovieDiscError() {
    if (m_error)
        m_error->vtbl->release(m_error);
}

void CMovieDiscError::release() { delete this; }

int32_t CMovieDiscError::getCode() const {
    return m_error ? m_error->vtbl->getCode(m_error) : 0;
}

const char* CMovieDiscError::getString() const {
    return m_error ? m_error->vtbl->getString(m_error) : nullptr;
}

const char* CMovieDiscError::getWhat() const {
    return m_error ? m_error->vtbl->getWhat(m_error) : nullptr;
}

const char* CMovieDiscError::getXML() const {
    return m_error ? m_error->vtbl->getXML(m_error) : nullptr;
}

}  // namespace med
