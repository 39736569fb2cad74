// med/media/movie_disc_error.h: a refusal of the movie engine, as the editor's error.
#pragma once

#include "med/core/i_error.h"
#include "med_export.h"

struct quorvane_error;

namespace med {

/// The engine's last-error object behind the editor's error interface: code, text, name
/// and XML come from the engine object. Thrown by value, caught as `IError&`; copies share
/// the engine object (reference counted). Any thread.
class __attribute__((visibility("default"))) CMovieDiscError : public IError {
public:
    /// Takes over error, which may be null (then the texts are empty and the code 0).
    MED_EXPORT explicit CMovieDiscError(quorvane_error* error);
    MED_EXPORT CMovieDiscError(const CMovieDiscError& other);
    CMovieDiscError& operator=(const CMovieDiscError&) = delete;
    MED_EXPORT ~CMovieDiscError() override;

    /// Destroys an error made with `new`.
    MED_EXPORT void release() override;
    MED_EXPORT int32_t getCode() const override;
    MED_EXPORT const char* getString() const override;
    MED_EXPORT const char* getWhat() const override;
    MED_EXPORT const char* getXML() const override;

private:
    quorvane_error* m_error;
};

}  // namespace med
