// peru/uri_error.cpp: texts of the URI and volume errors.
#include "peru/uri_error.h"

#include "peru/localize.h"
#include "peru/uri_to_path.h"

namespace peru {

String describeURIForError(const IURI* uri) {
    return uriToPathViaSystem(uri, kUriToPathFallback);
}

CURIError::CURIError(const String& text, const IURI* uri) : CError() {
    if (!text->isNull())
        setText(text.replace("%URI%", uri ? describeURIForError(uri) : String("<uri unknown>")));
    if (uri)
        m_uri = uri->clone();
}

CURIError::~CURIError() = default;

P<CException> CURIError::clone() const {
    return newObject<CURIError>(*this);
}

P<IURI> CURIError::getURI() const {
    return m_uri;
}

CURITypeNotSupportedError::CURITypeNotSupportedError(const IURI* uri)
    : CURIError(String(SNull()), uri) {
    if (uri)
        setText(localize("peru.CURITypeNotSupportedError.Desc",
                                   "This type of URI ('%URI%') is not supported.")
                    .replace("%URI%", uri->getDescription()));
    else
        setText(localize("peru.CURITypeNotSupportedError.GeneralDesc",
                                   "This type URI is not supported."));
}

CURITypeNotSupportedError::~CURITypeNotSupportedError() = default;

P<CException> CURITypeNotSupportedError::clone() const {
    return newObject<CURITypeNotSupportedError>(*this);
}

CInvalidVolumeIDError::CInvalidVolumeIDError(const String& volumeId)
    : CError(String("Invalid volume id: ") + volumeId, "Invalid Volume ID Error") {}

CInvalidVolumeIDError::~CInvalidVolumeIDError() = default;

P<CException> CInvalidVolumeIDError::clone() const {
    return newObject<CInvalidVolumeIDError>(*this);
}

}  // namespace peru
