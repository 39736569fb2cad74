// Tests of the file types manager over a fixture shared MIME database (built
// by update-mime-database; see desktop_data_fixture.h): names, icons and
// perceived types by extension and by URI, the cache, and the grouped
// enumeration.
#include "peru/win32/file_types_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/i_const_enum.h"
#include "peru/i_icon.h"
#include "peru/i_icon_factory.h"
#include "peru/i_string.h"
#include "peru/i_uri.h"
#include "peru/win32/desktop_data_fixture.h"
#include "peru/win32/i_win32_file_type.h"
#include "peru/win32/i_win32_icon.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

std::string utf8(const String& text) { return toUTF8Bytes(text); }

// Drains the enumerator in its own order, so every comparison against the result also checks the
// order of the extensions. The elements are const, while String is built here from a non-const
// IString pointer, hence the const_cast around the dynamic_cast.
std::vector<std::string> extensionsOf(IFileType* type) {
    std::vector<std::string> extensions;
    P<IConstEnum> all = type->getExtensions();
    while (all->hasNext()) {
        PC<IBase> element;
        all->next(element);
        extensions.push_back(
            utf8(String(const_cast<IString*>(dynamic_cast<const IString*>(element.get())))));
    }
    return extensions;
}

class CFileTypesManagerTest : public ::testing::Test {
protected:
    void SetUp() override { test::pinDesktopData(); }

    // GoogleTest builds a new fixture object, and with it a new manager, for each test. The member
    // is constructed before SetUp runs, so the data is pinned after the manager exists but before
    // its first lookup.
    CFileTypesManager manager;
};

TEST_F(CFileTypesManagerTest, NamesIconsAndPerceivedTypesComeFromTheMimeDatabase) {
    struct SCase {
        const char* extension;
        const char* name;
        int32_t perceived;
    };
    // The .lthing row shows that an unknown perceived type is not an unknown extension: the lookup
    // still gives a named type rather than null.
    const SCase cases[] = {
        {".lph", "Lumi photo", kPerceivedImage},
        {".lsnd", "Lumi sound", kPerceivedAudio},
        {".lnote", "Lumi note", kPerceivedText},
        {".txt", "Plain text", kPerceivedText},
        {".lpk", "Lumi package", kPerceivedCompressed},
        {".exe", "Windows program", kPerceivedSystem},
        {".lthing", "Lumi thing", kPerceivedUnknown},
    };
    for (const SCase& c : cases) {
        P<IFileType> type = manager.getFileType(fromUTF8Bytes(c.extension));
        // ASSERT rather than EXPECT, because the lines below dereference the type.
        ASSERT_NE(type, nullptr) << c.extension;
        EXPECT_EQ(utf8(type->getTypeName()), c.name);
        EXPECT_EQ(dynamic_cast<IWin32FileType*>(type.get())->getPerceivedType(), c.perceived)
            << c.extension;
        EXPECT_EQ(extensionsOf(type.get()), std::vector<std::string>{c.extension});
    }
    // The photo's icon: the theme icon of its content type.
    P<IURI> icon = manager.getFileType(String(u".lph"))->getIconURI();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isScheme(String(u"winsysicon")));
    // The temporary P returned by loadIcon holds its reference until the end of this full
    // expression, which covers the getPixels call.
    auto pixels =
        dynamic_cast<IWin32Icon*>(getIconFactory()->loadIcon(icon.get()).get())->getPixels();
    EXPECT_EQ(pixels->width, 32);  // image-x-lumi-photo exists only at 32 x 32
    // Programs get the standard program icon.
    EXPECT_EQ(utf8(manager.getFileType(String(u".exe"))->getIconURI()->getDescription()),
              utf8(getIconFactory()->getStandardIconURI(2)->getDescription()));
}

TEST_F(CFileTypesManagerTest, OneCachedTypePerExtensionWhateverItsCaseAndNoneForUnknownOnes) {
    P<IFileType> lower = manager.getFileType(String(u".lph"));
    // Compares pointers, not contents: the upper-case spelling must give the very object made for
    // the lower-case one.
    EXPECT_EQ(manager.getFileType(String(u".LPH")), lower);
    EXPECT_EQ(manager.getFileType(String(u".zzz")), nullptr);
    // Asked a second time on purpose: the answer must still be null once the extension has already
    // missed.
    EXPECT_EQ(manager.getFileType(String(u".zzz")), nullptr);
    EXPECT_EQ(manager.getFileType(String(u"")), nullptr);
}

