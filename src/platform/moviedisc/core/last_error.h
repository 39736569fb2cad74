// quorvane/last_error.h: the calling thread's last error, as the engine error object of
// the C interface.
#pragma once

#include <string>

struct quorvane_error;

namespace quorvane {

/// Replaces the calling thread's last error.
void setLastError(int code, const std::string& what, const std::string& xml = {});
/// Replaces the calling thread's last error with three texts of their own: the sentence
/// (getString), what it is about (getWhat) and the XML it concerns (getXML).
void setLastErrorTexts(int code, const std::string& text, const std::string& what,
                       const std::string& xml);
/// A new reference to the calling thread's last error, or null.
quorvane_error* lastError();

/// Runs body; an exception becomes the last error and fallback is returned.
template <class R, class F> R guarded(R fallback, F body) noexcept;

}  // namespace quorvane

#include "platform/moviedisc/core/last_error_impl.h"
