// The editor's error: names of the ids, null texts, UTF-8 messages, copies
// and catches across libraries.
#include "med/core/error.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "med/effects/ken_burns.h"

namespace med {
namespace {

TEST(CErrorTest, NamesEveryIdOfTheTable) {
    struct SCase {
        int32_t id;
        const char* name;
    };
    // Ids in the gaps of the table (9, 10, 13 to 17) and outside it (20, -3) still give a text,
    // "unknown", never null, while getCode keeps the id as passed.
    const SCase cases[] = {
        {0, "FileNotFoundError"}, {1, "MovieEditor_KVRError"}, {2, "InternalError"},
        {3, "MissingPlugin"},     {4, "MissingResource"},      {5, "AnimationMissing"},
        {6, "AnimationError"},    {7, "XMLError"},             {8, "FileNotReadable"},
        {9, "unknown"},           {10, "unknown"},             {11, "FreeImageError"},
        {12, "ProjectXmlError"},  {13, "unknown"},             {14, "unknown"},
        {15, "unknown"},          {16, "unknown"},             {17, "unknown"},
        {18, "AnvilError"},       {19, "CouldNotCreateDirectory"},
        {20, "unknown"},          {-3, "unknown"},
    };
    for (const SCase& c : cases) {
        CError error(c.id, "message");
        EXPECT_EQ(error.getCode(), c.id) << c.id;
        ASSERT_NE(error.getWhat(), nullptr) << c.id;
        EXPECT_STREQ(error.getWhat(), c.name) << c.id;
        // A plain error has no XML description, and that is reported as null, not as an empty
        // text.
        EXPECT_EQ(error.getXML(), nullptr) << c.id;
    }
}

TEST(CErrorTest, EmptyMessageIsNullAndOthersAreUtf8) {
    CError empty(kInternalError, wxString());
    // An empty message likewise reads as null, so callers must test before using it; the name of
    // the id is still there.
    EXPECT_EQ(empty.getString(), nullptr);
    EXPECT_STREQ(empty.getWhat(), "InternalError");

    CError german(kFileNotReadable, wxString::FromUTF8("Größe \xE2\x82\xAC"));
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the "e" would become part of it.
    EXPECT_STREQ(german.getString(), "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC");
}

/// An error of another part that carries an XML description.
class CXmlCarryingError : public CError {
public:
    CXmlCarryingError() : CError(kXmlError, "bad track") { setXml("<track/>"); }
};

TEST(CErrorTest, CopiesKeepEveryText) {
    CXmlCarryingError source;
    // Copying into a plain CError keeps only the base part, so code, message and XML must all be
    // stored there.
    CError copy(source);
    EXPECT_EQ(copy.getCode(), kXmlError);
    EXPECT_STREQ(copy.getString(), "bad track");
    EXPECT_STREQ(copy.getXML(), "<track/>");
    CError assigned;
    assigned = source;
    EXPECT_STREQ(assigned.getXML(), "<track/>");
    EXPECT_STREQ(assigned.getWhat(), "XMLError");
}

TEST(CErrorTest, ThrownByTheLibraryIsCaughtAsEitherType) {
    // Without a maker the random mode cannot pick its rectangles and raises kInternalError, which
    // gives both calls below a real throw.
    setKenBurnsRandomMaker(nullptr);
    // Raised inside libmed, caught here in the test program.
    try {
        computeKenBurnsRects(wxSize(128, 72), wxSize(96, 72), kKenBurnsRandom);
        FAIL() << "no error";
    } catch (CError& error) {
        EXPECT_EQ(error.getCode(), kInternalError);
    }
    // Thrown a second time because a handler for CError says nothing about catching through the
    // IError interface. FAIL leaves the test at once if no error comes.
    try {
        computeKenBurnsRects(wxSize(128, 72), wxSize(96, 72), kKenBurnsRandom);
        FAIL() << "no error";
    } catch (IError& error) {
        EXPECT_STREQ(error.getWhat(), "InternalError");
    }
}

}  // namespace
}  // namespace med
