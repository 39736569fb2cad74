// Tests of the editor's application instance: an exception a handler raised
// stays kept through the toolkit's yields until the main loop has returned.
#include "med/app/wx_app.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/gui_app.h"

namespace med {
namespace {

class CWxAppTest : public lumi_test::CGuiTest {};

TEST_F(CWxAppTest, AnExceptionFromAHandlerOutlastsAYieldInsideADestructor) {
    // A timer firing in the same round as the failing handler may ask the
    // clipboard, whose wait for the answer yields from a destructor: an
    // exception rethrown there ends the process. The child keeps one as the
    // event loop does for a failing handler, then yields as that wait does.
    const pid_t child = fork();
    if (child == 0) {
        auto* application = new CWxApp;  // the toolkit's instance from here on
        try {
            throw 7;
        } catch (...) {
            application->OnExceptionInMainLoop();
        }
        const auto yieldAsADestructorDoes = []() noexcept { wxTheApp->Yield(true); };
        yieldAsADestructorDoes();
        try {
            application->rethrowPendingException();
        } catch (int) {
            _exit(application->hasPendingException() ? 3 : 0);
        }
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(0, WEXITSTATUS(status));
}

}  // namespace
}  // namespace med
