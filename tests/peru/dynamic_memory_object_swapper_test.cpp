// Tests of the memory object swapper: swap-out on the pass after an object is
// due (newest first), restore and removal with their swap files, storage
// failures that must leave the object whole, and concurrent owners.
#include "peru/dynamic_memory_object_swapper.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/exception.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/object_error.h"
#include "peru/single_file_swap_storage_manager.h"
#include "peru/system.h"
#include "peru/worker_manager.h"
#include "support/error_text.h"
#include "support/main_loop.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace peru {
namespace {

using namespace std::chrono_literals;

/// Text content that swaps out as one data-stream string.
class CTextObject : public CObject, public virtual IDynamicMemoryObject {
public:
    // The order list is optional and is not owned; a caller that passes one has to keep it alive
    // for as long as the object can still be swapped out.
    CTextObject(std::string text, std::vector<std::string>* order = nullptr)
        : m_text(std::move(text)), m_order(order) {}

    // Leaves the object empty once its text is in the stream, so an empty text() tells a test that
    // the object is swapped out and only swapIn can fill it again. The order list gets the text
    // before the clear, since afterwards there would be nothing left to record.
    void swapOut(IOutStream* out) override {
        ++swapOuts;
        if (m_order)
            m_order->push_back(m_text);
        newObject<CDataOutStream>(out)->writeString(String(m_text.c_str()));
        m_text.clear();
    }
    // Counts the attempt before it may refuse it, so swapIns includes refused calls. A refusal
    // throws before the stream is read and leaves m_text empty.
    void swapIn(IInStream* in) override {
        ++swapIns;
        if (failSwapIns > 0) {
            --failSwapIns;
            throw CError(String("swap-in refused"));
        }
        m_text = utf8Of(newObject<CDataInStream>(in)->readString());
    }

    const std::string& text() const { return m_text; }

    // The counters are atomic because swapOut runs on the thread that does the pass, while swapIn
    // can run on an owner's thread.
    std::atomic<int> swapOuts{0};
    std::atomic<int> swapIns{0};
    // How many of the coming swapIn calls throw; each refusal uses one up. It is a plain int, so
    // set it before the object is registered.
    int failSwapIns = 0;

private:
    std::string m_text;
    std::vector<std::string>* m_order;
};

// Gives each test a worker manager of its own, so passes happen when the test asks for them and a
// test can look at the object and the swap folder between two passes.
class CDynamicMemoryObjectSwapperTest : public ::testing::Test {
protected:
    // The folder and the driver have their initialisers run before this body, so both exist when
    // the swapper is built on them.
    CDynamicMemoryObjectSwapperTest() { makeSwapper(m_folder.uri("swap/")); }

    void makeSwapper(const P<IURI>& folder) {
        m_storage = newObject<CSingleFileSwapStorageManager>(folder.get());
        m_swapper = newObject<CDynamicMemoryObjectSwapper>(m_driver.get(), m_storage.get());
    }

