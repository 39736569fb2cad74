// authed/data/error.h: one record for whatever the authoring data's worker
// threads catch: the error family's name, its values line by line and, for
// encode errors, the infile it was about.
#pragma once

#include <exception>

#include <wx/string.h>

#include "authed_data_export.h"

namespace brm::filesystem {
class CEncodeError;
}
namespace med {
class IError;
}
namespace mge {
class IError;
}
namespace moviedisc {
class IError;
namespace handler {
class CMovieDiscError;
}
}  // namespace moviedisc
namespace peru {
class CException;
}

namespace authed::data {

/// A plain value built at a catch site; never thrown. Every value line of
/// the description ends in "\n" (labels and values alike), except the one
/// text of an encode error. Confined to the thread that builds it; raises
/// nothing.
class AUTHED_DATA_EXPORT CError : public std::exception {
public:
    CError() = default;
    /// Only the type name; "unknown exception" for errors of no known family.
    explicit CError(const wxString& typeName);
    explicit CError(const brm::filesystem::CEncodeError& e);
    explicit CError(const moviedisc::handler::CMovieDiscError& e);
    explicit CError(moviedisc::IError& e);
    explicit CError(const med::IError& e);
    explicit CError(const mge::IError& e);
    /// Also for `peru::CError`; finds an encode error behind it by the cast query.
    explicit CError(const peru::CException& e);
    explicit CError(const std::exception& e);
    CError(const CError& other) = default;
    CError& operator=(const CError& other) = default;
    ~CError() override;

    /// The exception being handled, converted by the first family that
    /// matches (engine binding, engine, editor, production, encode, base
    /// library, standard, anything else). Call only inside a catch block.
    static CError fromCurrentException();

    /// Null gives the empty text; bytes that are no UTF-8 give the empty text.
    static wxString fromUtf8(const char* text);

    const wxString& getTypeName() const { return m_typeName; }
    const wxString& getDescription() const { return m_description; }
    const wxString& getInfileText() const { return m_infileText; }

private:
    /// Appends `label` and `value`, each followed by "\n".
    void addLine(const wxString& label, const wxString& value);

    wxString m_typeName;
    wxString m_description;
    wxString m_infileText;
};

}  // namespace authed::data
