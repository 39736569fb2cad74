// Tests of the favourites file system over the platform's file system and a
// value store file in a fresh home: the first run's folders, reading back,
// adding, sorting, removing, icons, records that cannot be listed, and the
// forwarding of other URIs.
#include "peru/favorites_file_system.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/favorites_file_object.h"
#include "peru/file_system_manager.h"
#include "peru/i_file_type.h"
#include "peru/i_file_types_manager.h"
#include "peru/i_icon_factory.h"
#include "peru/i_string.h"
#include "peru/method_not_implemented_error.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "peru/xml_value_store.h"
#include "support/outside_tool.h"
#include "support/pinned_home.h"

namespace peru {
namespace {

namespace fs = std::filesystem;

// A null URI gives an empty text, so a missing URI shows up as a failed comparison against a real
// one and not as a crash.
std::string textOf(const IURI* uri) { return uri ? win32::toUTF8Bytes(uri->getDescription()) : ""; }

// Each test gets its own home, folders and store file, so the first run can be played through
// again each time. The platform's file system stands behind the favourites and does the real work
// on disk.
class CFavoritesFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The user folders, named so that their order differs from the
        // order in which the first run adds them.
        for (const char* name : {"Bilder", "musik", "Videos", "Dokumente", "other", "2", "10"})
            fs::create_directories(home.home(name));
        home.write("home/notes.txt", "words");
        // This file maps the user folders to the names made above; $HOME is written literally and
        // left for the reader of the file to resolve. The temporary stream closes at the end of
        // the statement, so the file is complete before a favourites system looks at it.
        std::ofstream(home.configHome() + "/user-dirs.dirs")
            << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
               "XDG_MUSIC_DIR=\"$HOME/musik\"\n"
               "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n"
               "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
        // Only the platform's file system is in the list, which is why the ftp URIs in the tests
        // are served by nobody.
        newArray(fileSystems);
        fileSystems->add(platform.get());
    }

