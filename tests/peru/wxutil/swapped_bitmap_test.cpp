// Swapped bitmaps under a real toolkit: the swapped form ("png" tag, then a
// PNG that pngcheck accepts), pixel-identical round trips through the
// swapper and its swap files, and refused data.
#include "peru/wxutil/swapped_bitmap.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include "peru/dynamic_memory_object_swapper.h"
#include "peru/exception.h"
#include "peru/memory_io_stream.h"
#include "peru/single_file_swap_storage_manager.h"
#include "peru/worker_manager.h"
#include "support/error_text.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace wxutil {
namespace {

using peru::P;

/// A picture of random pixels, with random alpha when asked.
wxImage randomImage(int width, int height, bool alpha, unsigned seed) {
    // A fixed seed makes the picture the same in every run, so a failure can be repeated.
    std::mt19937 random(seed);
    // The false skips clearing the pixels, which is fine because the loop below writes every byte.
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int i = 0; i < width * height * 3; ++i)
        rgb[i] = static_cast<unsigned char>(random());
    if (alpha) {
        // GetAlpha returns null until the alpha plane has been allocated, so this has to come
        // first.
        image.InitAlpha();
        unsigned char* a = image.GetAlpha();
        for (int i = 0; i < width * height; ++i)
            a[i] = static_cast<unsigned char>(random());
    }
    return image;
}

// Colour bytes come first, then the alpha plane if there is one. Two pictures of equal size where
// only one has alpha therefore differ in length and never compare equal.
std::string pixelsOf(const wxImage& image) {
    std::string bytes(reinterpret_cast<const char*>(image.GetData()),
                      static_cast<size_t>(image.GetWidth() * image.GetHeight() * 3));
    if (image.HasAlpha())
        bytes.append(reinterpret_cast<const char*>(image.GetAlpha()),
                     static_cast<size_t>(image.GetWidth() * image.GetHeight()));
    return bytes;
}

std::string bytesOf(const P<peru::CMemoryIOStream>& stream) {
    // The block is held in a local reference so that its data stays valid while the string copies
    // it.
    P<peru::IMemoryBlock> block = stream->getMemoryBlock();
    return std::string(reinterpret_cast<const char*>(block->getData()),
                       static_cast<size_t>(block->getSize()));
}

