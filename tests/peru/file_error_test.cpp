// Tests of the file errors: the texts of every constructor and the types.
#include "peru/file_error.h"

#include <gtest/gtest.h>

#include "peru/localize.h"
#include "peru/uri.h"
#include "support/string_printer.h"

namespace peru {
namespace {

// Each case pairs a clone with the type name and the text expected of it, so one loop checks every
// constructor listed here.
TEST(CFileErrorTest, TextsAndTypes) {
    // The texts below show this URI as a plain path with %20 decoded to a space, while the
    // registry URI appears whole, scheme included.
    CURI file(String("file:///home/u/a%20b.png"));
    CURI registry(String("registry:/HKCU/Software"));
    struct SCase {
        // Owns the clone, because the error it was cloned from is a temporary that is gone once
        // its table entry has been built.
        P<CException> error;
        const char* type;
        const char* text;
    } cases[] = {
        {CFileError("Bad %URI%", &file).clone(), "FileError", "Bad /home/u/a b.png"},
        {CFileNotFoundError().clone(), "FileNotFoundError", "The file was not found."},
        {CFileNotFoundError(String("gone: %URI%")).clone(), "FileNotFoundError",
         "gone: <uri unknown>"},
        {CFileNotFoundError(&file).clone(), "FileNotFoundError",
         "The file '/home/u/a b.png' was not found."},
        {CFileNotFoundError(&registry).clone(), "FileNotFoundError",
         "The file 'registry:/HKCU/Software' was not found."},
        {CFileNotFoundError(&file, "(while loading)").clone(), "FileNotFoundError",
         "The file '/home/u/a b.png' was not found. (while loading)"},
        {CFileAccessDeniedError(&file).clone(), "FileAccessDeniedError",
         "The access of the file '/home/u/a b.png' was denied."},
        {CFileFormatNotSupportedError(&file).clone(), "FileFormatNotSupportedError",
         "The format of file '/home/u/a b.png' is not supported."},
        {CFileFormatNotSupportedError().clone(), "FileFormatNotSupportedError",
         "The file format is not supported."},
        {CFileCorruptedError(&file).clone(), "FileCorruptedError",
         "The file '/home/u/a b.png' is corrupted."},
        {CFileCorruptedError().clone(), "FileCorruptedError", "The file is corrupted."},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        // Clones keep the class, the type and the text.
        EXPECT_EQ(cases[i].error->getType(), String(cases[i].type));
        // The text is checked twice, as a String here and through what() below, so both ways of
        // reading the error must agree.
        EXPECT_EQ(cases[i].error->getText(), String(cases[i].text));
        EXPECT_NE(dynamic_cast<CFileError*>(cases[i].error.get()), nullptr);
        EXPECT_STREQ(cases[i].error->what(), cases[i].text);
    }
    // The loop casts only to CFileError, which a clone cut down to that base would pass too. The
    // cast to the derived class shows that a catch clause for CFileCorruptedError would still
    // match the clone.
    P<CException> corrupted = CFileCorruptedError().clone();
    EXPECT_NE(dynamic_cast<CFileCorruptedError*>(corrupted.get()), nullptr);
}

TEST(CFileErrorTest, LooksTheTextUpBeforeReplacingThePlaceholder) {
    const P<IStringLocalizer>& localizer = getStringLocalizer();
    // The placeholder has to survive the lookup: the translation is found by its key first, and
    // only then does the path take the place of %FILE%.
    localizer->setText("peru.CFileNotFoundError.Desc", "Datei '%FILE%' fehlt.");
    // The literal is split after \xA4 because a hex escape takes in every hex digit that follows,
    // and the "d" of "digt" is one.
    localizer->setText("peru.CFileCorruptedError.Desc", "Datei besch\xC3\xA4"
                                                        "digt.");
    CURI file(String("file:///tmp/x.png"));
    String found = CFileNotFoundError(&file).getText();
    String corrupted = CFileCorruptedError(&file).getText();
    // The localizer is shared, so it is cleared as soon as both texts are fetched; otherwise later
    // tests would read these translations.
    localizer->clear();
    EXPECT_EQ(found, String("Datei '/tmp/x.png' fehlt."));
    // A translation without the placeholder keeps its own wording.
    EXPECT_EQ(corrupted, String("Datei besch\xC3\xA4"
                                "digt."));
}

}  // namespace
}  // namespace peru