    // Reads the folder from disk at each call. The error code makes a folder that does not exist,
    // or a plain file in its place, give an empty list instead of an exception.
    std::vector<std::string> swapFiles() const {
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& entry :
             std::filesystem::directory_iterator(m_folder.path("swap"), missing))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Runs one round of work on the calling thread; when it returns, the swap-outs of that round
    // can be checked.
    void pass() { m_driver->doWork(); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // swapper goes before the storage and the driver it was given, and the folder goes last.
    lumi_test::CTempFolder m_folder;
    P<CWorkerManager> m_driver = newObject<CWorkerManager>();
    P<ISwapStorageManager> m_storage;
    P<CDynamicMemoryObjectSwapper> m_swapper;
};

TEST_F(CDynamicMemoryObjectSwapperTest, SwapsOutOnTheNextPassAndRestoresOnRetrieve) {
    EXPECT_EQ(100, m_driver->getWorkInterval());
    EXPECT_EQ(60000, m_swapper->getSwapOutDelay());
    P<CTextObject> object = newObject<CTextObject>("picture bytes");
    // With true the object is due at the very next pass, although the normal delay is 60000.
    uint64_t key = m_swapper->registerObject(object.get(), true);

    pass();
    EXPECT_EQ(1, object->swapOuts);
    EXPECT_EQ("", object->text());
    ASSERT_EQ(1u, swapFiles().size());
    // The stream format is a four-byte length, low byte first, then the characters: 0x0D is 13 for
    // "picture bytes", and 4 + 13 gives the 17 bytes. The explicit 17 is needed because the string
    // would otherwise end at the first zero byte.
    EXPECT_EQ(std::string("\x0D\0\0\0picture bytes", 17), m_folder.read("swap/" + swapFiles()[0]));
    // A second pass must leave a swapped-out object alone, since another swapOut would store its
    // now empty text.
    pass();
    EXPECT_EQ(1, object->swapOuts);

    // Retrieving hands back the same object, filled again through swapIn, and ends its
    // registration. The swap file goes with it, and using the key again is an error.
    P<IDynamicMemoryObject> back = m_swapper->retrieveObject(key);
    EXPECT_EQ(object.get(), back.get());
    EXPECT_EQ(1, object->swapIns);
    EXPECT_EQ("picture bytes", object->text());
    EXPECT_TRUE(swapFiles().empty());
    EXPECT_EQ("CDynamicMemoryObjectSwapper::retrieveObject could not find object for key",
              utf8Of(lumi_test::errorTextOf<CError>([&] { m_swapper->retrieveObject(key); })));
}

TEST_F(CDynamicMemoryObjectSwapperTest, WaitsForTheDelay) {
    m_swapper->setSwapOutDelay(50);
    P<CTextObject> object = newObject<CTextObject>("x");
    uint64_t key = m_swapper->registerObject(object.get(), false);
    // This pass has to come within 50 ms of the registration. The later sleep of 80 ms leaves 30
    // ms to spare beyond the delay.
    pass();
    EXPECT_EQ(0, object->swapOuts);
    std::this_thread::sleep_for(80ms);
    pass();
    EXPECT_EQ(1, object->swapOuts);

    // Retrieving an object still in memory restores nothing.
    P<CTextObject> kept = newObject<CTextObject>("kept");
    uint64_t keptKey = m_swapper->registerObject(kept.get(), false);
    EXPECT_EQ(kept.get(), m_swapper->retrieveObject(keptKey).get());
    EXPECT_EQ(0, kept->swapIns);
    m_swapper->retrieveObject(key);
}

TEST_F(CDynamicMemoryObjectSwapperTest, SwapsOutTheNewestDueObjectFirst) {
    m_swapper->setSwapOutDelay(0);
    std::vector<std::string> order;
    std::vector<P<CTextObject>> objects;
    for (const char* name : {"a", "b", "c"}) {
        objects.push_back(newObject<CTextObject>(name, &order));
        m_swapper->registerObject(objects.back().get(), false);
    }
    // Lets the clock move past all three registrations, so that one pass finds them all due and
    // the recorded order is the swapper's choice.
    std::this_thread::sleep_for(5ms);
    pass();
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), order);
    EXPECT_EQ(3u, swapFiles().size());
}

TEST_F(CDynamicMemoryObjectSwapperTest, RemoveDropsTheSwapFileWithoutRestoring) {
    P<CTextObject> object = newObject<CTextObject>("x");
    uint64_t key = m_swapper->registerObject(object.get(), true);
    pass();
    ASSERT_EQ(1u, swapFiles().size());
    m_swapper->removeObject(key);
    EXPECT_TRUE(swapFiles().empty());
    // The count stays at zero because the stored bytes are dropped without being read back.
    EXPECT_EQ(0, object->swapIns);
    // Removing an unknown key does nothing, whereas retrieving one throws.
    EXPECT_NO_THROW(m_swapper->removeObject(key));
    EXPECT_THROW(m_swapper->retrieveObject(key), CError);
    EXPECT_THROW(m_swapper->registerObject(nullptr, false), CInvalidArgError);
}

TEST_F(CDynamicMemoryObjectSwapperTest, RemovedBeforeItsPassIsNeverSwappedOut) {
    P<CTextObject> object = newObject<CTextObject>("x");
    // The object would be due at the next pass, so only the removal can keep swapOuts at zero.
    m_swapper->removeObject(m_swapper->registerObject(object.get(), true));
    pass();
    EXPECT_EQ(0, object->swapOuts);
}

TEST_F(CDynamicMemoryObjectSwapperTest, ReleasingTheSwapperDeletesItsSwapFiles) {
    P<CTextObject> object = newObject<CTextObject>("x");
    m_swapper->registerObject(object.get(), true);
    pass();
    ASSERT_EQ(1u, swapFiles().size());
    // Drops the fixture's reference to the swapper. The object was never retrieved, so its file is
    // still there at this point, and the driver's interval is expected to fall from 100 to 0.
    m_swapper = nullptr;
    EXPECT_TRUE(swapFiles().empty());
    EXPECT_EQ(0, m_driver->getWorkInterval());
}

