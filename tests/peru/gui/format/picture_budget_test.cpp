// The picture budget: files claiming pictures far over it fail with the
// corrupted-file error before anything large is allocated (the peak memory
// of a child process that loads them tells), an MNG whose embedded picture
// once made libmng allocate gigabytes fails the same way, and a TGA read
// from a stream of unknown length allocates only for what arrives.
#include "peru/gui/format/picture_budget.h"

#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/gui/format/codec_fixtures.h"
#include "peru/gui/format/gif_image_loader.h"
#include "peru/gui/format/i_animation.h"
#include "peru/gui/format/i_animation_state.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/gui/format/mng/mng_error.h"
#include "peru/gui/format/mng/mng_loader.h"
#include "peru/gui/format/tga_image_loader.h"
#include "peru/stream_error.h"
#include "support/address_space_cap.h"
#include "support/trickle_in_stream.h"

namespace peru::gui {
namespace picture_budget_test {
namespace {

using lumi_test::namedStream;
using lumi_test::readCodecFixture;

constexpr int kRefused = 0;
constexpr int kLoaded = 3;
constexpr long kMostKilobytes = 256 * 1024;
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps up to 256 MB of freed blocks in quarantine: a frame's rows
// freed and made again for each frame stay resident.
constexpr long kMostKilobytesOfRows = 2 * kMostKilobytes;
#else
constexpr long kMostKilobytesOfRows = kMostKilobytes;
#endif

/// Runs `load` in a child process; answers kRefused when it raised
/// `CFileCorruptedError`, another code otherwise, and the child's peak
/// resident memory in KiB.
int inChild(const std::function<void()>& load, long& peakKilobytes) {
    pid_t child = fork();
    if (child == 0) {
        int code = kLoaded;
        try {
            load();
        } catch (const CFileCorruptedError&) {
            code = kRefused;
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }
    int status = 0;
    rusage usage{};
    EXPECT_EQ(child, wait4(child, &status, 0, &usage));
    peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void loadPicture(IImageLoader& loader, const char* file, const char* uri) {
    loader.tryLoadImage(namedStream(readCodecFixture(file), uri).get(), {});
}

void playAnimation(const char* file, const char* uri) {
    auto loader = newObject<format::mng::CMNGLoader>();
    P<IAnimation> animation =
        loader->tryLoadAnimation(namedStream(readCodecFixture(file), uri).get(), {});
    ASSERT_TRUE(animation);
    P<IAnimationState> state = animation->createState();
    while (state->advance()) {
    }
}

TEST(PictureBudgetTest, PicturesOverTheBudgetFailBeforeAllocating) {
    struct SCase {
        const char* file;
        std::function<void()> load;
        int result = kRefused;
        long mostKilobytes = kMostKilobytes;
    } cases[] = {
        {"huge.tga",
         [] { loadPicture(*newObject<CTGAImageLoader>(), "huge.tga", "file:///huge.tga"); }},
        {"huge.gif",
         [] { loadPicture(*newObject<CGIFImageLoader>(), "huge.gif", "file:///huge.gif"); }},
        {"huge.jpg",
         [] {
             loadPicture(*newObject<format::jpg::CJPGLoader>(), "huge.jpg", "file:///huge.jpg");
         }},
        {"huge_canvas.mng", [] { playAnimation("huge_canvas.mng", "file:///huge_canvas.mng"); }},
        // An embedded picture far larger than its canvas.
        {"huge_embedded.mng",
         [] { playAnimation("huge_embedded.mng", "file:///huge_embedded.mng"); }},
        // A 6,488,067 x 3 picture in a 3 x 3 canvas repeated 2^31 times (found by
        // fuzzing): libmng works through its rows for each frame; a few frames play.
        {"wide_embedded.mng",
         [] { playAnimation("wide_embedded.mng", "file:///wide_embedded.mng"); }, kLoaded,
         kMostKilobytesOfRows},
        // No frame at all, repeated 4,286,578,432 times by its TERM chunk (found by
        // fuzzing): the repeats end at the frame bound.
        {"endless_nothing.mng",
         [] { playAnimation("endless_nothing.mng", "file:///endless_nothing.mng"); }, kLoaded},
        // Frames without delays over the largest animation canvas play through.
        {"many_frames.mng", [] { playAnimation("many_frames.mng", "file:///many_frames.mng"); },
         kLoaded},
    };
    for (const SCase& c : cases) {
        long peak = 0;
        EXPECT_EQ(c.result, inChild(c.load, peak)) << c.file;
        EXPECT_LT(peak, c.mostKilobytes) << c.file;
    }
}

// A PNG whose header claims 3 x 67,108,867 pixels in 57 bytes, and an MNG whose TERM
// chunk repeats its 3 x 3 frame 0x7FFFFFFF times without a delay, through the editor's
// image manager (as the file dialog's preview reads any picture, under any name) in a
// child whose address space may grow by at most 64 MB: the PNG is refused before its
// 805 MB canvas is allocated, the MNG gives its first frame, and as an animation it
// ends after the frame bound.
TEST(PictureBudgetTest, DeclaredSizesAndRepeatsTheBytesCannotHoldStayBounded) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves address space beyond any cap";
#endif
    const int answer = lumi_test::runWithAddressSpaceCap(64, [] {
        auto manager = newObject<CImageManager>();
        manager->addImageLoader(newObject<CTGAImageLoader>().get());
        manager->addImageLoader(newObject<format::mng::CMNGLoader>().get());
        manager->addImageLoader(newObject<format::jpg::CJPGLoader>().get());
        manager->addImageLoader(newObject<CGIFImageLoader>().get());
        try {
            manager->tryLoadImage(
                namedStream(readCodecFixture("tall.png"), "file:///tall.png").get(), {});
            return 10;
        } catch (const CFileCorruptedError&) {
        }
        const std::vector<uint8_t> endless = readCodecFixture("endless.mng");
        for (const char* uri : {"file:///endless.png", "file:///endless.mng"}) {
            P<IImage> image = manager->tryLoadImage(namedStream(endless, uri).get(), {});
            if (std::string(uri).find(".png") != std::string::npos &&
                (!image || image->getSize().width != 3))
                return 11;
        }
        P<IAnimation> animation = newObject<format::mng::CMNGLoader>()->tryLoadAnimation(
            namedStream(endless, "file:///endless.mng").get(), {});
        if (!animation)
            return 12;
        P<IAnimationState> state = animation->createState();
        int64_t frames = 1;
        while (state->advance() && frames <= kMaxAnimationFrames)
            ++frames;
        return frames <= kMaxAnimationFrames ? 0 : 13;
    });
    EXPECT_EQ(answer, 0)
        << "2: out of memory, 3: no cap, 4: raised, 10: PNG taken, 11: no first frame, "
           "12: no animation, 13: frames beyond the bound";
}

TEST(PictureBudgetTest, TheBudgetIsCheckedWithoutOverflow) {
    struct SCase {
        int64_t width, height;
        bool refused;
    } cases[] = {
        {16384, 16384, false},
        {16385, 16384, true},
        {0, int64_t(1) << 40, false},
        {int64_t(1) << 40, int64_t(1) << 40, true},
        {-1, 1, true},
        {65535, 65535, true},
    };
    for (const SCase& c : cases) {
        bool refused = false;
        try {
            checkPictureSize(c.width, c.height, nullptr);
        } catch (const CFileCorruptedError&) {
            refused = true;
        }
        EXPECT_EQ(c.refused, refused) << c.width << " x " << c.height;
    }
}

TEST(PictureBudgetTest, ATgaOfUnknownLengthAllocatesOnlyForWhatArrives) {
    // 16384 x 16384 x 4 bytes (1 GiB) claimed, 16 bytes delivered.
    std::vector<uint8_t> bytes = readCodecFixture("huge.tga");
    bytes[12] = bytes[14] = 0x00;
    bytes[13] = bytes[15] = 0x40;
    long peak = 0;
    int result = inChild(
        [&] {
            auto stream = newObject<lumi_test::CTrickleInStream>(
                std::string(bytes.begin(), bytes.end()), 4096);
            CTGAImageLoader::decode(stream.get());
        },
        peak);
    EXPECT_EQ(kRefused, result);
    EXPECT_LT(peak, kMostKilobytes);
}

TEST(PictureBudgetTest, AJngWhoseJpegDataFailsReadsToAnError) {
    auto loader = newObject<format::mng::CMNGLoader>();
    auto stream = namedStream(readCodecFixture("broken_jdat.jng"), "file:///broken_jdat.jng");
    EXPECT_ANY_THROW(loader->tryLoadImage(stream.get(), {}));
}

TEST(PictureBudgetTest, PictureBuffersAreUsableAtEverySize) {
    for (size_t bytes : {size_t(2), size_t(4096), size_t(2) << 20, (size_t(5) << 20) + 3}) {
        uint8_t* buffer = allocatePictureBuffer(bytes);
        buffer[0] = 1;
        buffer[bytes - 1] = 2;
        EXPECT_EQ(3, buffer[0] + buffer[bytes - 1]);
        freePictureBuffer(buffer);
    }
}

}  // namespace
}  // namespace picture_budget_test
}  // namespace peru::gui