    // Makes a new store object over the same file at each call, so what a second one reads must
    // have reached the disk.
    P<IValueStore> openStore() { return newObject<CXmlValueStore>(*storeURI()); }
    P<IURI> storeURI() { return win32::toFileURI(storeFile(), false); }
    std::string storeFile() { return home.path("favorites.xml"); }
    // On a fresh file this is a first run, which adds the four user folders; after that, or after
    // usedStore, it reads what is stored.
    P<CFavoritesFileSystem> open() {
        return newObject<CFavoritesFileSystem>(fileSystems.get(), openStore());
    }
    /// A store that has had its first run, without favourites.
    P<IValueStore> usedStore() {
        // Clearing the flag keeps the user folders from being added, so a test starts with an
        // empty list and knows each entry in it.
        P<IValueStore> store = openStore();
        store->setBool(u"firststart", false);
        return store;
    }
    P<IURI> folder(const std::string& name) { return win32::toFileURI(home.home(name), true); }
    P<IFileObject> object(const std::string& name, bool isFolder = true) {
        return platform->getFileObject(win32::toFileURI(home.home(name), isFolder).get());
    }
    // The roots are URIs, and each is looked up again through getFileObject. The names therefore
    // also prove that every listed URI leads back to a file object.
    std::vector<std::string> namesOf(CFavoritesFileSystem* favorites) {
        std::vector<std::string> names;
        P<IConstArray> roots = favorites->getRootObjects();
        for (int32_t i = 0; i < roots->getCount(); ++i) {
            P<IFileObject> favorite =
                favorites->getFileObject(cast<IURI>(const_cast<IBase*>(roots->get(i))));
            names.push_back(win32::toUTF8Bytes(favorite->getDisplayName()));
        }
        return names;
    }
    /// xmllint's answer to an XPath expression over the store file, without
    /// its final line break.
    std::string xpath(const std::string& expression) {
        // The expression stands in single quotes for the shell and so must not contain any itself.
        std::string answer =
            lumi_test::runTool("xmllint --xpath '" + expression + "' '" + storeFile() + "'").output;
        while (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return answer;
    }

    // Declared before the platform's file system so that the pinned home is in place when that is
    // built and is still there when it is destroyed.
    lumi_test::CPinnedHome home;
    P<win32::CFileSystem> platform = newObject<win32::CFileSystem>();
    P<IArray> fileSystems;
};

TEST_F(CFavoritesFileSystemTest, FirstRunAddsTheUserFoldersAndLaterRunsReadThemBack) {
    // Sorted by character code, capitals before small letters: "musik" comes last because "m"
    // (0x6D) is greater than "V" (0x56).
    const std::vector<std::string> sorted = {"Bilder", "Dokumente", "Videos", "musik"};
    {
        // The scope releases the first favourites system, so the one opened later has only the
        // file to go by.
        P<CFavoritesFileSystem> favorites = open();
        EXPECT_EQ(sorted, namesOf(favorites.get()));
    }
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout '" + storeFile() + "'").exitCode);
    EXPECT_EQ("false", xpath("string(/valuestore/@firststart)"));
    EXPECT_EQ("4", xpath("count(/valuestore/*)"));

    // Every key is a GUID in the registry form: uuidgen's shape in braces.
    std::string sample = lumi_test::runTool("uuidgen").output;
    ASSERT_GE(sample.size(), 36u);
    // Builds the pattern from a real GUID: dashes stay and each other character becomes one
    // upper-case hex digit. With the two braces the 36 characters make the 38 checked below.
    std::string shape;
    for (char c : sample.substr(0, 36))
        shape += c == '-' ? "-" : "[0-9A-F]";
    const std::regex guidKey("\\{" + shape + "\\}");
    P<IConstArray> keys = openStore()->getSubStoreNames();
    ASSERT_EQ(4, keys->getCount());
    for (int32_t i = 0; i < keys->getCount(); ++i) {
        const std::string key =
            win32::toUTF8Bytes(String(cast<IString>(const_cast<IBase*>(keys->get(i)))));
        EXPECT_EQ(38u, key.size()) << key;
        EXPECT_TRUE(std::regex_match(key, guidKey)) << key;
    }

    // The second run reads the records; the first-run folders come back
    // even after they were renamed on disk, under their remembered names.
    fs::rename(home.home("musik"), home.home("Musik"));
    P<CFavoritesFileSystem> again = open();
    EXPECT_EQ(sorted, namesOf(again.get()));
    EXPECT_EQ("4", xpath("count(/valuestore/*)"));
}

TEST_F(CFavoritesFileSystemTest, AddsOnceSortsByCharacterCodeAndRemoves) {
    P<CFavoritesFileSystem> favorites =
        newObject<CFavoritesFileSystem>(fileSystems.get(), usedStore());
    EXPECT_TRUE(namesOf(favorites.get()).empty());
    // The names differ from the folders and are added out of order. By character code "B" (0x42)
    // comes before "a" (0x61) and "b" (0x62).
    struct {
        const char* folder;
        const char* name;
    } added[] = {{"Bilder", "b"}, {"other", "B"}, {"Videos", "a"}};
    for (const auto& a : added)
        ASSERT_TRUE(
            favorites->addFavorite(object(a.folder).get(), String(a.name), nullptr, nullptr));
    EXPECT_EQ((std::vector<std::string>{"B", "a", "b"}), namesOf(favorites.get()));

    // The same folder again, under any name, is refused and stores nothing.
    EXPECT_FALSE(favorites->addFavorite(object("Bilder").get(), String("c"), nullptr, nullptr));
    EXPECT_FALSE(favorites->addFavoriteFolder(folder("Bilder").get()));
    EXPECT_EQ("3", xpath("count(/valuestore/*)"));
    // A folder that does not exist, or of a scheme nobody serves.
    EXPECT_FALSE(favorites->addFavoriteFolder(folder("missing").get()));
    EXPECT_FALSE(favorites->addFavoriteFolder(makeURI(String("ftp://host/x/")).get()));

    // A favourite's URI answers the favourite itself, with its own name.
    P<IFileObject> favorite = favorites->getFileObject(folder("other").get());
    ASSERT_TRUE(favorite);
    EXPECT_EQ("B", win32::toUTF8Bytes(favorite->getDisplayName()));
    // The class tells a favourite from a plain file object: the same call gives one or the other,
    // depending on whether the URI is in the list.
    EXPECT_TRUE(query<CFavoritesFileObject>(favorite.get()));
    EXPECT_TRUE(favorites->isURISupported(folder("other").get()));
    // Other URIs go to the real file system.
    P<IFileObject> plain = favorites->getFileObject(folder("musik").get());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(query<CFavoritesFileObject>(plain.get()));
    // A URI that is merely forwarded does not count as supported, although getFileObject has just
    // answered it.
    EXPECT_FALSE(favorites->isURISupported(folder("musik").get()));
    EXPECT_FALSE(favorites->getFileObject(makeURI(String("ftp://host/x/")).get()));

    favorites->removeFavorite(folder("other").get());
    favorites->removeFavorite(folder("musik").get());  // none: nothing happens
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), namesOf(favorites.get()));
    EXPECT_EQ("2", xpath("count(/valuestore/*)"));
    // A second system over the same file shows that the removal was stored. The cleared first-run
    // flag keeps the user folders from coming back.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), namesOf(open().get()));
}

