// Skin packages: files judged by zipinfo, xmllint and python3's zipfile,
// round trips, the folder registry with its duplicate and lookup errors,
// broken files, and the package made by the script beside the test data.
#include "graphics/skin/package.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "graphics/skin/packages.h"
#include "graphics/skin/state_painter.h"
#include "graphics/skin/skin_fixture.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace graphics::skin {
namespace package_test {
namespace {

using test::CSkinTest;

// Saves packages into temporary folders and checks them with outside zip and XML tools, by loading
// them back, and through the registry that loads whole folders. The two levels report trouble
// differently: a single package that cannot be loaded stays empty, while the registry throws, and
// its error texts are compared word for word. Broken and odd packages are put together with shell
// commands, since save would not write them.
wxFileName fileIn(const lumi_test::CTempFolder& folder, const std::string& name) {
    return wxFileName(wxString::FromUTF8(folder.path(name)));
}

/// A package of button skins (each with its shape) with the given ids.
peru::P<CPackage> packageOf(std::initializer_list<const char*> ids) {
    peru::P<CPackage> package = CPackage::create();
    for (const char* id : ids)
        package->addSkin(test::makeButtonSkin(id, test::makeShapeSkin("oval")).get());
    return package;
}

// Trailing newlines are skipped first: in "a\npackage.xml\n" end is 12 and start is 1, which gives
// the 11 characters of "package.xml". With no newline before the line, start is npos, and end -
// start wraps around to end + 1, the length of the whole line.
std::string lastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

std::string errorText(const peru::String& text) { return peru::utf8Of(text); }

TEST_F(CSkinTest, PackageFileRoundTrip) {
    lumi_test::CTempFolder folder;
    // One shape object is used twice, in the button's custom layer and as a skin of its own, so
    // its unique id can be compared after loading.
    peru::P<CShapeSkin> shape = test::makeShapeSkin("oval");
    peru::P<CPackage> package = CPackage::create();
    package->addSkin(test::makeButtonSkin("play", shape).get());
    package->addSkin(shape.get());
    const std::string path = folder.path("menu.grskn");
    package->save(fileIn(folder, "menu.grskn"));

    // zipinfo -1 prints one name a line in the archive's order, so this expects package.xml to be
    // the last entry.
    EXPECT_EQ(lastLine(lumi_test::runTool("zipinfo -1 " + path).output), "package.xml");
    EXPECT_EQ(lumi_test::runTool("unzip -p " + path + " package.xml | xmllint --noout - && echo ok")
                  .output,
              "ok\n");
    // Collects the image names that the XML mentions and subtracts the entries of the archive. The
    // names form a set, so a name used twice counts once: 6 + 2 = 8 distinct pictures, and an
    // empty list of missing ones. The path is appended after the closing quote and arrives as
    // sys.argv[1].
    const std::string check = R"(python3 -c '
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
xml = z.read("package.xml").decode("utf-8")
named = set(re.findall(r"name=\"(image[0-9]+\.[a-z]+)\"", xml))
missing = named - set(z.namelist())
print(len(named), sorted(missing))' )";
    // Six states with a picture each, and the shape's ellipse twice (inside
    // the button's custom layer and as a package skin of its own).
    EXPECT_EQ(lumi_test::runTool(check + path).output, "8 []\n");

    peru::P<CPackage> loaded = CPackage::create();
    loaded->load(fileIn(folder, "menu.grskn"));
    // Asserted, because the loop below indexes both entries; a shorter list would be read past its
    // end.
    ASSERT_EQ(loaded->getSkins().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Skins keep the order in which they were added, so equal indexes belong together.
        CSkin& original = *package->getSkins()[i];
        CSkin& copy = *loaded->getSkins()[i];
        EXPECT_EQ(copy.getTypeName(), original.getTypeName()) << i;
        EXPECT_EQ(copy.getId(), original.getId()) << i;
        EXPECT_EQ(copy.getUniqueId(), original.getUniqueId()) << i;
        // Equality alone would also hold if both ids were 0.
        EXPECT_GT(copy.getUniqueId(), 0) << i;
        ASSERT_EQ(copy.getStates().size(), original.getStates().size()) << i;
        for (size_t s = 0; s < copy.getStates().size(); ++s)
            EXPECT_EQ(copy.getStates()[s]->getLayers().size(),
                      original.getStates()[s]->getLayers().size())
                << i << " " << s;
    }
    // The skin was saved as "play"; the lookup ignores case.
    peru::P<CState> normal = loaded->findSkin("PLAY")->findState("normal");
    auto* custom = peru::query<CCustomLayer>(normal->getLayers()[2].get());
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->getId(), "movie");
    ASSERT_TRUE(custom->getShape());
    // The shape inside the layer is known again by its unique id, although loading made a new
    // object.
    EXPECT_EQ(custom->getShape()->getUniqueId(), shape->getUniqueId());
    auto* picture = peru::query<CAnimationLayer>(normal->getLayers()[0].get());
    ASSERT_TRUE(picture && picture->hasOwnBitmap());
    EXPECT_EQ(picture->getOwnBitmap()->GetSize(), wxSize(40, 10));
}

// The order of the files matters. The packages a.grskn and B.GRSKN are added, then c.grskn enters
// "three" and fails on "one". The scan ends there, so two packages are listed, d.grskn is not
// reached and "four" cannot be found.
TEST_F(CSkinTest, FolderScanStopsAtADuplicateId) {
    lumi_test::CTempFolder folder;
    packageOf({"one", "two"})->save(fileIn(folder, "a.grskn"));
    packageOf({"TWO"})->save(fileIn(folder, "B.GRSKN"));  // differs in case only: accepted
    packageOf({"three", "one"})->save(fileIn(folder, "c.grskn"));
    packageOf({"four"})->save(fileIn(folder, "d.grskn"));
    packageOf({"five"})->save(fileIn(folder, "e.zip"));  // another pattern

    peru::P<CPackages> packages = peru::newObject<CPackages>();
    const peru::String text = lumi_test::errorTextOf<wxutil::CWXError>(
        [&] { packages->loadFolder(wxFileName::DirName(folder.path()), "*.grskn"); });
    EXPECT_EQ(errorText(text), "Could not add package. Skin added twice? : one");
    ASSERT_EQ(packages->getPackages().size(), 2u);
    // Adding tells "two" from "TWO", but the lookup does not, so "Two" fits both.
    EXPECT_EQ(packages->findSkin("Two")->getId(), "two");  // the first one added
    EXPECT_EQ(packages->findSkin("two")->getId(), "two");
    EXPECT_EQ(errorText(lumi_test::errorTextOf<peru::CError>([&] { packages->findSkin("four"); })),
              "Could not find skin for id=four");
    // "three" passed before the duplicate and stays entered.
    const peru::String again = lumi_test::errorTextOf<wxutil::CWXError>(
        [&] { packages->addPackage(packageOf({"three"}).get()); });
    EXPECT_EQ(errorText(again), "Could not add package. Skin added twice? : three");
}

// A missing folder counts as an empty one and does not throw; only the lookup afterwards does.
TEST_F(CSkinTest, EmptyAndMissingFolders) {
    lumi_test::CTempFolder folder;
    peru::P<CPackages> packages = peru::newObject<CPackages>();
    packages->loadFolder(wxFileName::DirName(folder.path()), "*.grskn");
    packages->loadFolder(wxFileName::DirName(folder.path("absent")), "*.grskn");
    EXPECT_TRUE(packages->getPackages().empty());
    EXPECT_EQ(errorText(lumi_test::errorTextOf<peru::CError>([&] { packages->findSkin("x"); })),
              "Could not find skin for id=x");
}

// Each file breaks at another point: no real archive, an archive cut in half, one without
// package.xml, one with unclosed XML, and no file at all. For all of them load returns normally
// and leaves no skins.
TEST_F(CSkinTest, BrokenFilesGiveEmptyPackagesAndKeepLogging) {
    lumi_test::CTempFolder folder;
    packageOf({"ok"})->save(fileIn(folder, "good.grskn"));
    const std::string good = folder.read("good.grskn");
    folder.write("garbage.grskn", "PK\x03\x04 this is no archive");
    // A zip file keeps its directory at the end, so the first half loses it even where entries are
    // whole.
    folder.write("truncated.grskn", good.substr(0, good.size() / 2));
    ASSERT_EQ(lumi_test::run("cd " + folder.path() + " && echo hi > a.txt && zip -q plain.grskn a.txt"), 0);
    folder.write("badxml.grskn", "");
    // The empty file is removed first, because zip would otherwise take it for an existing archive
    // to update.
    ASSERT_EQ(lumi_test::run("cd " + folder.path() +
                             " && printf '<project><buttonskin id=\"x\">' > package.xml"
                             " && rm badxml.grskn && zip -q badxml.grskn package.xml"),
              0);
    // Both settings are tried: a load that simply switched logging on at its end would pass with
    // true alone.
    for (bool logging : {false, true}) {
        wxLog::EnableLogging(logging);
        for (const char* name :
             {"garbage.grskn", "truncated.grskn", "plain.grskn", "badxml.grskn", "absent.grskn"}) {
            peru::P<CPackage> package = CPackage::create();
            package->load(fileIn(folder, name));
            EXPECT_TRUE(package->getSkins().empty()) << name;
            EXPECT_EQ(wxLog::IsEnabled(), logging) << name;
        }
    }
    // The switch outlives this test, so it is left on for the next ones.
    wxLog::EnableLogging(true);
}

// Unknown names are dropped and their neighbours kept: without themeskin two of three skins
// remain, and without glitter three of four layers. The custom layer therefore has index 1, not 2.
TEST_F(CSkinTest, UnknownNamesAndMissingEntriesInPackageXml) {
    lumi_test::CTempFolder folder;
    folder.write("package.xml", R"(<project version="1">
  <themeskin id="t"/>
  <buttonskin id="b" unique="-4"><states><normal><layers>
    <animation><attachment-bitmap name="image7.png"/></animation>
    <glitter/>
    <custom><shape unique="0" type="noskin"/></custom>
    <text><font pointsize="99999999" name="x"/><shadow-rel-position x="1e300" y="nan"/></text>
  </layers></normal></states></buttonskin>
  <shapeskin id="s" unique="0"/>
</project>)");
    ASSERT_EQ(lumi_test::run("cd " + folder.path() + " && zip -q odd.grskn package.xml"), 0);
    peru::P<CPackage> package = CPackage::create();
    package->load(fileIn(folder, "odd.grskn"));
    ASSERT_EQ(package->getSkins().size(), 2u);
    // A negative unique id is taken over as it stands.
    EXPECT_EQ(package->getSkins()[0]->getUniqueId(), -4);
    peru::P<CState> normal = package->findSkin("b")->findState("normal");
    ASSERT_EQ(normal->getLayers().size(), 3u);
    // The archive has no image7.png; the layer stays, without a picture.
    EXPECT_FALSE(peru::query<CAnimationLayer>(normal->getLayers()[0].get())->hasOwnBitmap());
    // The unknown skin type leaves the shape null, but not the layer out.
    EXPECT_FALSE(peru::query<CCustomLayer>(normal->getLayers()[1].get())->getShape());
    // Drawing what was read fails nothing.
    peru::P<CStatePainter> painter = CStatePainter::create();
    peru::P<test::CFixedText> text = peru::newObject<test::CFixedText>("Go");
    // The text layer brings the huge font size and the 1e300 and nan offsets into this drawing,
    // with the scale doubled on top. The image is not looked at; the drawing only has to come
    // back.
    test::drawOn(60, 30, *wxWHITE, [&](SPaintContext& context, TEffectGraphicsContext& graphics) {
        context.matrix = SMatrix::makeScale(2, 2);
        painter->paintState(*normal, context, graphics, SRect(0, 0, 20, 10), text.get(), nullptr,
                            nullptr);
    }, 0);
}

// This package was not written by save, so a mistake that save and load share, which a round trip
// cannot show, would come out here.
TEST_F(CSkinTest, PackageMadeByTheDataScript) {
    peru::P<CPackage> package = CPackage::create();
    package->load(wxFileName(LUMI_TEST_DATA_DIR "/test.grskn"));
    ASSERT_EQ(package->getSkins().size(), 2u);
    peru::P<CSkin> button = package->findSkin("test-button");
    peru::P<CSkin> shape = package->findSkin("test-shape");
    ASSERT_TRUE(button && shape);
    EXPECT_EQ(button->getTypeName(), "buttonskin");
    EXPECT_EQ(shape->getTypeName(), "shapeskin");
    EXPECT_GT(button->getUniqueId(), 0);
    for (const char* name : {"hover", "hover_low", "down", "disabled", "normal", "selected"}) {
        peru::P<CState> state = button->findState(name);
        ASSERT_FALSE(state->getLayers().empty()) << name;
        auto* picture = peru::query<CAnimationLayer>(state->getLayers()[0].get());
        ASSERT_TRUE(picture && picture->hasOwnBitmap()) << name;
    }
    auto* oval = peru::query<CAnimationLayer>(shape->findState("normal")->getLayers()[0].get());
    ASSERT_TRUE(oval && oval->hasOwnBitmap());
    // The oval's transparency must survive loading.
    EXPECT_TRUE(oval->getOwnBitmap()->HasAlpha());
}

}  // namespace
}  // namespace package_test
}  // namespace graphics::skin
