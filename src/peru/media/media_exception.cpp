// peru/media/media_exception.cpp: the error of the sound layer.
#include "peru/media/media_exception.h"

namespace peru::media {

CMediaException::CMediaException(const String& text, const String& type) : CException(text, type) {}

CMediaException::~CMediaException() = default;

P<CException> CMediaException::clone() const { return newObject<CMediaException>(*this); }

}  // namespace peru::media
