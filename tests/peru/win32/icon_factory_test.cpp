// Tests of the icon factory and its URI forms: the standard icons found in
// a fixture icon theme, resource, system-list, embedded, file and handle
// URIs, and the errors of URIs that give no icon.
#include "peru/win32/icon_factory.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/i_icon.h"
#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/desktop_data_fixture.h"
#include "peru/win32/i_win32_icon.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/icon_handle_uri.h"
#include "peru/win32/icon_uris.h"
#include "peru/win32/system_image_list.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/windows_version.h"
#include "support/error_text.h"

namespace peru::win32 {
namespace {

// Loads icons through CIconFactory and the free loading functions and compares the resulting
// pixels with known pictures. The fixture pins the desktop data before each test, so theme lookups
// find the fixture icons, and load takes URI text straight to the factory. Icon objects show their
// pixels through IWin32Icon, while raw handles are looked up in the shared icon handle table.
// Failures are checked by exception type, by error text or, for the free functions, by a null
// result.
String text(const std::string& utf8) { return fromUTF8Bytes(utf8); }

std::string textOf(const P<IURI>& uri) { return toUTF8Bytes(uri->getDescription()); }

class CIconFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { test::pinDesktopData(); }

    // Exceptions pass through unchanged, both those for a malformed number and those for an icon
    // that cannot be loaded; the tests tell the two apart by type.
    P<IIcon> load(const std::string& uri) { return factory.loadIcon(makeURI(text(uri)).get()); }

    CIconFactory factory;
};

// The icon shows the fixture icon `name`: its size and its colour.
::testing::AssertionResult showsThemeIcon(IIcon* icon, const std::string& name) {
    const auto& icons = test::fixtureIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        if (name != icons[i].name)
            continue;
        int32_t width = 0, height = 0;
        icon->getSize(width, height);
        auto pixels = dynamic_cast<IWin32Icon*>(icon)->getPixels();
        // The colour belongs to the position in the fixture list, not to the name, so the index
        // found by name must be the one used here.
        const test::SColour c = test::iconColour(i);
        // Pixels are stored as blue, green, red, alpha. The size test has to come before the four
        // indexed reads, since the || chain stops there when the buffer is too short. Only the
        // first pixel is compared.
        if (width != icons[i].size || height != icons[i].size || pixels->bgra.size() < 4 ||
            pixels->bgra[0] != c.blue || pixels->bgra[1] != c.green || pixels->bgra[2] != c.red ||
            pixels->bgra[3] != 255)
            return ::testing::AssertionFailure()
                   << "not the icon " << name << " (" << width << " x " << height << ")";
        return ::testing::AssertionSuccess();
    }
    // An unknown name is a failure, so a misspelt name in a test cannot pass unnoticed.
    return ::testing::AssertionFailure() << "no fixture icon " << name;
}

