/*
 * Checks the way from language and country codes to numeric locale ids, and the choice of the
 * user's locale from environment variables, which are process-wide and therefore set and restored
 * around each case.
 */
#include "tlm_lang_manager/locale_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace tlm_lang;

namespace {

// Sets the three locale variables for one test and puts them back afterwards.
class CLocaleEnvironment {
public:
    // A null argument unsets the variable, while "" leaves it set but empty; the cases below need
    // both.
    CLocaleEnvironment(const char* all, const char* messages, const char* lang) {
        save("LC_ALL", all);
        save("LC_MESSAGES", messages);
        save("LANG", lang);
    }
    ~CLocaleEnvironment() {
        for (auto& [name, value] : m_saved)
            value.first ? setenv(name.c_str(), value.second.c_str(), 1) : unsetenv(name.c_str());
    }

private:
    void save(const char* name, const char* value) {
        // The old value is copied before setenv() runs, since that call may invalidate the pointer
        // from getenv(). The flag tells an unset variable from an empty one, so the destructor can
        // restore either.
        const char* old = std::getenv(name);
        m_saved.push_back({name, {old != nullptr, old ? old : ""}});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_saved;
};

}  // namespace

TEST(LocaleIdsTest, ShippedLanguagesHaveIds) {
    EXPECT_EQ(1031u, findLocaleIdOf(u"de", u"DE"));
    EXPECT_EQ(1033u, findLocaleIdOf(u"en", u"US"));
    EXPECT_EQ(2057u, findLocaleIdOf(u"en", u"GB"));
    EXPECT_EQ(3082u, findLocaleIdOf(u"es", u"ES"));
    EXPECT_EQ(1058u, findLocaleIdOf(u"uk", u"UA"));
    EXPECT_EQ(nullptr, findLocaleId(999));
}

TEST(LocaleIdsTest, UserLocaleFollowsTheVariablesInOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        uint32_t expected;
    };
    // An empty LC_ALL is passed over, so case two takes en_GB. Encoding and modifier are cut off:
    // "uk_UA.UTF-8@euro" gives uk and UA, hence 1058. "C" names no language and gives 0.
    const Case cases[] = {
        {"de_DE.UTF-8", "en_GB.UTF-8", "es_ES", 1031},
        {"", "en_GB.UTF-8", "es_ES", 2057},
        {nullptr, nullptr, "uk_UA.UTF-8@euro", 1058},
        {nullptr, nullptr, "C", 0},
        {nullptr, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so the variables are restored before the next case.
        CLocaleEnvironment environment(c.all, c.messages, c.lang);
        EXPECT_EQ(c.expected, getUserDefaultLocaleId()) << (c.lang ? c.lang : "(none)");
    }
}
