// support/keyring_session.h: whether the private keyring of
// support/with_keyring.sh is there; tests that need it skip visibly without.
#pragma once

#include <cstdlib>
#include <string>

namespace lumi_test {

/// Empty when the keyring session started; else what is missing.
inline std::string missingKeyring() {
    const char* missing = std::getenv("LUMI_KEYRING_MISSING");
    if (missing)
        return missing;
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return "no D-Bus session (run the test through support/with_keyring.sh)";
    return std::string();
}

}  // namespace lumi_test

#define LUMI_SKIP_WITHOUT_KEYRING()                                                  \
    do {                                                                             \
        std::string lumiMissing = lumi_test::missingKeyring();                      \
        if (!lumiMissing.empty())                                                    \
            GTEST_SKIP() << "no keyring, keyring test skipped: " << lumiMissing;     \
    } while (0)
