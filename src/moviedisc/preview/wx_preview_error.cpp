// moviedisc/preview/wx_preview_error.cpp: type names and the engine-error text.
#include "moviedisc/preview/wx_preview_error.h"

#include "peru/wxutil/wx_string.h"

namespace moviedisc::wx::preview {

namespace {

const struct {
    int code;
    const char* name;
} kTypeNames[] = {
    {CwxPreviewError::kUndefinedError, "undefinedError"},
    {CwxPreviewError::kMoviediscError, "moviediscerror"},
    {CwxPreviewError::kInvalidSkinManagerPath, "invalidSkinManagerPath"},
    {CwxPreviewError::kInvalidSkinFile, "invalidSkinFile"},
    {CwxPreviewError::kXmlError, "XMLError"},
    {CwxPreviewError::kCouldNotCreateExtractor, "CouldNotCreateExtractor"},
    {CwxPreviewError::kEngineError, "MoviediscError"},
};

wxString engineErrorText(peru::P<moviedisc::IError> error, const wxString& message) {
    wxString text = "Message: " + message;
    text << "\nString: " << (error ? wxutil::toWxString(error->getString()) : wxString());
    text << "\nWhat: " << (error ? wxutil::toWxString(error->getWhat()) : wxString());
    text << "\nXml: " << (error ? wxutil::toWxString(error->getXML()) : wxString());
    return text;  // the engine error goes with this function's copy of the reference
}

}  // namespace

wxString CwxPreviewError::typeNameOf(int code) {
    for (const auto& entry : kTypeNames)
        if (entry.code == code)
            return entry.name;
    return wxString::Format("undefined code %d", code);
}

CwxPreviewError::CwxPreviewError(int code, const wxString& text)
    : peru::CError(wxutil::fromWxString(text), wxutil::fromWxString(typeNameOf(code))),
      m_code(code) {}

CwxPreviewError::CwxPreviewError(peru::P<moviedisc::IError> engineError, const wxString& message)
    : peru::CError(wxutil::fromWxString(engineErrorText(std::move(engineError), message)),
                   wxutil::fromWxString(typeNameOf(kEngineError))),
      m_code(kEngineError) {}

CwxPreviewError::~CwxPreviewError() = default;

peru::P<peru::CException> CwxPreviewError::clone() const {
    peru::P<peru::CException> copy;
    copy.attach(new CwxPreviewError(*this));
    return copy;
}

}  // namespace moviedisc::wx::preview
