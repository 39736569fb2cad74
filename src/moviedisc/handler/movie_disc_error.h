// moviedisc/handler/movie_disc_error.h: the binding's error, carrying the engine's error.
#pragma once

#include "moviedisc_handler_export.h"

#include "moviedisc/handler/i_error.h"
#include "peru/exception.h"
#include "peru/p.h"

namespace moviedisc::handler {

/// Raised when the engine refuses a request; holds the engine's error object (may be
/// null) and an own text (empty). Type and text of the base are null strings. Thrown
/// by value; copies share the engine error.
class MOVIEDISC_HANDLER_EXPORT CMovieDiscError : public peru::CError {
public:
    explicit CMovieDiscError(peru::P<moviedisc::IError> engineError,
                             const peru::String& ownText = peru::String(""));
    CMovieDiscError(const CMovieDiscError& other) = default;
    ~CMovieDiscError() override;
    peru::P<peru::CException> clone() const override;

    /// Always 0.
    int getCode() const { return 0; }
    /// The engine error's texts; getString gives the own text without one, the others null.
    peru::String getWhat() const;
    peru::String getString() const;
    peru::String getXML() const;
    const peru::P<moviedisc::IError>& getEngineError() const { return m_engineError; }

private:
    peru::P<moviedisc::IError> m_engineError;
    peru::String m_ownText;
};

}  // namespace moviedisc::handler
