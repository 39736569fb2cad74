// Theme archives without pictures: what a save writes (judged by unzip and
// xmllint), archives made by the zip tool, refused archives, the settings
// and the use count. Pictures and thumbnails are in theme_pictures_test.cpp.
#include "med/theme/theme.h"

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "med/core/error.h"
#include "med/theme/theme_names.h"
#include "med/wx_base_environment.h"
#include "support/temp_folder.h"

namespace med::theme {
namespace {

using lumi_test::run;

// Checks saving and loading of themes against outside tools: saved archives are read with unzip
// and xmllint, and loading is fed archives made by zip, python or plain file writes. Tests share
// no theme; each gets its own fixture and works in that fixture's folder. Loading the settings
// leaves the documents out until lock, and a refused archive raises CError and leaves the theme's
// settings as they were. Commands go through a shell, so paths are put in single quotes.
class ThemeTest : public ::testing::Test {
protected:
    wxFileName file(const std::string& name) const { return wxFileName(m_folder.path(name)); }
    /// An archive of `entries` (name, text) made by the zip tool; "-0"
    /// in `options` stores instead of deflating.
    std::string zipOf(const std::string& name,
                      std::initializer_list<std::pair<std::string, std::string>> entries,
                      const std::string& options = "") {
        const std::string work = m_folder.path("zipwork");
        run("rm -rf '" + work + "' && mkdir -p '" + work + "'");
        std::string list;
        for (const auto& [entry, text] : entries) {
            lumi_test::writeBytes(work + "/" + entry, text);
            // Entries are named one by one, not by a pattern, so that the archive holds them in
            // the order given.
            list += " '" + entry + "'";
        }
        const std::string archive = m_folder.path(name);
        // Zipping from inside the work folder keeps its path out of the entry names, so theme.xml
        // is found at the top level.
        EXPECT_EQ(run("cd '" + work + "' && zip -q " + options + " '" + archive + "'" + list), 0);
        return archive;
    }
    std::string unzipText(const std::string& archive, const std::string& entry) {
        return lumi_test::runTool("unzip -p '" + archive + "' " + entry).output;
    }

    lumi_test::CTempFolder m_folder;
};

// An empty argument leaves out the settings element altogether, which the reading test uses for a
// theme that must keep its defaults.
std::string themeXml(const std::string& settings) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><theme version=\"1\">" + settings +
           "<formats/></theme>";
}

TEST_F(ThemeTest, AFreshThemeWritesItsDefaults) {
    peru::P<CTheme> theme = peru::newObject<CTheme>();
    theme->save(file("fresh.medtheme"));
    const std::string archive = m_folder.path("fresh.medtheme");
    // Saving also makes the written file the theme's own file.
    EXPECT_EQ(theme->getFile().GetFullPath(), wxString(archive));
    EXPECT_EQ(run("unzip -tq '" + archive + "' > /dev/null"), 0);
    EXPECT_EQ(run("unzip -p '" + archive + "' theme.xml | xmllint --noout -"), 0);
    const std::string xml = unzipText(archive, "theme.xml");
    // Matches the start of the element as text, so the order of the attributes and the six
    // decimals count as well as the values.
    EXPECT_NE(xml.find("<settings duration=\"30.000000\" fadeduration=\"1.000000\" category=\"0\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<formats/>"), std::string::npos) << xml;
}

TEST_F(ThemeTest, NumbersKeepAPointUnderAGermanLocale) {
    peru::P<CTheme> theme = peru::newObject<CTheme>();
    theme->setFadeDuration(2.5);
    // The returned name may be overwritten by the next setlocale call, so it is copied before the
    // locale changes.
    const std::string saved = setlocale(LC_NUMERIC, nullptr);
    // A German locale has a decimal comma, so number formatting that follows the locale would
    // write 2,500000.
    setlocale(LC_NUMERIC, "de_DE.UTF-8");
    theme->save(file("de.medtheme"));
    // The locale belongs to the whole process, so it is put back before anything else runs.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(
        unzipText(m_folder.path("de.medtheme"), "theme.xml").find("fadeduration=\"2.500000\""),
        std::string::npos);
}

