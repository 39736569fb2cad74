// brm/filesystem/error.cpp: the disc creators' error.
#include "brm/filesystem/error.h"

namespace brm::filesystem {

CError::CError(const peru::String& text, const peru::String& type) : peru::CError(text, type) {}

CError::~CError() = default;

peru::P<peru::CException> CError::clone() const { return peru::newObject<CError>(*this); }

}  // namespace brm::filesystem