TEST_F(CFileTypesManagerTest, FoldersProgramsAndShortcutsHaveATypePerPath) {
    lumi_test::CTempFolder folder;
    P<IFileType> photo = manager.getFileTypeOfURI(folder.uri("a.LPH").get());
    // An ordinary file shares the type object of its extension, even with the extension in upper
    // case, unlike the shortcuts and the folder below.
    EXPECT_EQ(photo, manager.getFileType(String(u".lph")));

    P<IFileType> first = manager.getFileTypeOfURI(folder.uri("a.lnk").get());
    P<IFileType> second = manager.getFileTypeOfURI(folder.uri("b.lnk").get());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // Looking up b.lnk in between must not displace the type kept for a.lnk. Were the types keyed
    // by extension alone, first and second would be one object and the check above would fail.
    EXPECT_EQ(manager.getFileTypeOfURI(folder.uri("a.lnk").get()), first);
    EXPECT_EQ(utf8(first->getTypeName()), "Windows link");

    P<IFileType> folderType = manager.getFileTypeOfURI(folder.uri("sub/").get());
    ASSERT_NE(folderType, nullptr);
    EXPECT_EQ(utf8(folderType->getTypeName()), "Folder");
    EXPECT_EQ(manager.getFileTypeOfURI(folder.uri("sub/").get()), folderType);
}

// Records one line per reported type, such as "group Text Files: .lnote .txt", so that a whole
// enumeration can be compared as a list of strings. The default stopAt is the largest size_t, a
// count that is not reached, so the enumeration runs to its end.
struct SCollector : IFileTypeCallback {
    std::vector<std::string> seen;
    size_t stopAt = size_t(-1);
    int32_t value = 0;
    bool onFileType(IFileType* type, int32_t passed) override {
        value = passed;
        auto* win32Type = dynamic_cast<IWin32FileType*>(type);
        std::string line =
            (win32Type->isPerceivedTypeGroup() ? "group " : "") + utf8(type->getTypeName()) + ":";
        for (const std::string& extension : extensionsOf(type))
            line += " " + extension;
        seen.push_back(line);
        // The current line is already in the list, so with stopAt at 3 the third call returns
        // false and three lines remain recorded. False asks the manager to stop.
        return seen.size() != stopAt;
    }
};

TEST_F(CFileTypesManagerTest, EnumeratesEveryExtensionThenOneGroupPerPerceivedType) {
    SCollector all;
    EXPECT_TRUE(manager.enumerateFileTypes(&all, 42));
    EXPECT_EQ(all.value, 42);
    // Single types come first, sorted by extension and not by name: .lnk precedes .lnote because k
    // sorts before o. The groups follow in a fixed order that is not alphabetical. .lnk and
    // .lthing appear in no group.
    const std::vector<std::string> expected = {
        "Windows program: .exe",
        "Windows link: .lnk",
        "Lumi note: .lnote",
        "Lumi photo: .lph",
        "Lumi package: .lpk",
        "Lumi sound: .lsnd",
        "Lumi thing: .lthing",
        "Plain text: .txt",
        "group Image Files: .lph",
        "group Audio Files: .lsnd",
        "group Text Files: .lnote .txt",
        "group Compressed Files: .lpk",
        "group System Files: .exe",
    };
    EXPECT_EQ(all.seen, expected);

    SCollector stopped;
    stopped.stopAt = 3;
    EXPECT_FALSE(manager.enumerateFileTypes(&stopped, 0));
    EXPECT_EQ(stopped.seen.size(), 3u);
    // A stopped enumeration must leave nothing behind: the next one starts from the first type and
    // gives the full list again.
    SCollector again;
    EXPECT_TRUE(manager.enumerateFileTypes(&again, 0));
    EXPECT_EQ(again.seen, expected);
    // A null callback is accepted and counts as a completed enumeration.
    EXPECT_TRUE(manager.enumerateFileTypes(nullptr, 0));
}

TEST(PerceivedTypeNameTest, NamesTheGroupsAndNothingElse) {
    EXPECT_EQ(utf8(perceivedTypeName(kPerceivedImage)), "Image Files");
    EXPECT_EQ(utf8(perceivedTypeName(kPerceivedSystem)), "System Files");
    // A value without a group gives a null String, which isNull tells apart from a name.
    EXPECT_TRUE(perceivedTypeName(6)->isNull());
    EXPECT_TRUE(perceivedTypeName(0)->isNull());
}

}  // namespace
}  // namespace peru::win32