TEST_F(ThemeTest, SettingsReadBackIncludingTheDuration) {
    struct Case {
        // An absent attribute or element leaves the default: category 0, fade 1, duration 30. The
        // categories 11 and -1 are not accepted and read as 0, but the rest of the element still
        // counts, as the fade of 0.5 beside -1 shows.
        const char* settings;
        int category;
        double fade;
        double duration;
    } cases[] = {
        {"<settings duration=\"12.000000\" fadeduration=\"2.500000\" category=\"7\"/>", 7, 2.5, 12},
        {"<settings category=\"11\"/>", 0, 1, 30},
        {"<settings category=\"-1\" fadeduration=\"0.5\"/>", 0, 0.5, 30},
        {"", 0, 1, 30},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string archive =
            zipOf("s.medtheme", {{"theme.xml", themeXml(cases[i].settings)}});
        peru::P<CTheme> theme = peru::newObject<CTheme>();
        EXPECT_TRUE(theme->loadSettingsFrom(wxFileName(archive))) << i;
        EXPECT_EQ(theme->getCategory(), cases[i].category) << i;
        EXPECT_DOUBLE_EQ(theme->getFadeDuration(), cases[i].fade) << i;
        EXPECT_DOUBLE_EQ(theme->getDuration(), cases[i].duration) << i;
        // The next round uses the same name, and zip would update an archive that is still there
        // instead of starting a new one.
        run("rm -f '" + archive + "'");
    }
    EXPECT_EQ(categoryName(7), "Unknown");
    // These keys also serve as tags on document elements. Categories 1 and 2 have one, category 5
    // has none.
    EXPECT_EQ(categoryKey(1), "med.CThemeCategory.logo");
    EXPECT_EQ(categoryKey(2), "med.CThemeCategory.tc_subtitle");
    EXPECT_EQ(categoryKey(5), "");
}

TEST_F(ThemeTest, ArchivesOfTheZipToolLoadStoredOrDeflated) {
    const std::string xml = themeXml("<settings category=\"2\"/>");
    for (const char* options : {"-0", "-9"}) {
        // The description sits between two other entries, so it has to be found by name, not by
        // position. The last entry is no real picture, which does no harm because the description
        // does not refer to it. The option in the file name gives each round its own archive.
        const std::string archive = zipOf(
            std::string("z") + options + ".medtheme",
            {{"readme.txt", "not ours"}, {"theme.xml", xml}, {"image7.png", "junk"}}, options);
        peru::P<CTheme> theme = peru::newObject<CTheme>();
        theme->loadSettingsFrom(wxFileName(archive));
        EXPECT_EQ(theme->getCategory(), 2) << options;
    }
}

TEST_F(ThemeTest, DamagedArchivesAreRefusedAndChangeNothing) {
    // Category 2 and fade 4 both differ from the defaults 0 and 1, so a failed load that reset the
    // theme would be noticed.
    const std::string good =
        zipOf("good.medtheme", {{"theme.xml", themeXml("<settings category=\"2\" "
                                                       "fadeduration=\"4\"/>")}});
    const std::string noXml = zipOf("noxml.medtheme", {{"other.xml", themeXml("")}});
    const std::string broken = zipOf("broken.medtheme", {{"theme.xml", "<theme><settings>"}});
    const std::string root = zipOf("root.medtheme", {{"theme.xml", "<project/>"}});
    // A fade that is not a number refuses the whole archive, unlike a category out of range, which
    // reads as 0.
    const std::string number =
        zipOf("number.medtheme", {{"theme.xml", themeXml("<settings fadeduration=\"abc\"/>")}});
    // The thumbnail names a picture that the archive does not contain.
    const std::string picture =
        zipOf("picture.medtheme",
              {{"theme.xml", "<theme><formats><format_43><thumbnails><thumbnail index=\"0\">"
                             "<imagedata name=\"image0.png\"/></thumbnail></thumbnails>"
                             "</format_43></formats></theme>"}});
    // A zip archive keeps its directory at the end, so the first 60 bytes alone have none.
    run("head -c 60 '" + good + "' > '" + m_folder.path("cut.medtheme") + "'");
    m_folder.write("notzip.medtheme", "plain text, no archive");
    // Two entries of one name, which the zip tool does not make.
    ASSERT_EQ(run("python3 -W ignore -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                  "z.writestr('theme.xml','<theme/>'); z.writestr('theme.xml','<theme/>'); "
                  "z.close()\" '" +
                  m_folder.path("twice.medtheme") + "'"),
              0);

    // Here a document names the absent picture. The archive is refused already when only the
    // settings are asked for.
    const std::string document =
        zipOf("document.medtheme",
              {{"theme.xml", "<theme><formats><format_169><graphicdocument version=\"1\"><image>"
                             "<attachment-bitmap name=\"image4.jpg\"/></image></graphicdocument>"
                             "</format_169></formats></theme>"}});
    // A description that inflates beyond the reader's limit.
    ASSERT_EQ(run("python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',"
                  "zipfile.ZIP_DEFLATED); z.writestr('theme.xml','<theme>'+' '*(65<<20)+"
                  "'</theme>'); z.close()\" '" +
                  m_folder.path("bomb.medtheme") + "'"),
              0);

    // No file is made for "missing", so that round loads from a path that does not exist. The
    // description in "bomb" holds 65 << 20 = 68,157,440 spaces, which deflate to a small file.
    for (const char* name : {"noxml", "broken", "root", "number", "cut", "notzip", "twice",
                             "missing", "picture", "document", "bomb"}) {
        peru::P<CTheme> theme = peru::newObject<CTheme>();
        // Each round starts from a loaded theme, so that the failing load has values it could
        // spoil.
        theme->loadSettingsFrom(wxFileName(good));
        try {
            theme->loadSettingsFrom(file(std::string(name) + ".medtheme"));
            // Reached only if the load raised nothing; the type of the error is checked by the
            // catch and its origin by the prefix of its text.
            ADD_FAILURE() << name;
        } catch (const CError& error) {
            EXPECT_NE(std::string(error.getString()).find("CTheme: "), std::string::npos) << name;
        }
        EXPECT_EQ(theme->getCategory(), 2) << name;
        EXPECT_DOUBLE_EQ(theme->getFadeDuration(), 4) << name;
    }
}

