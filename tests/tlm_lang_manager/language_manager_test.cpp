// The language manager: packs per application id, switching the language
// (localizer contents, listeners, log), and the user's language.
#include "tlm_lang_manager/language_manager.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "peru/localize.h"
#include "tlm_lang_manager/pack_folder.h"

namespace tlm_lang {
namespace {

using tlm_lang_test::CPackFolder;
using tlm_lang_test::CRecordingLog;
using Lines = std::vector<std::string>;

std::string utf8(const peru::String& text) { return peru::win32::toUTF8Bytes(text); }

CLanguageCode tag(const char16_t* text) { return CLanguageCode(text, CLanguageCode::byTag); }

// Goes by getName(), so a record without language and country gives an empty text.
std::string nameOf(const CLanguageCode& language) {
    return utf8(peru::String(language.getName().c_str()));
}

// Writes name, new language and one localized text into a list shared by the listeners, which
// shows both their order and what the localizer held during the call. The list is held by
// reference and must outlive the calls.
class CRecordingListener : public peru::CObject, public virtual ILanguageManagerListener {
public:
    CRecordingListener(const char* name, Lines& record) : m_name(name), m_record(record) {}
    void onLanguageChanged(const CLanguageCode& language) override {
        // Called after the texts are in place.
        m_record.push_back(m_name + ":" + nameOf(language) + ":" +
                           utf8(peru::localize(u"menu.open", u"-")));
    }

private:
    std::string m_name;
    Lines& m_record;
};

class CLanguageManagerTest : public ::testing::Test {
protected:
    // The localizer is shared by the whole process: texts left in it would reach the next test.
    // This body runs before the members go, so the log is unregistered while it still exists.
    ~CLanguageManagerTest() override {
        m_log->stop();
        peru::getStringLocalizer()->clear();
    }

