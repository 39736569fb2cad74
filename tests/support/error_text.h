// support/error_text.h: runs a piece of code that must raise an error of one
// class and answers the error's text, for exact-text checks.
#pragma once

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/string.h"

namespace lumi_test {

/// The text of the `TError` that `code` raises; a test failure and the null
/// string when it raises nothing (another error class passes through).
template <class TError, class TCode>
peru::String errorTextOf(TCode&& code) {
    try {
        code();
    } catch (const TError& error) {
        return error.getText();
    }
    ADD_FAILURE() << "no error was raised";
    return peru::String(peru::SNull());
}

}  // namespace lumi_test
