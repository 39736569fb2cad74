// Eight threads reporting work, time stamps and abort questions through one concurrent
// listener at once; built with ThreadSanitizer, which fails the run on any data race.
#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "brm/filesystem/bluray/video_encoder_concurrent_graph_listener_item.h"
#include "peru/array.h"

namespace {

using brm::filesystem::bluray::CVideoEncoderConcurrentGraphListener;
using brm::filesystem::bluray::CVideoEncoderConcurrentGraphListenerItem;

/// Counts what it hears; safe from any thread.
class CCountingListener : public peru::CObject,
                          public virtual brm::filesystem::IDiscCreatorListener {
public:
    void onStreamStarted(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onStreamFinished(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onEncodingFinished() override {}
    void onStreamProgress(const peru::String&, int32_t, int32_t, double) override { ++progress; }
    void onStreamPicture(const peru::String&, int32_t, int32_t, int32_t, const uint32_t*,
                         int32_t) override {}
    void onStreamWork(const peru::String&, int32_t, int32_t) override { ++works; }
    // Turns true part of the way through the run: the threads make 240000 work reports in all, so
    // both answers are given while they are still reporting.
    bool isAborted() override { return works.load() > 200000; }
    void onProgress(double, double) override { ++totals; }
    void onStreamFilesWritten(const peru::String&, int32_t, peru::IArray*) override {}

    // Atomic because the calls may arrive on several threads at once; plain counters would be a
    // data race of the test's own.
    std::atomic<int> works{0}, progress{0}, totals{0};
};

TEST(ConcurrentListenerThreadsTest, EightThreadsReportWithoutRaces) {
    peru::P<CCountingListener> listener = peru::newObject<CCountingListener>();
    peru::P<CVideoEncoderConcurrentGraphListener> concurrent =
        peru::newObject<CVideoEncoderConcurrentGraphListener>(listener);
    std::atomic<int64_t> now{0};
    // Each reading moves the clock by one, so time depends on how often it is read and not on the
    // speed of the machine. The counter is atomic as the threads may read it together.
    concurrent->setClockForTesting([&now] { return now.fetch_add(1); });
    std::vector<peru::P<CVideoEncoderConcurrentGraphListenerItem>> items;
    for (int i = 0; i < 8; ++i) {
        items.push_back(peru::newObject<CVideoEncoderConcurrentGraphListenerItem>(
            peru::String("m"), i, 100.0, concurrent.get(), i % 2 == 1, 0.1));
        // Eight equal shares of 1/8 add up to 1.
        concurrent->addItem(items.back(), 1.0 / 8);
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([item = items[size_t(i)]] {
            for (int step = 0; step < 30000; ++step) {
                item->onGraphWork(nullptr);
                if (step % 10 == 0)
                    item->onProgressTimestamp(nullptr, step / 300.0);
                // The answer is dropped on purpose of the count below: a thread that stopped on an
                // abort would leave fewer than 30000 reports.
                item->onGraphShouldAbortProcessing();
            }
        });
    // The counters are final only once every thread has ended, so the joins come before the
    // expectations.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(8 * 30000, listener->works.load());
    // The clock moves one millisecond per reading: one report per 5000 readings at most.
    EXPECT_GE(listener->totals.load(), 1);
    // For example, 240000 clock readings allow at most 240000 / 5000 + 1 = 49 reports of the
    // total.
    EXPECT_LE(listener->totals.load(), int(now.load() / 5000) + 1);
    EXPECT_TRUE(concurrent->isAborted());
}

}  // namespace