TEST_F(CFavoritesFileSystemTest, RecordsThatCannotBeListedStayInTheStore) {
    P<IValueStore> store = usedStore();
    // The records differ in one point each: a scheme nobody serves, no URI at all, a size that is
    // not a number, and a plain "0". A null field is left out of the store, not written as empty.
    struct {
        const char* key;
        const char* uri;
        const char* size;  // null: not written
    } records[] = {
        {"{00000000-0000-0000-0000-000000000001}", "ftp://host/folder/", nullptr},
        {"{00000000-0000-0000-0000-000000000002}", nullptr, nullptr},
        {"{00000000-0000-0000-0000-000000000003}", "file:///tmp/", "lots"},
        {"{00000000-0000-0000-0000-000000000004}", "file:///tmp/", "0"},
    };
    for (const auto& r : records) {
        P<IValueStore> child = store->getSubStore(String(r.key), kValueStoreCreate);
        child->setString(u"name", String("kept"));
        if (r.uri)
            child->setString(u"uri", String(r.uri));
        if (r.size)
            child->setString(u"size", String(r.size));
    }
    P<CFavoritesFileSystem> favorites = newObject<CFavoritesFileSystem>(fileSystems.get(), store);
    // Four records go in and one name comes out, yet the file still holds four: reading the list
    // must not delete what it cannot show.
    EXPECT_EQ(std::vector<std::string>{"kept"}, namesOf(favorites.get()));
    EXPECT_EQ("4", xpath("count(/valuestore/*)"));
    // XPath counts from 1, so this is the ftp record, still with its URI.
    EXPECT_EQ("ftp://host/folder/", xpath("string(/valuestore/*[1]/@uri)"));
}

