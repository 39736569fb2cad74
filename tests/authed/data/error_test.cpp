// The error record: every family a worker thread may catch, converted in the
// catch order, with its type name, description lines and infile text.
#include "authed/data/error.h"

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "brm/filesystem/encode_error.h"
#include "med/core/i_error.h"
#include "mge/i_error.h"
#include "moviedisc/handler/i_error.h"
#include "moviedisc/handler/movie_disc_error.h"
#include "peru/exception.h"
#include "peru/parse_error.h"

namespace authed::data {
namespace {

// Throws an exception of each family and compares the record CError makes of it. The small classes
// here implement the error interfaces with fixed answers, some of them null, so that each line of
// the expected descriptions can be traced to one method. The table pairs a throwing function with
// the expected texts, and its loop converts within the handler and compares after it. The last two
// tests construct records directly.
class CEngineError : public peru::CObject, public moviedisc::IError {
public:
    int getCode() override { return 7; }
    peru::String getString() override { return peru::String("grün"); }
    // A null string must show up as an empty line after its label in the description.
    peru::String getWhat() override { return peru::String(peru::SNull()); }
    int getAdditionalCode() override { return -3; }
    peru::String getXML() override { return peru::String("<x/>"); }
};

// This family answers with plain char pointers. The bytes c3 a4 are UTF-8 for ä, and the expected
// description contains that letter, so the conversion has to decode UTF-8. The null from getXML
// becomes an empty line.
class CEditorError : public med::IError {
public:
    void release() override {}
    int32_t getCode() const override { return 12; }
    const char* getString() const override { return "bad \xc3\xa4"; }
    const char* getWhat() const override { return "ProjectXmlError"; }
    const char* getXML() const override { return nullptr; }
};

class CProductionError : public mge::IError {
public:
    const char* getErrorString() const override { return "KVR_ERROR"; }
    const char* getAdditionalErrorString() const override { return "no port"; }
    const char* getGraphXml() const override { return "<graph/>"; }
    // The label e.getKvrLog() is still written for a null log, followed by an empty line.
    const char* getKvrLog() const override { return nullptr; }
    int32_t getErrorCode() const override { return 4; }
};

// A null what() yields an empty description without even the pErr->what() label that other
// standard exceptions get.
class CNullWhat : public std::exception {
public:
    const char* what() const noexcept override { return nullptr; }
};

// The exception is held as a function because it must be thrown inside the loop's try block.
// Expected texts are UTF-8 and are decoded before the comparison.
struct SCase {
    const char* name;
    std::function<void()> raise;
    const char* type;
    std::string description;
    const char* infile;
};

TEST(CErrorTest, ConvertsEveryFamilyInCatchOrder) {
    // An encode error is also a peru::CException, yet its row expects the name CEncodeError. The
    // narrower type therefore has to be caught before its base, or the row would report
    // peru::CError.
    const SCase cases[] = {
        {"engine binding with engine error",
         [] { throw moviedisc::handler::CMovieDiscError(peru::newObject<CEngineError>()); },
         "CMovieDiscError",
         "e.getCode()\n0\ne.getWhat()\n\ne.getString()\ngrün\ne.getXML()\n<x/>\n"
         "CMovieDiscError included moviedisc::IError\n"
         "pError->getCode()\n7\npError->getString()\ngrün\npError->getWhat()\n\n"
         "pError->getAdditionalCode()\n-3\npError->getXML()\n<x/>\n",
         ""},
        {"engine binding alone",
         [] { throw moviedisc::handler::CMovieDiscError(nullptr, peru::String("own")); },
         "CMovieDiscError",
         "e.getCode()\n0\ne.getWhat()\n\ne.getString()\nown\ne.getXML()\n\n", ""},
        {"editor", [] { throw CEditorError(); }, "med::IError",
         "e.getCode()\n12\ne.getString()\nbad ä\ne.getWhat()\nProjectXmlError\ne.getXML()\n\n",
         ""},
        {"production", [] { throw CProductionError(); }, "mpl::IError",
         "e.getErrorCode()\n4\ne.getErrorString()\nKVR_ERROR\ne.getAdditionalErrorString()\n"
         "no port\ne.getKvrLog()\n\ne.getGraphXml()\n<graph/>\n",
         ""},
        {"encode", [] { throw brm::filesystem::CEncodeError(peru::String("movie12")); },
         "CEncodeError", "encoding of infile \"movie12\" failed", "movie12"},
        {"disc file system",
         [] { throw brm::filesystem::CError(peru::String("no space"), peru::String("Moviediscerror")); },
         "peru::CError", "pErr->getType()\nMoviediscerror\npErr->getText()\nno space\n", ""},
        {"parse", [] { throw peru::CParseError(peru::String("Error parsing integer.")); },
         "peru::CError", "pErr->getType()\nParse error\npErr->getText()\nError parsing integer.\n",
         ""},
        {"standard", [] { throw std::runtime_error("Größe"); }, "std::exception",
         "pErr->what()\nGröße\n", ""},
        {"standard without text", [] { throw CNullWhat(); }, "std::exception", "", ""},
        {"unknown", [] { throw 42; }, "unknown exception", "", ""},
    };
    for (const SCase& c : cases) {
        // Declared outside the try block so that the record outlives the handler.
        CError record;
        try {
            c.raise();
        } catch (...) {
            // The current exception exists only while a handler is active, so the conversion has
            // to be called here and not after the block.
            record = CError::fromCurrentException();
        }
        EXPECT_EQ(record.getTypeName(), wxString::FromUTF8(c.type)) << c.name;
        EXPECT_EQ(record.getDescription(), wxString::FromUTF8(c.description.c_str())) << c.name;
        EXPECT_EQ(record.getInfileText(), wxString::FromUTF8(c.infile)) << c.name;
        // The text of what() is the same for each family; the details are found only in the
        // record's own fields.
        EXPECT_STREQ(record.what(), "std::exception") << c.name;
    }
}

TEST(CErrorTest, BaseLibraryRecordFindsAnEncodeErrorBehindIt) {
    const brm::filesystem::CEncodeError encode(peru::String("page1"));
    // The cast selects the constructor for the base class. The record then bears the base name,
    // but the infile is still found from the object's real type.
    const CError record(static_cast<const peru::CException&>(encode));
    EXPECT_EQ(record.getTypeName(), "peru::CError");
    EXPECT_EQ(record.getInfileText(), "page1");
}

TEST(CErrorTest, FromUtf8TakesNullAsEmpty) {
    EXPECT_EQ(CError::fromUtf8(nullptr), "");
    // Three UTF-8 bytes become the single character U+20AC.
    EXPECT_EQ(CError::fromUtf8("\xe2\x82\xac"), wxString(L"\u20ac"));
    CError first(wxString("a"));
    // Assignment must replace the earlier type name "a" and leave nothing of it.
    first = CError(wxString("b"));
    EXPECT_EQ(first.getTypeName(), "b");
}

}  // namespace
}  // namespace authed::data
