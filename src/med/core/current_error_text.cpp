// med/core/current_error_text.cpp
#include "med/core/current_error_text.h"

#include <exception>

#include "med/core/i_error.h"

namespace med {

// Rethrows the exception in flight so that the handlers can sort it by type; with none in flight,
// the bare throw ends in std::terminate.
wxString currentErrorText() {
    try {
        throw;
    } catch (const IError& error) {
        return wxString::FromUTF8(error.getString());
    } catch (const std::exception& error) {
        return wxString::FromUTF8(error.what());
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace med