P<peru::CMemoryIOStream> streamOf(const std::string& bytes) {
    P<peru::CMemoryIOStream> stream = peru::newObject<peru::CMemoryIOStream>();
    stream->write(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Writing leaves the position at the end; without the seek a reader would find no data.
    stream->seek(0);
    return stream;
}

/// Takes `room` bytes, then raises the stream error of a full disk.
class CFullOutStream : public peru::CObject, public virtual peru::IOutStream {
public:
    explicit CFullOutStream(int32_t room) : m_room(room) {}
    int64_t getPosition() override { return m_written; }
    int64_t getLength() override { return m_written; }
    bool isClosed() override { return false; }
    void close() override {}
    P<peru::IURI> getURI() override { return nullptr; }
    void copyFrom(peru::IInStream*, void*, int32_t, peru::ICancellation*) override {}
    void write(const void*, int32_t n) override {
        // The check comes before the count, so a write that doesn't fit is refused whole and
        // m_written never exceeds the room. With a room of 0 the first non-empty write raises.
        if (m_written + n > m_room)
            throw peru::CError(peru::String("disk full"));
        m_written += n;
    }
    int32_t writeNonBlocking(const void* buffer, int32_t n) override {
        // Goes through write() so that this way of writing hits the same limit.
        write(buffer, n);
        return n;
    }
    void flush() override {}

private:
    int32_t m_room;
    int32_t m_written = 0;
};

class CSwappedBitmapTest : public ::testing::Test {
protected:
    // Bitmaps need a running toolkit. A fatal failure in SetUp makes GoogleTest skip the test
    // body, so no test touches a bitmap without it.
    void SetUp() override { ASSERT_TRUE(lumi_test::startTestApp()); }
};

TEST_F(CSwappedBitmapTest, SwappedFormIsTheTagThenAPng) {
    P<CSwappedBitmap> swapped =
        peru::newObject<CSwappedBitmap>(new wxBitmap(randomImage(1, 1, false, 1)));
    P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    swapped->swapOut(out.get());
    // A successful swap-out gives the bitmap up; the stream then holds the only copy.
    EXPECT_EQ(nullptr, swapped->getBitmap());

    std::string bytes = bytesOf(out);
    ASSERT_GT(bytes.size(), 15u);
    // The form starts with the tag length 3 as four little-endian bytes, then the three tag
    // letters, then the eight-byte PNG signature: 4 + 3 + 8 = 15. The explicit 15 is needed
    // because the literal contains zero bytes, at which a plain conversion would stop.
    EXPECT_EQ(std::string("\x03\0\0\0png\x89PNG\r\n\x1A\n", 15), bytes.substr(0, 15));
    // The PNG proper starts after the 7 bytes of length and tag.
    lumi_test::SToolResult check = lumi_test::runTool("pngcheck @FILE@", bytes.substr(7));
    EXPECT_EQ(0, check.exitCode) << check.output;
}

TEST_F(CSwappedBitmapTest, RoundTripsThroughTheSwapperPixelForPixel) {
    lumi_test::CTempFolder folder;
    // The swapper gets its work done through this manager, which the test drives by hand with
    // doWork().
    P<peru::CWorkerManager> driver = peru::newObject<peru::CWorkerManager>();
    P<peru::ISwapStorageManager> storage =
        peru::newObject<peru::CSingleFileSwapStorageManager>(folder.uri("").get());
    P<peru::CDynamicMemoryObjectSwapper> swapper =
        peru::newObject<peru::CDynamicMemoryObjectSwapper>(driver.get(), storage.get());

    struct SCase {
        int width, height;
        bool alpha;
    } cases[] = {{1, 1, false}, {37, 23, false}, {64, 48, true}, {3, 200, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCase c = cases[i];
        // The seed depends on the index, so each case has its own pixels and a stale picture from
        // an earlier case could not pass.
        wxImage original = randomImage(c.width, c.height, c.alpha, static_cast<unsigned>(i + 7));
        P<CSwappedBitmap> swapped = peru::newObject<CSwappedBitmap>(new wxBitmap(original));
        uint64_t key = swapper->registerObject(swapped.get(), true);
        driver->doWork();
        // The bitmap has to be gone here, otherwise the comparison below would only look at the
        // original that never left memory.
        ASSERT_EQ(nullptr, swapped->getBitmap()) << i;

        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files.push_back(entry.path());
        // One file per pass is right only because retrieving the object removes its swap file; a
        // leftover from the previous pass would make it two.
        ASSERT_EQ(1u, files.size()) << i;
        std::string data = lumi_test::readBytes(files[0].string());
        ASSERT_GT(data.size(), 7u);
        EXPECT_EQ(std::string("\x03\0\0\0png", 7), data.substr(0, 7)) << i;
        lumi_test::SToolResult check = lumi_test::runTool("pngcheck @FILE@", data.substr(7));
        EXPECT_EQ(0, check.exitCode) << i << ": " << check.output;

        // The data is restored into the registered object itself, so the checks below look at
        // `swapped` rather than at the returned reference.
        P<peru::IDynamicMemoryObject> back = swapper->retrieveObject(key);
        EXPECT_FALSE(std::filesystem::exists(files[0])) << i;
        ASSERT_NE(nullptr, swapped->getBitmap()) << i;
        wxImage restored = swapped->getBitmap()->ConvertToImage();
        EXPECT_EQ(c.width, restored.GetWidth()) << i;
        EXPECT_EQ(c.height, restored.GetHeight()) << i;
        EXPECT_EQ(c.alpha, restored.HasAlpha()) << i;
        // Compared inside EXPECT_TRUE so that a mismatch doesn't print thousands of raw bytes.
        EXPECT_TRUE(pixelsOf(original) == pixelsOf(restored)) << i;
    }
}

TEST_F(CSwappedBitmapTest, ReadsTheTagInAnyCaseAndRefusesOthers) {
    P<CSwappedBitmap> source =
        peru::newObject<CSwappedBitmap>(new wxBitmap(randomImage(5, 4, false, 3)));
    P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    source->swapOut(out.get());
    // Only the PNG bytes are kept, to be put behind other tags below.
    std::string png = bytesOf(out).substr(7);

    // An instance without a bitmap is the starting point for swapping in.
    P<CSwappedBitmap> upper = peru::newObject<CSwappedBitmap>(nullptr);
    upper->swapIn(streamOf(std::string("\x03\0\0\0PNG", 7) + png).get());
    ASSERT_NE(nullptr, upper->getBitmap());
    EXPECT_EQ(5, upper->getBitmap()->GetWidth());

    // In turn: a foreign tag before a good PNG, a longer tag that merely begins with "png", a good
    // tag before other data, and a PNG cut in half. The second shows that the whole tag is
    // compared, not a prefix.
    struct SCase {
        std::string data;
        const char* error;
    } cases[] = {
        {std::string("\x03\0\0\0jpg", 7) + png,
         "could not restore instance. Unknown bitmap format"},
        {std::string("\x04\0\0\0pngx", 8) + png,
         "could not restore instance. Unknown bitmap format"},
        {std::string("\x03\0\0\0png", 7) + "not a png at all",
         "could not restore instance. Unreadable PNG data"},
        {std::string("\x03\0\0\0png", 7) + png.substr(0, png.size() / 2),
         "could not restore instance. Unreadable PNG data"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CSwappedBitmap> target = peru::newObject<CSwappedBitmap>(nullptr);
        EXPECT_EQ(cases[i].error, peru::utf8Of(lumi_test::errorTextOf<peru::CError>(
                                      [&] { target->swapIn(streamOf(cases[i].data).get()); })))
            << i;
        // Refused data must not leave a partly read picture behind.
        EXPECT_EQ(nullptr, target->getBitmap()) << i;
    }
}

TEST_F(CSwappedBitmapTest, KeepsTheBitmapWhenTheStreamFails) {
    P<CSwappedBitmap> swapped =
        peru::newObject<CSwappedBitmap>(new wxBitmap(randomImage(8, 8, false, 5)));
    // Full before the tag, and full in the middle of the PNG (the error must
    // come back out of the toolkit's PNG writer).
    for (int32_t room : {0, 40}) {
        // A room of 40 could hold the 7 bytes of length and tag plus the PNG signature and header
        // chunk (8 + 25). The 192 random colour bytes of an 8 x 8 picture can't fit in what is
        // left.
        P<CFullOutStream> out = peru::newObject<CFullOutStream>(room);
        EXPECT_EQ("disk full", peru::utf8Of(lumi_test::errorTextOf<peru::CError>(
                                   [&] { swapped->swapOut(out.get()); })))
            << room;
        // The bitmap may be released only after everything has been written; dropping it earlier
        // would lose the picture when the disk is full.
        ASSERT_NE(nullptr, swapped->getBitmap());
        EXPECT_EQ(8, swapped->getBitmap()->GetWidth());
    }
    P<CSwappedBitmap> empty = peru::newObject<CSwappedBitmap>(nullptr);
    // With no bitmap there is nothing to write, which is reported as an error instead of producing
    // an empty form.
    EXPECT_THROW(empty->swapOut(peru::newObject<peru::CMemoryIOStream>().get()), peru::CError);
}

}  // namespace
}  // namespace wxutil
