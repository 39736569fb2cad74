// support/measurement_locale.h: the environment's measurement locale set
// for one scope, as the user's settings would set it.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

namespace lumi_test {

/// Sets LC_MEASUREMENT with LC_ALL out of the way, restoring both.
class CMeasurementLocale {
public:
    explicit CMeasurementLocale(const char* name) {
        save("LC_ALL", m_all);
        save("LC_MEASUREMENT", m_measurement);
        unsetenv("LC_ALL");
        setenv("LC_MEASUREMENT", name, 1);
    }
    ~CMeasurementLocale() {
        restore("LC_ALL", m_all);
        restore("LC_MEASUREMENT", m_measurement);
    }

private:
    static void save(const char* name, std::unique_ptr<std::string>& slot) {
        if (const char* value = std::getenv(name))
            slot = std::make_unique<std::string>(value);
    }
    static void restore(const char* name, const std::unique_ptr<std::string>& slot) {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }
    std::unique_ptr<std::string> m_all, m_measurement;
};

}  // namespace lumi_test
