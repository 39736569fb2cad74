// support/numeric_locale.h: switches the C library's number formats for one
// scope (German ones put "," as the decimal point).
#pragma once

#include <clocale>
#include <string>

namespace lumi_test {

/// Sets LC_NUMERIC to `name` (when the locale exists) and restores the
/// previous one at the end of the scope.
class CNumericLocale {
public:
    explicit CNumericLocale(const char* name = "de_DE.UTF-8")
        : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
        active = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

    bool active;

private:
    std::string m_previous;
};

}  // namespace lumi_test
