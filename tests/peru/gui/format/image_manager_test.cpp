// Tests of the image manager: loaders asked newest first, one marker replaying
// a stream that cannot go back, savers, and the default registrations.
#include "peru/gui/format/image_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/memory_io_stream.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "peru/uri.h"
#include "support/trickle_in_stream.h"

namespace peru::gui {
namespace {

// Reads a few bytes, records them and the stream it got, then answers its
// set image (null: declines) or raises.
class CFakeLoader : public CObject, public virtual IImageLoader {
public:
    // The log is shared by all loaders of a test and not owned, so it must outlive them. By
    // default a loader declines; raises affects only the stream form.
    CFakeLoader(std::vector<std::string>* log, std::string name, bool answers = false,
                bool raises = false)
        : m_log(log), m_name(std::move(name)), m_answers(answers), m_raises(raises) {}

    P<IImage> tryLoadImage(IInStream* stream, const SImageLoadOptions&) override {
        char bytes[4] = {};
        // Really consumes four bytes, so the next loader sees the right text only if the manager
        // goes back to the start. The stream must have at least four left.
        stream->readFully(bytes, 4);
        // Kept for comparing addresses only; nothing here keeps the stream alive after the call.
        lastStream = stream;
        // Logged before raising, so that a loader that raises still shows up in the log.
        m_log->push_back(m_name + ":" + std::string(bytes, 4));
        if (m_raises)
            throw CFileCorruptedError();
        return answer();
    }
    P<IImage> tryLoadImage(const IURI*, const SImageLoadOptions&) override {
        m_log->push_back(m_name);
        return answer();
    }
    // Unlike the loaders of the real formats, this returns null when it declines a stream, and
    // does not raise.
    P<IImage> loadImage(IInStream* stream, const SImageLoadOptions& o) override {
        return tryLoadImage(stream, o);
    }
    P<IImage> loadImage(const IURI* uri, const SImageLoadOptions& o) override {
        return tryLoadImage(uri, o);
    }

    IInStream* lastStream = nullptr;

private:
    P<IImage> answer() {
        if (!m_answers)
            return nullptr;
        return newObject<CRGBAImage>(SImageSize{1, 1}, CRGBAPixelFormat(8, 8, 0, 0, 0, 0, 0, 0, 0));
    }
    std::vector<std::string>* m_log;
    std::string m_name;
    bool m_answers;
    bool m_raises;
};

// A manager with one fake per entry of answers. L0 is registered first, so the highest number is
// the newest loader and the first to be asked.
struct SManagerWithFakes {
    explicit SManagerWithFakes(std::vector<bool> answers) {
        for (size_t i = 0; i < answers.size(); ++i) {
            auto loader = newObject<CFakeLoader>(&log, "L" + std::to_string(i), answers[i]);
            manager->addImageLoader(loader.get());
            loaders.push_back(loader);
        }
    }
    // Declared before the manager and the loaders so that it is destroyed after them: the loaders
    // hold a pointer to it.
    std::vector<std::string> log;
    P<CImageManager> manager = newObject<CImageManager>();
    std::vector<P<CFakeLoader>> loaders;
};

TEST(CImageManagerTest, EveryLoaderReadsAPipeFromTheSameStart) {
    SManagerWithFakes fakes({false, false, false});
    auto pipe = newObject<lumi_test::CTrickleInStream>("ABCDEFGHIJKLMNOP", 3);
    // The start to return to is the position at the call, not that of the stream: after skipping
    // AB each loader must read CDEF.
    pipe->skipFully(2);
    EXPECT_FALSE(fakes.manager->tryLoadImage(pipe.get(), {}));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"L2:CDEF", "L1:CDEF", "L0:CDEF"}));
    // With several loaders the pipe can't be passed on directly; each reads through another stream
    // that can replay it.
    EXPECT_NE(fakes.loaders[0]->lastStream, pipe.get());
    // A new pipe, since the first one has been read from. When every loader declines, loadImage
    // raises where tryLoadImage gives null.
    auto unnamed = newObject<lumi_test::CTrickleInStream>("ABCDEFGHIJKLMNOP", 3);
    EXPECT_THROW(fakes.manager->loadImage(unnamed.get(), {}), CFileFormatNotSupportedError);
}