TEST_F(CIconFactoryTest, StandardIconURIsLoadTheThemeIconsTheyStandFor) {
    // One run checks only one of the two URI columns: the vista column from version 6.0 on, the
    // other below it. The two loads after the loop cover a resource number from each table
    // whatever the version.
    const bool vista = isWindowsVersionAtLeast(6, 0, -1, -1);
    struct SCase {
        int32_t id;
        const char* vista;
        const char* earlier;
        const char* icon;
    };
    // Id 2, for example, gives imageres.dll,-15 from 6.0 on and shell32.dll,-3 before, and both
    // must show the same theme icon. Ids 13 and -1 share one fallback, whose module name has no
    // .dll and must load all the same.
    const SCase cases[] = {
        {0, "winresicon:shell32.dll,-1", "winresicon:shell32.dll,-1", "text-x-generic"},
        {1, "winresicon:imageres.dll,-2", "winresicon:shell32.dll,-2", "x-office-document"},
        {2, "winresicon:imageres.dll,-15", "winresicon:shell32.dll,-3", "application-x-executable"},
        {3, "winresicon:imageres.dll,-5", "winresicon:shell32.dll,-4", "folder"},
        {4, "winresicon:imageres.dll,-4", "winresicon:shell32.dll,-5", "folder-open"},
        {5, "winresicon:imageres.dll,-25", "winresicon:shell32.dll,-18", "network-workgroup"},
        {6, "winresicon:imageres.dll,-113", "winresicon:shell32.dll,-236", "drive-harddisk"},
        {7, "winresicon:imageres.dll,-1024", "winresicon:shell32.dll,-44", "emblem-favorite"},
        {8, "winresicon:shell32.dll,-242", "winresicon:shell32.dll,-242", "drive-removable-media"},
        {9, "winresicon:shell32.dll,-299", "winresicon:shell32.dll,-299", "drive-optical"},
        {10, "winresicon:imageres.dll,-61", "winresicon:shell32.dll,-302", "user-trash"},
        {11, "winresicon:shell32.dll,-319", "winresicon:shell32.dll,-319", "user-desktop"},
        {12, "winresicon:explorer.exe,-101", "winresicon:explorer.exe,-101", "system-file-manager"},
        {13, "winresicon:shell32,-1", "winresicon:shell32,-1", "text-x-generic"},
        {-1, "winresicon:shell32,-1", "winresicon:shell32,-1", "text-x-generic"},
    };
    for (const SCase& c : cases) {
        P<IURI> uri = factory.getStandardIconURI(c.id);
        EXPECT_EQ(textOf(uri), vista ? c.vista : c.earlier) << "id " << c.id;
        // Loading the URI just produced catches a table entry whose text is as expected but whose
        // number leads to no icon or to a different one.
        EXPECT_TRUE(showsThemeIcon(factory.loadIcon(uri.get()).get(), c.icon)) << "id " << c.id;
    }
    // Both tables name icons the theme has.
    EXPECT_TRUE(
        showsThemeIcon(load("winresicon:shell32.dll,-3").get(), "application-x-executable"));
    EXPECT_TRUE(
        showsThemeIcon(load("winresicon:imageres.dll,-15").get(), "application-x-executable"));
}

TEST_F(CIconFactoryTest, ResourceIconsWithoutANumberTakeTheFirstIcon) {
    EXPECT_TRUE(showsThemeIcon(load("winresicon:shell32.dll").get(), "text-x-generic"));
    // The module name is matched without regard to case, and "abc" counts as no number. This is
    // more lenient than winsysicon, where a word in place of the number raises CParseError.
    EXPECT_TRUE(showsThemeIcon(load("winresicon:SHELL32.DLL,abc").get(), "text-x-generic"));
    EXPECT_EQ(
        toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { load("winresicon:nowhere.dll,-7"); })),
        "CIconFactory::loadIcon: ResourceIcon with URI: winresicon:nowhere.dll,-7 could not "
        "be loaded");
}

TEST_F(CIconFactoryTest, SystemIconURIsNameEntriesOfTheSystemImageList) {
    // The names are tried in order: the first is not in the list, so the index is that of the
    // second. This is how callers give fallbacks.
    const int32_t index = getSystemImageList()->indexOf({"no-such-icon", "image-x-generic"});
    EXPECT_EQ(textOf(makeSystemIconURI(index)), "winsysicon:" + std::to_string(index));
    EXPECT_TRUE(
        showsThemeIcon(factory.loadIcon(makeSystemIconURI(index).get()).get(), "image-x-generic"));
    // The number 99999 is well formed but names no entry, so the load fails with CError; "twelve"
    // below already fails as a number.
    EXPECT_EQ(toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { load("winsysicon:99999"); })),
              "Error loading icon 'winsysicon:99999'.");
    EXPECT_THROW(load("winsysicon:twelve"), CParseError);
}

