// Tests of the worker started ahead: builder requests take it, or start their own, against
// the scripted worker started by the real process manager.
#include "mge/slv/ready_worker.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "mge/slv/boxed_graph_builder.h"
#include "mge/slv/slv_error.h"
#include "mge/slv/worker_graph_builders.h"
#include "mge/slv/worker_script.h"
#include "peru/cast.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"

namespace mge::slv {
namespace {

using lumi_test::CWorkerScript;
using lumi_test::processGone;
using lumi_test::workerUri;

// Each worker answers a builder request and one setting, then waits for its pipe to close.
constexpr const char* kServingScript = "connect\nreceive\nresult 4\nreceive\nack\ndrain\n";

class CReadyWorkerTest : public ::testing::Test {
protected:
    ~CReadyWorkerTest() override { getReadyWorker()->release(); }

    peru::P<IGraphBuilder> request(const peru::IURI* program) {
        return createWorkerFfmpegGraphBuilder(program, m_script.folder().uri("o.mpg").get(),
                                              "mux.mpeg2", m_script.folder().uri("").get(), false);
    }
    static pid_t workerOf(const peru::P<IGraphBuilder>& builder) {
        return peru::cast<CBoxedGraphBuilder>(builder.get())->getWorkerProcessIdForTesting();
    }
    /// Starts the scripted worker ahead and waits until it is up; its process id.
    static pid_t startAhead() {
        getReadyWorker()->start(workerUri().get());
        return getReadyWorker()->getWorkerProcessIdForTesting();
    }

    CWorkerScript m_script{kServingScript};
};

TEST_F(CReadyWorkerTest, TheNextRequestTakesItAndTheOneAfterStartsItsOwn) {
    const pid_t ready = startAhead();
    ASSERT_GT(ready, 0);
    getReadyWorker()->start(workerUri().get());  // the waiting one is kept
    EXPECT_EQ(getReadyWorker()->getWorkerProcessIdForTesting(), ready);

    peru::P<IGraphBuilder> first = request(workerUri().get());
    EXPECT_EQ(workerOf(first), ready);
    EXPECT_EQ(getReadyWorker()->getWorkerProcessIdForTesting(), 0);
    peru::P<IGraphBuilder> second = request(workerUri().get());
    EXPECT_NE(workerOf(second), ready);
    first->setEncoderType(1);
    second->setEncoderType(1);
    first = nullptr;
    EXPECT_TRUE(processGone(ready));
}

TEST_F(CReadyWorkerTest, OneThatEndedOrFailedToStartIsReplacedByAFreshStart) {
    // Killed while it waited: the request starts a worker of its own and the production
    // goes on there; the dead one is reaped.
    const pid_t killed = startAhead();
    ASSERT_GT(killed, 0);
    ASSERT_EQ(kill(killed, SIGKILL), 0);
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_PID, id_t(killed), &ended, WEXITED | WNOWAIT), 0);  // left unreaped
    peru::P<IGraphBuilder> builder = request(workerUri().get());
    EXPECT_NE(workerOf(builder), killed);
    builder->setEncoderType(1);
    EXPECT_TRUE(processGone(killed));
    builder = nullptr;

    // Failed to start: the fresh start fails too and raises its report as ever.
    CWorkerScript failing("report cannot load libquorvane.so\nexit 255\n");
    EXPECT_EQ(startAhead(), 0);
    const peru::String text =
        lumi_test::errorTextOf<CSlvError>([&] { request(workerUri().get()); });
    EXPECT_EQ(peru::win32::toUTF8Bytes(text), "Error in vornexa:\n\ncannot load libquorvane.so");
}

TEST_F(CReadyWorkerTest, AnotherProgramsRequestLeavesItWhileItsStartOrReleaseEndsIt) {
    const pid_t ready = startAhead();
    ASSERT_GT(ready, 0);
    peru::P<peru::IURI> missing = workerUri("no_such_worker");
    EXPECT_THROW(request(missing.get()), CSlvError);
    EXPECT_EQ(getReadyWorker()->getWorkerProcessIdForTesting(), ready);
    getReadyWorker()->release();
    EXPECT_EQ(getReadyWorker()->getWorkerProcessIdForTesting(), 0);
    EXPECT_TRUE(processGone(ready));  // ended and reaped

    // A start for another program ends the waiting worker first.
    const pid_t replaced = startAhead();
    ASSERT_GT(replaced, 0);
    getReadyWorker()->start(missing.get());
    EXPECT_TRUE(processGone(replaced));
    EXPECT_EQ(getReadyWorker()->getWorkerProcessIdForTesting(), 0);  // the missing one's
}

TEST_F(CReadyWorkerTest, RequestsOnSeveralThreadsTakeItOnce) {
    const pid_t ready = startAhead();
    ASSERT_GT(ready, 0);
    std::vector<pid_t> workers(3);
    std::vector<peru::P<IGraphBuilder>> builders(workers.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < workers.size(); ++i)
        threads.emplace_back([&, i] {
            builders[i] = request(workerUri().get());
            workers[i] = workerOf(builders[i]);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::count(workers.begin(), workers.end(), ready), 1);
    EXPECT_EQ(std::set<pid_t>(workers.begin(), workers.end()).size(), workers.size());
}

}  // namespace
}  // namespace mge::slv