TEST(CImageManagerTest, FirstAnswerEndsTheWalkAndErrorsPassThrough) {
    SManagerWithFakes fakes({false, true, false});
    auto memory = newObject<CMemoryIOStream>();
    memory->write("0123456789", 10);
    memory->seek(1);
    EXPECT_TRUE(fakes.manager->loadImage(memory.get(), {}));
    // Both start at position 1, and L0 is missing because L1 has already answered.
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"L2:1234", "L1:1234"}));
    // A resetable stream is used as it is.
    EXPECT_EQ(fakes.loaders[1]->lastStream, static_cast<IInStream*>(memory.get()));

    auto raising = newObject<CFakeLoader>(&fakes.log, "R", false, true);
    // Added last and therefore asked first; its error ends the walk before L2, L1 and L0 are
    // asked.
    fakes.manager->addImageLoader(raising.get());
    fakes.log.clear();
    memory->seek(0);
    EXPECT_THROW(fakes.manager->tryLoadImage(memory.get(), {}), CFileCorruptedError);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"R:0123"}));
}

TEST(CImageManagerTest, SingleLoaderGetsTheStreamItself) {
    SManagerWithFakes fakes({false});
    auto pipe = newObject<lumi_test::CTrickleInStream>("ABCDEFGH", 2);
    EXPECT_FALSE(fakes.manager->tryLoadImage(pipe.get(), {}));
    // With a single loader nothing has to be replayed, so even a pipe is handed over as it is.
    EXPECT_EQ(fakes.loaders[0]->lastStream, static_cast<IInStream*>(pipe.get()));
}

TEST(CImageManagerTest, URIsGoNewestFirstAndRemovalReportsPresence) {
    SManagerWithFakes fakes({true, false, true, false});
    P<IURI> uri = makeURI(String("file:///x/a.gif"));
    EXPECT_TRUE(fakes.manager->loadImage(uri.get(), {}));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"L3", "L2"}));
    auto stranger = newObject<CFakeLoader>(&fakes.log, "S");
    EXPECT_FALSE(fakes.manager->removeImageLoader(stranger.get()));
    // L2 and L0 are the two that answer. Once they are gone, L3 and L1 both decline and loadImage
    // has to raise.
    EXPECT_TRUE(fakes.manager->removeImageLoader(fakes.loaders[2].get()));
    EXPECT_TRUE(fakes.manager->removeImageLoader(fakes.loaders[0].get()));
    EXPECT_THROW(fakes.manager->loadImage(uri.get(), {}), CFileFormatNotSupportedError);
    // The casts choose the overload; a bare nullptr would fit both the URI and the stream form.
    EXPECT_THROW(fakes.manager->loadImage(static_cast<const IURI*>(nullptr), {}), CInvalidArgError);
    EXPECT_THROW(fakes.manager->loadImage(static_cast<IInStream*>(nullptr), {}), CInvalidArgError);
}

TEST(CImageManagerTest, GlobalManagerSavesBMPOnlyWithoutAFormat) {
    const P<IImageManager>& manager = getImageManager();
    auto image =
        newObject<CRGBAImage>(SImageSize{2, 1}, CRGBAPixelFormat(32, 8, 0, 8, 8, 8, 16, 8, 24));
    image->fill(0x0000FF, 1.0);
    auto out = newObject<CMemoryIOStream>();
    EXPECT_TRUE(manager->saveImage(image.get(), out.get(), nullptr, {}));
    // 54 header bytes and two pixels of 4 bytes.
    EXPECT_EQ(out->getLength(), 54 + 8);
    // The stream is passed a second time merely as some non-null format. No registered saver takes
    // it: saveImage reports this with false, saveImageOrFail with an error.
    EXPECT_FALSE(manager->saveImage(image.get(), out.get(), out.get(), {}));
    EXPECT_THROW(manager->saveImageOrFail(image.get(), out.get(), out.get(), {}),
                 CFileFormatNotSupportedError);
    EXPECT_TRUE(manager->canSaveImage(nullptr, {}));
}

}  // namespace
}  // namespace peru::gui