TEST_F(CIconFactoryTest, ThemeIconsThatAreOnlySVGAreDrawnAtTheSmallIconSize) {
    const int32_t index = getSystemImageList()->indexOf({test::kScalableIcon});
    P<IIcon> icon = factory.loadIcon(makeSystemIconURI(index).get());
    int32_t width = 0, height = 0;
    icon->getSize(width, height);
    EXPECT_EQ(width, kSmallIconSize);
    EXPECT_EQ(height, kSmallIconSize);
    auto pixels = dynamic_cast<IWin32Icon*>(icon.get())->getPixels();
    // Byte offset of column 8 in row 8 of a 16 pixel wide picture: 8 * 16 + 8 is pixel 136, and at
    // four bytes each that is byte 544. The formula holds only for the small size checked above.
    const size_t middle = (8 * 16 + 8) * 4;
    EXPECT_EQ((std::vector<uint8_t>(pixels->bgra.begin() + long(middle),
                                    pixels->bgra.begin() + long(middle + 4))),
              (std::vector<uint8_t>{50, 100, 200, 255}));
    // A large icon draws the same file at its own size.
    const std::string file =
        test::pinDesktopData() + "/data/icons/hicolor/scalable/apps/" + test::kScalableIcon + ".svg";
    HICON large = loadLargeIconFromURI(pathToURIViaSystem(text(file)).get(), 0);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(getIconHandleTable()->find(large)->width, kLargeIconSize);
    // A raw handle has no owner that would release it, so the test gives it back to the table
    // itself.
    getIconHandleTable()->destroyIcon(large);
    // An icon file URI may name an SVG too; it holds one picture.
    P<IIcon> fromFile = factory.loadIcon(makeIconFileURI(text(file), -1).get());
    EXPECT_EQ(dynamic_cast<IWin32Icon*>(fromFile.get())->getPixels()->width, kSmallIconSize);
    // Index 1 asks for a second picture, which an SVG does not have.
    EXPECT_THROW(factory.loadIcon(makeIconFileURI(text(file), 1).get()), CError);
}

TEST_F(CIconFactoryTest, EmbeddedIconsKeepTheirPixelsWhicheverWayTheRowsRun) {
    std::vector<uint8_t> block(16 * 16 * 4);
    // The values wrap at 256, so byte 36 is 255 and byte 37 is 6. Row 0 starts with 3 and row 1
    // with 195, so swapped rows, channels or neighbouring pixels would show up in the comparison.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = uint8_t(i * 7 + 3);
    // The same picture stored bottom-up, read from its last row upwards.
    std::vector<uint8_t> upsideDown(block.size());
    // A row is 16 pixels of four bytes, or 64 bytes. Row 0 goes to offset 960, row 15 to offset 0.
    for (size_t row = 0; row < 16; ++row)
        std::copy(block.begin() + long(row * 64), block.begin() + long(row * 64 + 64),
                  upsideDown.begin() + long((15 - row) * 64));
    P<IURI> topDown = factory.createEmbeddedIconURI(block.data(), 64, 16);
    // With a negative stride the pointer must name the first row to be read, which is stored last,
    // at byte 960. Each further row lies 64 bytes lower, and the sixteenth ends the walk at the
    // start of the buffer.
    P<IURI> bottomUp = factory.createEmbeddedIconURI(upsideDown.data() + 15 * 64, -64, 16);
    // Equal text means the URI stores the rows in one fixed order and keeps no trace of the
    // stride's sign.
    EXPECT_EQ(textOf(topDown), textOf(bottomUp));
    EXPECT_TRUE(topDown->isScheme(String(u"embeddedresourceicon")));
    P<IIcon> icon = factory.loadIcon(topDown.get());
    int32_t width = 0, height = 0;
    icon->getSize(width, height);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    EXPECT_EQ(dynamic_cast<IWin32Icon*>(icon.get())->getPixels()->bgra, block);

    // Data that ends early, and sizes beyond any icon, give no icon.
    // 16 x 16 without pixels:
    P<IURI> cut =
        newObject<CURI>(String(u"embeddedresourceicon"), text("EAAAABAAAAA="), String(SNull()),
                        String(SNull()), String(SNull()), String(SNull()), String(SNull()));
    EXPECT_THROW(factory.loadIcon(cut.get()), CError);
    uint8_t huge[8] = {0xFF, 0xFF, 0, 0, 1, 0, 0, 0};
    // A stride of 0x40000 bytes is 65536 pixels across, while the buffer holds eight bytes. The
    // size must therefore be refused before any row is read, or the read would run past the array.
    EXPECT_THROW(factory.createEmbeddedIconURI(huge, 0x40000, 1), CError);
}