TEST_F(CFavoritesFileSystemTest, RecordsWithoutIconsShowFolderOrFileTypeIcons) {
    P<IValueStore> store = usedStore();
    // Writes a record by hand without any icon, so the icons asked for below have to be worked out
    // from the file flag and the URI. The key also serves as the name.
    auto addRecord = [&](const char* key, const std::string& uri, bool file) {
        P<IValueStore> child = store->getSubStore(String(key), kValueStoreCreate);
        child->setString(u"uri", win32::fromUTF8Bytes(uri));
        child->setString(u"name", String(key));
        child->setBool(u"file", file);
    };
    addRecord("a", textOf(folder("other").get()), false);
    addRecord("b", textOf(win32::toFileURI(home.home("notes.txt"), false).get()), true);
    P<CFavoritesFileSystem> favorites = newObject<CFavoritesFileSystem>(fileSystems.get(), store);
    // The names "a" and "b" put the folder at index 0 and the text file at index 1.
    ASSERT_EQ(2, favorites->getFavorites()->getCount());
    auto favoriteAt = [&](int32_t i) {
        return cast<IFileObject>(favorites->getFavorites()->get(i));
    };
    P<IIconFactory> icons = getIconFactory();
    EXPECT_EQ(textOf(icons->getStandardIconURI(4).get()),
              textOf(favoriteAt(0)->getIconURI(true).get()));
    EXPECT_EQ(textOf(icons->getStandardIconURI(3).get()),
              textOf(favoriteAt(0)->getIconURI(false).get()));
    // The file favourite must answer with the icon and the type name registered for its extension,
    // the same as the file types manager gives for ".txt".
    P<IFileType> text = getFileTypesManager()->getFileType(u".txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(textOf(text->getIconURI().get()), textOf(favoriteAt(1)->getIconURI(false).get()));
    EXPECT_TRUE(favoriteAt(1)->isFile());
    EXPECT_EQ(text->getTypeName(), favoriteAt(1)->getTypeName());

    // A stored system icon of a local folder is asked of the folder again;
    // a stored icon of another kind is answered as it is.
    P<IFileObject> added =
        favorites->addFavorite(object("Videos").get(), String(SNull()), nullptr, nullptr);
    ASSERT_TRUE(added);
    EXPECT_EQ("Videos", win32::toUTF8Bytes(added->getDisplayName()));
    EXPECT_EQ(textOf(object("Videos")->getIconURI(true).get()),
              textOf(added->getIconURI(true).get()));
    // An icon given by the caller wins over the folder's own, and the same one is answered for
    // both values of the flag.
    P<IURI> own = makeURI(String("iconfile:///usr/share/icons/x.png"));
    P<IFileObject> withIcon =
        favorites->addFavorite(object("Bilder").get(), String("p"), own.get(), nullptr);
    EXPECT_EQ(textOf(own.get()), textOf(withIcon->getIconURI(true).get()));
    EXPECT_EQ(textOf(own.get()), textOf(withIcon->getIconURI(false).get()));
}

TEST_F(CFavoritesFileSystemTest, ForwardsOtherURIsAndListsItselfElsewhere) {
    P<CFavoritesFileSystem> favorites =
        newObject<CFavoritesFileSystem>(fileSystems.get(), usedStore());
    for (const char* name : {"Bilder", "Dokumente", "musik", "Videos"})
        ASSERT_TRUE(favorites->addFavoriteFolder(folder(name).get())) << name;
    // None of the four favourites is "other", so these calls concern an ordinary folder: it is not
    // virtual and has no object chain.
    EXPECT_FALSE(favorites->isVirtualURI(folder("other").get()));
    EXPECT_FALSE(favorites->getObjectChain(folder("other").get()));
    EXPECT_EQ(textOf(getIconFactory()->getStandardIconURI(7).get()),
              textOf(cast<IURI>(favorites->getIcon().get())));
    // Copying is not offered at all: the call must throw before it matters that neither folder
    // exists, and the error must name the method.
    try {
        favorites->copyFile(folder("a").get(), folder("b").get(), false, nullptr);
        FAIL() << "copyFile was accepted";
    } catch (const CMethodNotImplementedError& error) {
        EXPECT_EQ(String("IFileSystem::copyFile"), error.getMethod());
    }
    // Creates the missing parent "made" as well, and deleting "made" then takes the whole tree.
    // Both calls are passed on to the platform's file system.
    EXPECT_TRUE(favorites->createFolder(folder("made/deep").get(), false));
    EXPECT_TRUE(fs::is_directory(home.home("made/deep")));
    EXPECT_TRUE(favorites->deleteFolderTree(folder("made").get(), false));
    // With nobody to forward to, the calls answer with false, -1 or null and do not throw.
    P<IURI> elsewhere = makeURI(String("ftp://host/x/"));
    EXPECT_FALSE(favorites->createFolder(elsewhere.get(), false));
    EXPECT_FALSE(favorites->deleteFile(elsewhere.get(), false));
    EXPECT_EQ(-1, favorites->getFreeSpace(elsewhere.get()));
    EXPECT_FALSE(favorites->getVolume(elsewhere.get()));

    // A real folder lists its entries; a URI nobody serves lists the
    // favourites themselves, live.
    P<IFileObjectCursor> inHome =
        favorites->createShellFolderCursor(win32::toFileURI(home.home(), true).get());
    // One entry is enough here, since SetUp has filled the home with folders.
    ASSERT_TRUE(inHome && inHome->moveToNext());
    // The pattern matches none of the favourites' names, and still they are listed: it has no
    // effect on this cursor.
    P<IFileObjectCursor> own = favorites->createFolderCursor(elsewhere.get(), String(u"*.none"));
    // A new cursor stands before its first entry, so asking for a URI throws until moveToNext has
    // succeeded.
    EXPECT_THROW(own->getURI(), CException);
    std::vector<std::string> listed;
    // Removed after the cursor was made but before it moves. "Videos" must be missing from the
    // result, so the cursor reads the current list and not a copy from its creation.
    favorites->removeFavorite(folder("Videos").get());
    while (own->moveToNext())
        listed.push_back(win32::toUTF8Bytes(own->getFileObject()->getDisplayName()));
    EXPECT_EQ((std::vector<std::string>{"Bilder", "Dokumente", "musik"}), listed);
    EXPECT_FALSE(own->createCursor());
}

}  // namespace
}  // namespace peru
