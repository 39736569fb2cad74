// The system-information object: monitors and their checks, the process list
// against ps, the root processes.
#include "peru/win32/system_information.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/i_process_information.h"
#include "peru/object_error.h"
#include "peru/win32/process_information.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"
#include "support/ps_processes.h"
#include "support/pinned_environment.h"

namespace peru::win32 {
namespace {

struct SMessage {
    int count = 0;
    std::string caption;
    std::string text;
};

P<CSystemInformation> screens(std::vector<SMonitorRecord> monitors, SMessage& message) {
    P<CSystemInformation> information =
        newObject<CSystemInformation>([monitors] { return monitors; });
    information->setMessagePresenter([&message](void*, const String& caption, const String& text) {
        ++message.count;
        message.caption = toUTF8Bytes(caption);
        message.text = toUTF8Bytes(text);
    });
    return information;
}

TEST(CSystemInformationTest, ReportsEveryMonitor) {
    SMessage message;
    P<CSystemInformation> information =
        screens({{0, 0, 1920, 1080, 24, 96}, {-1280, 0, 1280, 1024, 24, 96}}, message);
    ASSERT_EQ(2, information->getMonitorCount());
    int32_t x, y, width, height;
    information->getMonitorRect(1, x, y, width, height);
    EXPECT_EQ(-1280, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(1280, width);
    EXPECT_EQ(1024, height);
    EXPECT_EQ(24, information->getMonitorBitsPerPixel(1));
    EXPECT_EQ(96, information->getMonitorDpi(0));
    EXPECT_THROW(information->getMonitorRect(2, x, y, width, height), CInvalidArgError);
    EXPECT_THROW(information->getMonitorDpi(-1), CInvalidArgError);
}

TEST(CSystemInformationTest, ChecksTheScreenResolution) {
    const std::string horizontal = "App is designed for a minimum horizontal screen resolution of ";
    const std::string vertical = "App is designed for a minimum vertical screen resolution of ";
    const std::string both = "App is designed for a minimum screen resolution of ";
    const struct {
        int32_t dpi;
        int32_t minWidth;
        int32_t minHeight;
        bool ok;
        std::string message;  // the start of the text, empty when none is shown
    } cases[] = {
        {96, 0, 0, true, ""},
        {96, 1024, 768, true, ""},
        {96, 1280, -1, false, horizontal + "1280 pixels at a scaling of 96 DPI."},
        {120, 1024, 0, true, ""},
        {120, 1400, -1, false, horizontal + "1750 pixels at a scaling of 120 DPI."},
        {96, -1, 800, false, vertical + "800 pixels at a scaling of 96 DPI."},
        {96, 1100, 0, false, both + "1100 x 0 at a scaling of 96 DPI."},
        {96, 800, -1, true, ""},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        SMessage message;
        P<CSystemInformation> information = screens({{0, 0, 1024, 768, 32, c.dpi}}, message);
        EXPECT_EQ(c.ok, information->checkScreenResolution(c.minWidth, c.minHeight, "App", true,
                                                           nullptr));
        EXPECT_EQ(c.message.empty() ? 0 : 1, message.count);
        EXPECT_EQ(0u, message.text.rfind(c.message, 0)) << message.text;
        if (message.count > 0) {
            EXPECT_EQ("Screen resolution not supported", message.caption);
        }
        // Without showMessage nothing is shown.
        SMessage silent;
        P<CSystemInformation> quiet = screens({{0, 0, 1024, 768, 32, c.dpi}}, silent);
        EXPECT_EQ(c.ok,
                  quiet->checkScreenResolution(c.minWidth, c.minHeight, "App", false, nullptr));
        EXPECT_EQ(0, silent.count);
    }
}

TEST(CSystemInformationTest, WithoutAMonitorEveryResolutionPasses) {
    SMessage message;
    P<CSystemInformation> information = screens({}, message);
    EXPECT_EQ(0, information->getMonitorCount());
    EXPECT_TRUE(information->checkScreenResolution(800, 600, "App", true, nullptr));
    EXPECT_EQ(0, message.count);
}

TEST(CSystemInformationTest, NoMonitorsWithoutAnXServer) {
    lumi_test::CPinnedEnvironment environment;
    environment.unset("DISPLAY");
    P<CSystemInformation> information = newObject<CSystemInformation>();
    EXPECT_EQ(0, information->getMonitorCount());
    int32_t x = 1, y = 1, width = 1, height = 1;
    information->getWorkArea(x, y, width, height);
    EXPECT_EQ(0, width + height + x + y);
}

TEST(CSystemInformationTest, RootProcessesHaveNoListedParent) {
    P<CArray> all = CArray::create();
    const struct {
        uint32_t id;
        uint32_t parent;
        const char* name;
    } processes[] = {
        {0, 0, "idle"}, {4, 0, "System"}, {1234, 4, "x.exe"}, {77, 999, "orphan"}, {5, 5, "self"},
    };
    for (const auto& p : processes)
        all->add(newObject<CProcessInformation>(p.id, p.parent, String(p.name)).get());
    P<IArray> roots = CSystemInformation::findRootProcesses(all.get());
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < roots->getCount(); ++i)
        ids.push_back(cast<IProcessInformation>(roots->get(i))->getProcessId());
    // 4 hangs below 0; 1234 below 4; 5 is its own parent, so listed as having one.
    EXPECT_EQ(std::vector<uint32_t>({0, 77}), ids);
}

TEST(CSystemInformationTest, ProcessListAgreesWithPs) {
    std::map<uint32_t, uint32_t> before = lumi_test::psProcesses();
    P<IArray> list = newObject<CSystemInformation>()->getProcessList();
    std::map<uint32_t, uint32_t> after = lumi_test::psProcesses();
    ASSERT_FALSE(before.empty());
    std::map<uint32_t, uint32_t> ours;
    for (int32_t i = 0; i < list->getCount(); ++i) {
        auto* process = cast<IProcessInformation>(list->get(i));
        ours[process->getProcessId()] = process->getParentProcessId();
    }
    EXPECT_EQ(getppid(), static_cast<pid_t>(ours[static_cast<uint32_t>(getpid())]));
    // Processes that ran through both ps calls ran through ours too.
    int compared = 0;
    for (const auto& [id, parent] : before) {
        auto later = after.find(id);
        if (later == after.end() || later->second != parent)
            continue;
        ++compared;
        ASSERT_EQ(1u, ours.count(id)) << id;
        EXPECT_EQ(parent, ours[id]) << id;
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace peru::win32
