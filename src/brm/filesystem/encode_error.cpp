// brm/filesystem/encode_error.cpp: the encode error of one movie description.
#include "brm/filesystem/encode_error.h"

namespace brm::filesystem {

namespace {

// For the id "m1" the text reads: encoding of infile "m1" failed.
peru::String encodeText(const peru::String& infileId) {
    return peru::String("encoding of infile \"") + infileId + "\" failed";
}

}  // namespace

CEncodeError::CEncodeError(const peru::String& infileId)
    : CError(encodeText(infileId), peru::String("CEncodeError")), m_infileId(infileId) {}

CEncodeError::~CEncodeError() = default;

// Copies as the most derived type; with the inherited `clone` a copy would be a plain `CError`
// without the infile id.
peru::P<peru::CException> CEncodeError::clone() const {
    return peru::newObject<CEncodeError>(*this);
}

}  // namespace brm::filesystem
