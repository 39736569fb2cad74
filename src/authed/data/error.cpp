// authed/data/error.cpp: conversions of caught errors into the authoring record.
#include "authed/data/error.h"

#include "brm/filesystem/encode_error.h"
#include "med/core/i_error.h"
#include "mge/i_error.h"
#include "moviedisc/handler/i_error.h"
#include "moviedisc/handler/movie_disc_error.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

namespace {

wxString number(int value) { return wxString::Format("%d", value); }

wxString text(const peru::String& value) { return wxutil::toWxString(value); }

}  // namespace

// Description and infile text stay empty, which is also how an unknown exception is recorded.
CError::CError(const wxString& typeName) : m_typeName(typeName) {}

// The error's text becomes the description as it is, without the label lines the other families
// get.
CError::CError(const brm::filesystem::CEncodeError& e)
    : m_typeName(text(e.getType())),
      m_description(text(e.getText())),
      m_infileText(text(e.getInfileId())) {}

CError::CError(const moviedisc::handler::CMovieDiscError& e) : m_typeName("CMovieDiscError") {
    addLine("e.getCode()", number(e.getCode()));
    addLine("e.getWhat()", text(e.getWhat()));
    addLine("e.getString()", text(e.getString()));
    addLine("e.getXML()", text(e.getXML()));
    // The engine's own error is optional. When there is one, its values follow a marker line and
    // carry "pError" labels, which tells them from the outer error's "e." labels.
    if (const peru::P<moviedisc::IError>& engineError = e.getEngineError()) {
        m_description += "CMovieDiscError included moviedisc::IError\n";
        addLine("pError->getCode()", number(engineError->getCode()));
        addLine("pError->getString()", text(engineError->getString()));
        addLine("pError->getWhat()", text(engineError->getWhat()));
        addLine("pError->getAdditionalCode()", number(engineError->getAdditionalCode()));
        addLine("pError->getXML()", text(engineError->getXML()));
    }
}

CError::CError(moviedisc::IError& e) : m_typeName("moviedisc::IError") {
    addLine("e.getCode()", number(e.getCode()));
    addLine("e.getString()", text(e.getString()));
    addLine("e.getWhat()", text(e.getWhat()));
    addLine("e.getAdditionalCode()", number(e.getAdditionalCode()));
    addLine("e.getXML()", text(e.getXML()));
}

// This family's texts go through fromUtf8, so a null text still leaves its label, followed by an
// empty line.
CError::CError(const med::IError& e) : m_typeName("med::IError") {
    addLine("e.getCode()", number(e.getCode()));
    addLine("e.getString()", fromUtf8(e.getString()));
    addLine("e.getWhat()", fromUtf8(e.getWhat()));
    addLine("e.getXML()", fromUtf8(e.getXML()));
}

// The production engine's family keeps the name its catchers have always
// reported.
CError::CError(const mge::IError& e) : m_typeName("mpl::IError") {
    addLine("e.getErrorCode()", number(e.getErrorCode()));
    addLine("e.getErrorString()", fromUtf8(e.getErrorString()));
    addLine("e.getAdditionalErrorString()", fromUtf8(e.getAdditionalErrorString()));
    addLine("e.getKvrLog()", fromUtf8(e.getKvrLog()));
    addLine("e.getGraphXml()", fromUtf8(e.getGraphXml()));
}

// An encode error may arrive here as its base type; the query still finds it, so the infile id is
// not lost.
CError::CError(const peru::CException& e) : m_typeName("peru::CError") {
    addLine("pErr->getType()", text(e.getType()));
    addLine("pErr->getText()", text(e.getText()));
    // The const is dropped only for the query; nothing is changed through the pointer.
    auto* object = const_cast<peru::CException*>(&e);
    if (auto* encodeError = peru::query<brm::filesystem::CEncodeError>(object))
        m_infileText = text(encodeError->getInfileId());
}

CError::CError(const std::exception& e) : m_typeName("std::exception") {
    // Without a text not even the label is written, and the description stays empty.
    if (const char* what = e.what())
        addLine("pErr->what()", fromUtf8(what));
}

CError::~CError() = default;

// Rethrows the exception being handled so that the handlers below can sort it by type. With no
// exception in flight, the bare throw would end the program through std::terminate.
CError CError::fromCurrentException() {
    try {
        throw;
    } catch (const moviedisc::handler::CMovieDiscError& e) {
        return CError(e);
    } catch (moviedisc::IError& e) {
        return CError(e);
    } catch (const med::IError& e) {
        return CError(e);
    } catch (const mge::IError& e) {
        return CError(e);
    } catch (const brm::filesystem::CEncodeError& e) {
        return CError(e);
    } catch (const peru::CException& e) {
        return CError(e);
    } catch (const std::exception& e) {
        return CError(e);
    } catch (...) {
        // Nothing is known of it but that it happened: the record says so.
        return CError(wxString("unknown exception"));
    }
}

wxString CError::fromUtf8(const char* text) {
    if (!text)
        return wxString();
    return wxString::FromUTF8(text);
}

// The label "e.getCode()" with the value "5" appends "e.getCode()\n5\n". A value that has line
// breaks itself takes more lines, so the description cannot be read back strictly in pairs.
void CError::addLine(const wxString& label, const wxString& value) {
    m_description += label + "\n" + value + "\n";
}

}  // namespace authed::data
