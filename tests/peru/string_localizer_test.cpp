// Tests of the string localizer: lookups, the fallbacks to the parent and to
// the default, and the parent chain under concurrent lookups.
#include "peru/string_localizer.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CStringLocalizerTest, AnswersStoredTextsElseTheDefault) {
    P<CStringLocalizer> localizer = newObject<CStringLocalizer>();
    EXPECT_EQ(String("Open"), localizer->translate("menu.open", "Open"));

    localizer->setText("menu.open", u"\u00d6ffnen");
    localizer->setText("menu.empty", "");
    localizer->setText("menu.gone", String(SNull()));
    localizer->setText("menu.uri", "Kann '%URI%' nicht lesen");
    localizer->setText("menu.twice", "first");
    localizer->setText("menu.twice", "second");

    struct SCase {
        const char* key;
        String expected;
    };
    const SCase cases[] = {
        {"menu.open", u"\u00d6ffnen"},
        {"MENU.OPEN", "default"},  // keys differ by letter case
        {"menu.empty", ""},        // an empty text is a translation
        {"menu.gone", "default"},  // a null text is none
        {"menu.uri", "Kann '%URI%' nicht lesen"},
        {"menu.twice", "second"},
        {"menu.missing", "default"},
    };
    for (const SCase& test : cases) {
        String text = localizer->translate(test.key, "default");
        EXPECT_EQ(test.expected, text) << test.key;
        EXPECT_FALSE(text->isNull()) << test.key;
    }

    localizer->clear();
    EXPECT_EQ(String("Open"), localizer->translate("menu.open", "Open"));
}

TEST(CStringLocalizerTest, ListsItsOwnTextsByKeyPrefix) {
    P<CStringLocalizer> parent = newObject<CStringLocalizer>();
    parent->setText("id:Parent", "Eltern");
    P<CStringLocalizer> localizer = newObject<CStringLocalizer>();
    localizer->setParent(parent.get());
    localizer->setText("id:&Cancel", "&Abbrechen");
    localizer->setText("id:Gone", String(SNull()));
    localizer->setText("ID:Other case", "x");
    localizer->setText("menu.open", "x");
    localizer->setText("id:", "");
    auto texts = localizer->getTextsStartingWith("id:");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [key, text] : texts)
        found.push_back({utf8Of(key), utf8Of(text)});
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"id:", ""}, {"id:&Cancel", "&Abbrechen"}}));
}

TEST(CStringLocalizerTest, AsksItsParentForMissingKeys) {
    P<CStringLocalizer> parent = newObject<CStringLocalizer>();
    P<CStringLocalizer> child = newObject<CStringLocalizer>();
    parent->setText("both", "parent's");
    parent->setText("parent.only", "from the parent");
    child->setText("both", "child's");
    child->setText("null.here", String(SNull()));
    child->setParent(parent);

    EXPECT_EQ(String("child's"), child->translate("both", "default"));
    EXPECT_EQ(String("from the parent"), child->translate("parent.only", "default"));
    EXPECT_EQ(String("child default"), child->translate("nowhere", "child default"));
    EXPECT_EQ(String("child default"), child->translate("null.here", "child default"));

    child->clear();
    EXPECT_EQ(String("parent's"), child->translate("both", "default"));
    child->setParent(nullptr);
    EXPECT_EQ(String("default"), child->translate("both", "default"));
}

TEST(CStringLocalizerTest, RefusesAParentChainThatLeadsBack) {
    P<CStringLocalizer> first = newObject<CStringLocalizer>();
    P<CStringLocalizer> second = newObject<CStringLocalizer>();
    P<CStringLocalizer> third = newObject<CStringLocalizer>();
    EXPECT_THROW(first->setParent(first), CInvalidArgError);
    second->setParent(first);
    third->setParent(second);
    EXPECT_THROW(first->setParent(third), CInvalidArgError);
    EXPECT_EQ(nullptr, first->getParent().get());
    EXPECT_EQ(String("default"), third->translate("key", "default"));
}

// Three localizers in a chain; lookups from several threads through the
// child while another thread rewrites the middle one and swaps the child's
// parent back and forth. Every answer must be one of the texts the key can
// have at that moment, never a torn or foreign one.
TEST(CStringLocalizerTest, ParentChainAnswersConcurrentLookups) {
    P<CStringLocalizer> root = newObject<CStringLocalizer>();
    P<CStringLocalizer> middle = newObject<CStringLocalizer>();
    P<CStringLocalizer> child = newObject<CStringLocalizer>();
    root->setText("root.key", "root text");
    middle->setText("middle.key", "middle text");
    child->setText("child.key", "child text");
    middle->setParent(root);
    child->setParent(middle);

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<long> lookups{0};

    std::thread writer([&] {
        for (int round = 0; !stop; ++round) {
            middle->setText("changing.key", round % 2 ? "odd" : "even");
            // Briefly bypass the middle localizer: keys it holds then fall
            // through to the root (or to the default).
            child->setParent(round % 3 == 0 ? root : middle);
        }
        child->setParent(middle);
    });

    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t) {
        readers.emplace_back([&, t] {
            for (int n = 0; n < 20000; ++n) {
                auto check = [&](const char* key, std::initializer_list<const char*> allowed) {
                    String text = child->translate(key, "default");
                    bool found = false;
                    for (const char* candidate : allowed)
                        found |= text == String(candidate);
                    if (!found)
                        ++wrong;
                };
                switch ((n + t) % 4) {
                case 0:
                    check("child.key", {"child text"});
                    break;
                case 1:
                    check("middle.key", {"middle text", "default"});
                    break;
                case 2:
                    check("root.key", {"root text"});
                    break;
                default:
                    check("changing.key", {"odd", "even", "default"});
                    break;
                }
                ++lookups;
            }
        });
    }
    for (std::thread& reader : readers)
        reader.join();
    stop = true;
    writer.join();

    EXPECT_EQ(0, wrong.load());
    EXPECT_EQ(8 * 20000, lookups.load());
    EXPECT_EQ(String("middle text"), child->translate("middle.key", "default"));
}

}  // namespace
}  // namespace peru