TEST_F(CIconFactoryTest, IconFilesLoadByFileAndIconFileURIs) {
    lumi_test::CTempFolder folder;
    // The assertion stops the test when the convert program is missing or fails, since the loads
    // below need its file.
    ASSERT_EQ(lumi_test::run("convert -size 16x16 xc:'rgb(1,2,3)' -define icon:auto-resize=16 '" +
                             folder.path("a.ico") + "'"),
              0);
    P<IURI> iconFile = makeIconFileURI(text(folder.path("a.ico")), -1);
    EXPECT_EQ(textOf(iconFile), "iconfile:" + folder.path("a.ico") + "#-1");
    // Both URI forms must lead to the same picture; rgb(1,2,3) appears as 3, 2, 1 because blue is
    // stored first.
    for (const P<IURI>& uri : {iconFile, folder.uri("a.ico")}) {
        P<IIcon> icon = factory.loadIcon(uri.get());
        auto pixels = dynamic_cast<IWin32Icon*>(icon.get())->getPixels();
        EXPECT_EQ(pixels->width, 16);
        EXPECT_EQ((std::vector<uint8_t>(pixels->bgra.begin(), pixels->bgra.begin() + 4)),
                  (std::vector<uint8_t>{3, 2, 1, 255}));
    }
    // The names promise pictures but the contents cannot be decoded. Such files must raise an
    // error that names the URI, not give an empty icon.
    folder.write("broken.png", "\x89PNG not really");
    folder.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    EXPECT_EQ(toUTF8Bytes(lumi_test::errorTextOf<CError>(
                  [&] { factory.loadIcon(folder.uri("broken.png").get()); })),
              "Error loading icon '" + textOf(folder.uri("broken.png")) + "'.");
    EXPECT_THROW(factory.loadIcon(folder.uri("broken.svg").get()), CError);
}

TEST_F(CIconFactoryTest, IconFileURIsPickThePictureByIndex) {
    lumi_test::CTempFolder folder;
    // The two pictures differ in both size and blue value, so either one tells which was picked.
    ASSERT_EQ(lumi_test::run("convert -size 16x16 'xc:rgb(1,2,3)' -size 32x32 'xc:rgb(4,5,6)' '" +
                             folder.path("two.ico") + "'"),
              0);
    struct SCase {
        int32_t index;
        int32_t size;
        uint8_t blue;
    };
    // Index -1 means no particular picture and gives the same one as 0; index 1 gives the 32 pixel
    // picture.
    const SCase cases[] = {{-1, 16, 3}, {0, 16, 3}, {1, 32, 6}};
    for (const SCase& c : cases) {
        P<IIcon> icon = factory.loadIcon(makeIconFileURI(text(folder.path("two.ico")), c.index).get());
        auto pixels = dynamic_cast<IWin32Icon*>(icon.get())->getPixels();
        EXPECT_EQ(pixels->width, c.size) << "index " << c.index;
        EXPECT_EQ(pixels->bgra.at(0), c.blue) << "index " << c.index;
    }
    // No such picture: beyond the file's, a fragment that is no number, a
    // second picture of a file that holds one.
    const std::string file = "iconfile:" + folder.path("two.ico");
    ASSERT_EQ(lumi_test::run("convert -size 4x4 xc:red 'PNG32:" + folder.path("one.png") + "'"), 0);
    // Of the negative numbers tried, only -1 is accepted; -2 is an error like an index past the
    // end.
    for (const std::string& uri : {file + "#2", file + "#-2", file + "#abc",
                                   "iconfile:" + folder.path("one.png") + "#1"})
        EXPECT_EQ(toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { load(uri); })),
                  "Error loading icon '" + uri + "'.");
    // Index 0 of the same file loads, which shows that the failure of #1 came from the index and
    // not from the file.
    EXPECT_NO_THROW(load("iconfile:" + folder.path("one.png") + "#0"));
}

