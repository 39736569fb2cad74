#include "peru/uri_format_error.h"

#include "peru/localize.h"

namespace peru {

namespace {

String formatErrorText(const IURI* uri) {
    if (uri == nullptr) {
        return localize(u"peru.CURIFormatError.GeneralDesc", u"The URI has an invalid format.");
    }
    return localize(u"peru.CURIFormatError.Desc", u"The URI ('%URI%') has an invalid format.")
        .replace(u"%URI%", uri->getDescription());
}

}  // namespace

CURIFormatError::CURIFormatError(const IURI* uri) : CURIError(formatErrorText(uri), uri) {}

CURIFormatError::~CURIFormatError() = default;

P<CException> CURIFormatError::clone() const { return newObject<CURIFormatError>(*this); }

}  // namespace peru
