// peru/media/media_exception.h: `CMediaException`, the error of the sound
// layer.
#pragma once

#include "peru/exception.h"
#include "peru_media_export.h"

namespace peru::media {

/// Raised for formats and host APIs the layer cannot handle and for devices
/// whose audio system was refreshed. The type name is the null string.
class PERU_MEDIA_EXPORT CMediaException : public CException {
public:
    explicit CMediaException(const String& text, const String& type = String(SNull()));
    CMediaException(const CMediaException& other) = default;
    ~CMediaException() override;
    P<CException> clone() const override;
};

}  // namespace peru::media