TEST_F(CIconFactoryTest, ModuleResourcesAndMenusAreMissingAndBadNumbersRaise) {
    // Programs carry no resources: every resource is a missing one.
    EXPECT_EQ(loadSmallIconFromURI(makeURI(text("winModRes:/*101")).get(), 0), nullptr);
    EXPECT_EQ(loadSmallIconFromURI(makeURI(text("winModRes://1/APPICON")).get(), 0), nullptr);
    // The free functions report a missing resource as null, while the factory turns the same case
    // into a CError.
    EXPECT_EQ(toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { load("winModRes:/*101"); })),
              "Error loading icon 'winModRes:/*101'.");
    EXPECT_EQ(loadMenuFromURI(makeURI(text("winModRes:/*102")).get()), nullptr);
    // The handle number is well formed but there is no menu behind it, so the answer is null;
    // compare winHandle:/menu below, which raises.
    EXPECT_EQ(loadMenuFromURI(makeURI(text("winHandle:/77")).get()), nullptr);
    EXPECT_EQ(loadMenuFromURI(makeURI(text("file:///tmp/menu")).get()), nullptr);

    // Only the program's own module is known; no number becomes a pointer.
    EXPECT_EQ(getModuleFromURI(makeURI(text("winModRes:/*1")).get()),
              reinterpret_cast<HINSTANCE>(kProgramModuleNumber));
    // A URI without a module number and one with number 1 both mean the program itself.
    EXPECT_EQ(getModuleFromURI(makeURI(text("winModRes://1/*1")).get()),
              reinterpret_cast<HINSTANCE>(kProgramModuleNumber));
    EXPECT_EQ(getModuleFromURI(makeURI(text("winModRes://140737/*1")).get()), nullptr);

    // A module or handle number that is no number raises.
    EXPECT_THROW(load("winModRes://shell/*101"), CParseError);
    // Even a function that answers null for a missing menu raises when the number cannot be read,
    // so callers must expect both.
    EXPECT_THROW(loadMenuFromURI(makeURI(text("winModRes://shell/*101")).get()), CParseError);
    EXPECT_THROW(loadMenuFromURI(makeURI(text("winHandle:/menu")).get()), CParseError);
}

TEST_F(CIconFactoryTest, HandleURIsPassTheirIconOnAndTextHandlesGiveCopies) {
    const P<CIconHandleTable>& table = getIconHandleTable();
    const std::string file = test::pinDesktopData() + "/data/icons/hicolor/16x16/places/folder.png";
    HICON handle = loadSmallIconFromURI(pathToURIViaSystem(text(file)).get(), 0);
    ASSERT_NE(handle, nullptr);
    // From here the URI object owns the handle, so the test must not destroy it itself.
    P<IURI> owner = makeIconHandleURI(handle);
    EXPECT_EQ(textOf(owner), "winHandle:/" + std::to_string(reinterpret_cast<uintptr_t>(handle)));

    // The same handle as plain text: the caller gets a copy of its own.
    P<IIcon> copy = load(textOf(owner));
    EXPECT_NE(dynamic_cast<IWin32Icon*>(copy.get())->getHandle(), handle);
    EXPECT_TRUE(showsThemeIcon(copy.get(), "folder"));

    // The owning URI hands its handle over; releasing the URI keeps it.
    P<IIcon> icon = factory.loadIcon(owner.get());
    EXPECT_EQ(dynamic_cast<IWin32Icon*>(icon.get())->getHandle(), handle);
    // The URI is released while the icon still lives: a handle that survives this proves that
    // ownership has moved. Releasing the icon next must then remove it from the table.
    owner = nullptr;
    EXPECT_NE(table->find(handle), nullptr);
    icon = nullptr;
    EXPECT_EQ(table->find(handle), nullptr);

    // A handle that is no longer live (or never was) names nothing.
    EXPECT_THROW(load("winHandle:/" + std::to_string(reinterpret_cast<uintptr_t>(handle))), CError);
    EXPECT_EQ(loadSmallIconFromURI(makeURI(text("winModRes://7/*101")).get(), 0), nullptr);
    // A number after the asterisk becomes a resource name with # in front.
    EXPECT_EQ(toUTF8Bytes(getResourceNameFromURI(makeURI(text("winModRes:/*101")).get())), "#101");
}

}  // namespace
}  // namespace peru::win32