    CPackFolder m_folder{{"packs/MovieEditor-de-DE.tlmLang", "packs/MovieEditor-de-AT.tlmLang",
                          "packs/MovieEditor-en-US.tlmLang", "packs/common-de-DE.tlmLang"}};
    // Made before the manager, and so destroyed after it.
    peru::P<CRecordingLog> m_log = peru::newObject<CRecordingLog>();
    peru::P<CLanguageManager> m_manager = peru::newObject<CLanguageManager>();
};

TEST_F(CLanguageManagerTest, KeepsOnePackPerApplicationId) {
    m_manager->addLanguagePack(m_folder.folder(), u"MovieEditor-", u"MovieEditor");
    m_manager->addLanguagePack(m_folder.folder(), u"common-", u"common");
    // Ids are compared without case, so this one counts as taken: no log line appears and the
    // first pack keeps its prefix.
    m_manager->addLanguagePack(m_folder.folder(), u"x-", u"MOVIEEDITOR");  // reads nothing
    // A pack without files is still kept and logged.
    m_manager->addLanguagePack(m_folder.folder(), u"none-", u"none");
    EXPECT_EQ(m_log->lines, (Lines{"1:Added 'MovieEditor' (files=3)", "1:Added 'common' (files=1)",
                                   "1:Added 'none' (files=0)"}));
    EXPECT_EQ(utf8(m_manager->findPack(u"movieeditor")->getPrefix()), "MovieEditor-");
    EXPECT_FALSE(m_manager->findPack(u"other"));
    EXPECT_EQ(m_manager->getFileCount(u"MovieEditor"), 3);
    EXPECT_EQ(m_manager->getFileCount(u"other"), 0);
    EXPECT_EQ(nameOf(m_manager->getFile(u"common", 0)->getLanguage()), "de-DE");
    // An index past the last file gives null, as does an unknown id.
    EXPECT_FALSE(m_manager->getFile(u"common", 1));
    EXPECT_FALSE(m_manager->getFile(u"other", 0));
}

TEST_F(CLanguageManagerTest, SwitchingFillsTheLocalizerAndTellsTheListeners) {
    m_manager->addLanguagePack(m_folder.folder(), u"MovieEditor-", u"MovieEditor");
    m_manager->addLanguagePack(m_folder.folder(), u"common-", u"common");
    Lines heard;
    m_manager->addListener(peru::newObject<CRecordingListener>("first", heard));
    m_manager->addListener(peru::newObject<CRecordingListener>("second", heard));
    EXPECT_TRUE(m_manager->getCurrentLanguage() == CLanguageCode());
    // Drops the "Added" lines so that the final comparison sees the switches only.
    m_log->lines.clear();

    EXPECT_TRUE(m_manager->setCurrentLanguageID(tag(u"de-DE")));
    EXPECT_EQ(utf8(peru::localize(u"common.yes", u"Yes")), "Ja");
    EXPECT_EQ(nameOf(m_manager->getCurrentLanguage()), "de-DE");

    // No file is for de-CH, so one that shares only the language is taken. The manager still
    // reports de-CH, the language asked for, as the listeners' lines below show.
    EXPECT_TRUE(m_manager->setCurrentLanguageID(tag(u"de-CH")));  // de-AT, the first of two
    EXPECT_EQ(utf8(peru::localize(u"common.yes", u"Yes")), "Ja");

    // The common pack has no English file, so "Yes" is the fallback passed in; a leftover German
    // text would give "Ja". One pack with a match is enough for true.
    EXPECT_TRUE(m_manager->setCurrentLanguageID(tag(u"en-US")));
    EXPECT_EQ(utf8(peru::localize(u"common.yes", u"Yes")), "Yes");  // cleared in between

    // False means that no pack had a match, yet the switch takes place: it is logged, and the
    // listeners hear fr-FR with their fallback "-", which shows that the localizer was empty.
    EXPECT_FALSE(m_manager->setCurrentLanguageID(tag(u"fr-FR")));
    EXPECT_EQ(utf8(peru::localize(u"menu.open", u"Open")), "Open");

    // The literal is split because a hex escape takes every hex digit that follows, and the two
    // f's would become part of \x96.
    EXPECT_EQ(heard, (Lines{"first:de-DE:\xC3\x96"
                            "ffnen",
                            "second:de-DE:\xC3\x96"
                            "ffnen",
                            "first:de-CH:Aufmachen", "second:de-CH:Aufmachen", "first:en-US:Open",
                            "second:en-US:Open", "first:fr-FR:-", "second:fr-FR:-"}));
    EXPECT_EQ(m_log->lines, (Lines{"1:Setting Language: de-DE", "1:Setting Language: de-CH",
                                   "1:Setting Language: en-US", "1:Setting Language: fr-FR"}));
}

TEST_F(CLanguageManagerTest, ADamagedPackIsLoggedAndTheOthersStillLoad) {
    CPackFolder broken({"corrupt-table-count.tlmLang"});
    m_manager->addLanguagePack(broken.folder(), u"", u"");
    m_manager->addLanguagePack(m_folder.folder(), u"common-", u"common");
    // Only messages from the switch matter below; the damaged file is reported there, when its
    // texts are loaded.
    m_log->lines.clear();
    EXPECT_TRUE(m_manager->setCurrentLanguageID(tag(u"de-DE")));
    EXPECT_EQ(m_log->lines, (Lines{"1:Setting Language: de-DE",
                                   "3:error while loading '" +
                                       broken.file("corrupt-table-count.tlmLang") + "'"}));
    EXPECT_EQ(utf8(peru::localize(u"common.yes", u"Yes")), "Ja");
}

// Takes the three locale variables out of the environment, so that the result depends on what a
// test sets and not on the machine. LC_ALL and LC_MESSAGES would otherwise outrank LANG.
class CSystemLanguageTest : public CLanguageManagerTest {
protected:
    CSystemLanguageTest() {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // The flag tells an unset variable from one set to an empty text.
            m_saved.push_back(value ? std::make_pair(true, std::string(value))
                                    : std::make_pair(false, std::string()));
            unsetenv(name);
        }
    }
    ~CSystemLanguageTest() override {
        // Must list the names in the constructor's order, since the saved values are matched by
        // index.
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (size_t i = 0; i < m_saved.size(); ++i)
            if (m_saved[i].first)
                setenv(names[i], m_saved[i].second.c_str(), 1);
            else
                unsetenv(names[i]);
    }
    std::vector<std::pair<bool, std::string>> m_saved;
};

TEST_F(CSystemLanguageTest, DetectsTheUsersLanguage) {
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(nameOf(m_manager->detectSystemLanguage()), "de-DE");
    // The locale name is first turned into a numeric id, 1031 for de_DE, and the language is
    // looked up from that.
    EXPECT_EQ(m_log->lines, (Lines{"1:--------------------------", "1:Getting system language ID",
                                   "1:--------------------------", "1:LCID: 1031",
                                   "1:System Language ID: de-DE"}));
}

TEST_F(CSystemLanguageTest, FallsBackToAmericanEnglish) {
    // The C locale names no language, so the id is 0 and en-US is answered.
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(nameOf(m_manager->detectSystemLanguage()), "en-US");
    EXPECT_EQ(m_log->lines.back(), "1:could not detect systemm language");
    // Index 3 is the line after the three heading lines.
    EXPECT_EQ(m_log->lines[3], "1:LCID: 0");
}

// The tests above make managers of their own, so the shared one still has the default language.
TEST(CLanguageManagerGlobalTest, IsMadeOnceWithoutPacks) {
    const peru::P<CLanguageManager>& manager = getLanguageManager();
    EXPECT_EQ(manager.get(), getLanguageManager().get());
    EXPECT_TRUE(manager->getCurrentLanguage() == CLanguageCode());
}

}  // namespace
}  // namespace tlm_lang