TEST_F(ThemeTest, LockReadsDocumentsAndTheLastUnlockDropsThem) {
    peru::P<CTheme> source = peru::newObject<CTheme>();
    for (int index = 0; index < 2; ++index) {
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        // 800 by 600 differs from the 160 by 120 and 160 by 90 of empty formats, so the width
        // tells whether a document came from the archive.
        document->setContentBox(graphics::SRect(0, 0, 800, 600));
        source->getFormatAt(index)->setDocument(document);
    }
    source->save(file("lock.medtheme"));

    peru::P<CTheme> theme = peru::newObject<CTheme>();
    theme->loadSettingsFrom(file("lock.medtheme"));
    EXPECT_FALSE(theme->getFormatAt(0)->hasDocument());
    theme->lock();
    theme->lock();
    EXPECT_EQ(theme->getFormatAt(0)->getDocument()->getContentBox().width, 800);
    // One of two locks is still held, so the documents must stay. The next line looks at the other
    // format to cover both.
    theme->unlock();
    EXPECT_EQ(theme->getFormatAt(1)->getDocument()->getContentBox().width, 800);
    theme->unlock();
    // After the second unlock each format is back to an empty document in its own page size.
    struct Case {
        int format;
        double width, height;
        const char* name;
        const char* element;
    } cases[] = {{0, 160, 120, "4:3", "format_43"}, {1, 160, 90, "16:9", "format_169"}};
    for (const Case& c : cases) {
        peru::P<CThemeFormat> format = theme->getFormatAt(c.format);
        const graphics::SRect box = format->getDocument()->getContentBox();
        EXPECT_EQ(box.width, c.width) << c.format;
        EXPECT_EQ(box.height, c.height) << c.format;
        EXPECT_EQ(format->getDocument()->getCount(), 0) << c.format;
        EXPECT_EQ(format->getDisplayName(), c.name);
        EXPECT_EQ(format->getElementName(), c.element);
    }
}

TEST_F(ThemeTest, SavingIntoAReadOnlyFolderRaisesAndKeepsTheOldArchive) {
    peru::P<CTheme> theme = peru::newObject<CTheme>();
    theme->save(file("old.medtheme"));
    const std::string before = m_folder.read("old.medtheme");
    // Makes the theme differ from the saved file, so a save that got through would change the
    // bytes compared at the end.
    theme->setFadeDuration(9);
    // Without write permission on the folder no file can be created, renamed or removed in it.
    ASSERT_EQ(run("chmod 0555 '" + m_folder.path() + "'"), 0);
    // Root writes anywhere: the save runs as nobody in a child then.
    const pid_t child = fork();
    if (child == 0) {
        // The group has to be dropped first: once the user is no longer root, setgid would be
        // refused. Exit code 3 means that the change failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        try {
            theme->save(file("old.medtheme"));
        } catch (const CError&) {
            // Code 0 means that the save raised and the theme still names its old file, 4 that the
            // name changed, 5 below that nothing was raised. _exit ends the child at once, so it
            // neither runs the fixture's destructors nor goes on with the parent's tests.
            _exit(theme->getFile().GetFullPath() == wxString(m_folder.path("old.medtheme")) ? 0
                                                                                            : 4);
        }
        _exit(5);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Done after the child has ended, since it must not find the folder writable, and before the
    // checks, so that the folder can be cleaned up whatever they find.
    run("chmod 0700 '" + m_folder.path() + "'");
    // A child ended by a signal fails here too, not only one with another exit code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(m_folder.read("old.medtheme"), before);
}

TEST_F(ThemeTest, NamesComeFromTheFile) {
    peru::P<CTheme> theme = peru::newObject<CTheme>();
    theme->save(file("Wedding.medtheme"));
    EXPECT_EQ(theme->getName(), "Wedding");
    EXPECT_EQ(theme->getDisplayName(), "Wedding");
    wxArrayString list;
    list.Add("Travel");
    list.Add("wedding");
    // The name is the file's name without its extension, and it matches the list's "wedding"
    // although the case differs.
    EXPECT_TRUE(containsIgnoringCase(list, theme->getName()));
    EXPECT_FALSE(containsIgnoringCase(list, "Holiday"));
}

}  // namespace
}  // namespace med::theme
