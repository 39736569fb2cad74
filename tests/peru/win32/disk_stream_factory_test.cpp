// Tests of the disk stream factory: which URIs it serves, the direction of
// each kind of stream, and the raising forms.
#include "peru/win32/disk_stream_factory.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/uri.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

// Runs a new CDiskStreamFactory against real files in a temporary folder. A URI of another scheme
// gets null from the plain create calls and CFileNotFoundError from the raising form, while a
// missing file raises even from a plain call. In the second test the streams share one file and
// depend on their order: the first leaves "abc", the second makes it "abcd", and the last create
// call empties it.
TEST(CDiskStreamFactoryTest, ServesFileURIsAndURIsWithoutScheme) {
    lumi_test::CTempFolder folder;
    folder.write("f", "abc");
    P<CDiskStreamFactory> factory = newObject<CDiskStreamFactory>();
    P<IURI> other = makeURI(String("registry:HKEY_CURRENT_USER/x"));
    EXPECT_EQ(nullptr, factory->createInStream(other.get(), 1));
    EXPECT_EQ(nullptr, factory->createSeekableIOStream(other.get(), 0, 3, false));
    EXPECT_THROW(factory->createInStreamOrRaise(other.get(), 1), CFileNotFoundError);
    // A missing file raises rather than answering null.
    EXPECT_THROW(factory->createInStream(folder.uri("missing").get(), 1), CFileNotFoundError);

    std::string path = folder.path("f");
    // A bare path without "file:" gives a URI without a scheme. The assertion below makes sure
    // that this case is really the one under test.
    P<IURI> plain = makeURI(String::fromUTF8(path.c_str(), static_cast<int>(path.size())));
    ASSERT_FALSE(plain->hasScheme());
    P<ISeekableInStream> in = factory->createSeekableInStreamOrRaise(plain.get(), 1);
    EXPECT_EQ(3, in->getLength());
}

TEST(CDiskStreamFactoryTest, EachKindOpensWithItsDirection) {
    lumi_test::CTempFolder folder;
    P<CDiskStreamFactory> factory = newObject<CDiskStreamFactory>();
    P<IOutStream> out = factory->createOutStreamOrRaise(folder.uri("f").get(), 0, 2, false);
    out->write("abc", 3);
    EXPECT_EQ(nullptr, query<IInStream>(out.get()));
    out->close();

    P<ISeekableIOStream> io = factory->createSeekableIOStream(folder.uri("f").get(), 0, 3, false);
    // The end of "abc" is position 3, so the "d" is appended and four bytes can be read from the
    // start.
    io->seekFromEnd(0);
    io->write("d", 1);
    io->seek(0);
    char bytes[4];
    io->readFully(bytes, 4);
    EXPECT_EQ("abcd", std::string(bytes, 4));
    io->close();

    P<IResetableInStream> in = factory->createResetableInStream(folder.uri("f").get(), 1);
    EXPECT_EQ(nullptr, query<IOutStream>(in.get()));
    // Create-always empties the file.
    factory->createResetableOutStream(folder.uri("f").get(), 2, 2, false);
    EXPECT_EQ("", folder.read("f"));
}

}  // namespace
}  // namespace peru::win32