TEST_F(CDynamicMemoryObjectSwapperTest, ShutdownStopsSwappingButKeepsObjects) {
    P<CTextObject> object = newObject<CTextObject>("x");
    uint64_t key = m_swapper->registerObject(object.get(), true);
    m_swapper->shutdown();
    // A second shutdown must do no harm.
    m_swapper->shutdown();
    pass();
    EXPECT_EQ(0, object->swapOuts);
    // The registration outlives the shutdown, so the owner can still get the object with its key.
    EXPECT_EQ("x", cast<CTextObject>(m_swapper->retrieveObject(key).get())->text());
}

TEST_F(CDynamicMemoryObjectSwapperTest, FailedStorageKeepsTheObjectWhole) {
    // A file in place of the swap folder: no one, root included, can write
    // there.
    m_folder.write("swap", "not a folder");
    m_swapper = nullptr;
    makeSwapper(m_folder.uri("swap/"));
    P<CTextObject> object = newObject<CTextObject>("precious");
    uint64_t key = m_swapper->registerObject(object.get(), true);
    pass();
    // One swapOut has emptied the object, so the text seen next can only have come back through
    // swapIn after the storage failed.
    EXPECT_EQ(1, object->swapOuts);
    EXPECT_EQ("precious", object->text());

    // Not tried again before another delay has passed.
    pass();
    EXPECT_EQ(1, object->swapOuts);
    EXPECT_EQ("precious", cast<CTextObject>(m_swapper->retrieveObject(key).get())->text());
    EXPECT_EQ("not a folder", m_folder.read("swap"));
}

TEST_F(CDynamicMemoryObjectSwapperTest, BytesStayInMemoryWhenNeitherStorageNorObjectTakesThem) {
    m_folder.write("swap", "not a folder");
    m_swapper = nullptr;
    makeSwapper(m_folder.uri("swap/"));
    P<CTextObject> object = newObject<CTextObject>("precious");
    // Refuses the one swapIn that follows the failed store. The object then stays empty while the
    // swapper holds the bytes, and retrieveObject offers them again, this time with success.
    object->failSwapIns = 1;
    uint64_t key = m_swapper->registerObject(object.get(), true);
    pass();
    EXPECT_EQ("", object->text());
    m_swapper->retrieveObject(key);
    EXPECT_EQ("precious", object->text());
}

TEST_F(CDynamicMemoryObjectSwapperTest, OwnersOnOtherThreadsMeetThePasses) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 150;
    std::atomic<int> finished{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> owners;
    for (int t = 0; t < kThreads; ++t) {
        owners.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // The text is unique to thread and round, such as "2:17", so bytes handed to the
                // wrong object would show.
                std::string text = std::to_string(t) + ":" + std::to_string(i);
                P<CTextObject> object = newObject<CTextObject>(text);
                // Even rounds are due at once and race with the passes, while odd rounds wait for
                // the long delay and normally stay in memory. Every fifth round sleeps to give a
                // pass time to swap out, and every seventh removes instead of retrieving.
                uint64_t key = m_swapper->registerObject(object.get(), i % 2 == 0);
                if (i % 5 == 0)
                    std::this_thread::sleep_for(1ms);
                if (i % 7 == 0) {
                    m_swapper->removeObject(key);
                    continue;
                }
                m_swapper->retrieveObject(key);
                // The object is out of the swapper's hands after retrieveObject, so its text can
                // be read here without a lock.
                if (object->text() != text)
                    ++wrong;
            }
            ++finished;
        });
    }
    // The test thread makes passes until the last owner has counted itself as finished, so
    // swap-outs can meet every round.
    while (finished < kThreads)
        pass();
    for (std::thread& owner : owners)
        owner.join();
    EXPECT_EQ(0, wrong);
    EXPECT_TRUE(swapFiles().empty());
}

// Uses the shared swapper instead of the fixture's. No pass is made by hand: the main loop has to
// bring it about within three seconds.
TEST(CDynamicMemoryObjectSwapperSystemTest, TheSystemObjectRunsThePasses) {
    const P<IDynamicMemoryObjectSwapper>& swapper = getDynamicMemoryObjectSwapper();
    EXPECT_EQ(swapper.get(), getDynamicMemoryObjectSwapper().get());
    P<CTextObject> object = newObject<CTextObject>("x");
    uint64_t key = swapper->registerObject(object.get(), true);
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return object->swapOuts == 1; }, 3s));
    // Ends the registration as well, so the shared swapper does not keep this object after the
    // test.
    swapper->retrieveObject(key);
    EXPECT_EQ("x", object->text());
}

}  // namespace
}  // namespace peru
