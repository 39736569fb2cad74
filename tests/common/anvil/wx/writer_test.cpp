// The project writer's thread over virtual drives: its events, throttled
// progress, abort, refusals, and the images it burns.
#include "common/anvil/wx/anvil_data_project_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "anvil_fixture.h"
#include "common/anvil/wx/anvil.h"
#include "common/anvil/wx/write_progress.h"
#include "peru/mutex_factory.h"
#include "peru/win32/debug_output.h"

namespace {

using anvil_test::CEventLog;
using anvil_test::waitUntilFinished;
using common::anvil::wx::CAnvil;
using common::anvil::wx::CFile;
using common::anvil::wx::CFolder;
using common::anvil::wx::EVT_PROJECT_WRITE_FINISHED;
using common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS;
using common::anvil::wx::EVT_PROJECT_WRITE_STARTED;
using common::anvil::wx::IDataProject;
using common::anvil::wx::IDataProjectWriter;
using common::anvil::wx::IDisc;
using dskb2_test::CVirtualDrives;
using dskb2_test::output;

/// A local file of `size` bytes.
std::string makeFile(const CVirtualDrives& drives, const std::string& name, size_t size) {
    const std::string path = drives.work(name);
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path;
}

/// A project with "/top.txt" and "docs/inner.bin" from local files.
peru::P<IDataProject> smallProject(CAnvil& anvil, const CVirtualDrives& drives,
                                   size_t innerSize = 1000) {
    peru::P<IDataProject> project = anvil.createDataProject();
    const peru::P<CFolder>& root = project->getVolume()->getRoot();
    root->addChild(
        peru::newObject<CFile>("top.txt", wxFileName(makeFile(drives, "top.txt", 5)), 5));
    auto docs = peru::newObject<CFolder>("docs");
    docs->addChild(peru::newObject<CFile>(
        "inner.bin", wxFileName(makeFile(drives, "inner.bin", innerSize)), innerSize));
    root->addChild(docs);
    project->getVolume()->setName("TITLE");
    return project;
}

class CProjectWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.addThree();
        m_anvil = peru::newObject<CAnvil>();
    }
    peru::P<IDataProjectWriter> writerOf(int driveIndex) {
        m_disc = m_anvil->getDrive(driveIndex)->openDisc();
        EXPECT_TRUE(m_disc);
        return m_disc ? m_disc->createWriter() : nullptr;
    }

    CVirtualDrives m_drives;
    peru::P<CAnvil> m_anvil;
    peru::P<IDisc> m_disc;
};

TEST_F(CProjectWriterTest, WriteReportsStartProgressAndSuccess) {
    const peru::P<IDataProjectWriter> writer = writerOf(1);
    CEventLog log;
    peru::win32::startDebugOutputCaptureForTesting();
    ASSERT_TRUE(writer->write(smallProject(*m_anvil, m_drives), &log, 0));
    // Each disc path goes to the trace as the library is given it.
    EXPECT_EQ("/top.txt\ndocs\ndocs/inner.bin\n", peru::win32::stopDebugOutputCaptureForTesting());
    ASSERT_TRUE(waitUntilFinished(*writer, &log));
    ASSERT_GE(log.events.size(), 3u);
    EXPECT_EQ(EVT_PROJECT_WRITE_STARTED, log.events.front().GetEventType());
    EXPECT_EQ(1.0, log.events.front().getProgress());
    for (size_t i = 1; i + 1 < log.events.size(); ++i)
        EXPECT_EQ(EVT_PROJECT_WRITE_PROGRESS, log.events[i].GetEventType()) << i;
    const auto& finished = log.events.back();
    EXPECT_EQ(EVT_PROJECT_WRITE_FINISHED, finished.GetEventType());
    EXPECT_EQ(3.0, finished.getProgress());
    EXPECT_TRUE(finished.isSuccess());
    EXPECT_FALSE(finished.isCancelled());

    const std::string image = m_drives.image("b-dvdrw");
    EXPECT_EQ(
        "/docs/inner.bin\n/top.txt\n",
        output("xorriso -indev '" + image + "' -find / -type f 2>/dev/null | tr -d \"'\" | sort"));
    EXPECT_NE(std::string::npos, output("isoinfo -d -i '" + image + "'").find("Volume id: TITLE"));
}

TEST_F(CProjectWriterTest, AbortDuringTheWriteEndsCancelled) {
    const peru::P<IDataProjectWriter> writer = writerOf(1);
    CEventLog log;
    ASSERT_TRUE(writer->write(smallProject(*m_anvil, m_drives, 64 << 20), &log, 0));
    writer->abort();
    ASSERT_TRUE(waitUntilFinished(*writer, &log));
    ASSERT_FALSE(log.events.empty());
    const auto& finished = log.events.back();
    EXPECT_EQ(EVT_PROJECT_WRITE_FINISHED, finished.GetEventType());
    EXPECT_FALSE(finished.isSuccess());
    EXPECT_TRUE(finished.isCancelled());
    EXPECT_FALSE(std::filesystem::exists(m_drives.image("b-dvdrw")));
}

TEST_F(CProjectWriterTest, AbortBeforeAnyWriteDoesNothing) {
    const peru::P<IDataProjectWriter> writer = writerOf(1);
    EXPECT_TRUE(writer->isFinished());
    writer->abort();
    EXPECT_TRUE(writer->isFinished());
    CEventLog log;
    ASSERT_TRUE(writer->write(smallProject(*m_anvil, m_drives), &log, 0));
    ASSERT_TRUE(waitUntilFinished(*writer, &log));
    EXPECT_TRUE(log.events.back().isSuccess());
}

TEST_F(CProjectWriterTest, EraseOfAWriteOnceDiscStartsNothing) {
    const peru::P<IDataProjectWriter> writer = writerOf(2);
    CEventLog log;
    EXPECT_FALSE(writer->erase(&log, 0));
    EXPECT_TRUE(writer->isFinished());
    log.deliver();
    EXPECT_TRUE(log.events.empty());
}

TEST_F(CProjectWriterTest, EraseOfARewritableDiscSucceeds) {
    const peru::P<IDataProjectWriter> writer = writerOf(1);
    CEventLog log;
    ASSERT_TRUE(writer->write(smallProject(*m_anvil, m_drives), nullptr, 0));
    ASSERT_TRUE(waitUntilFinished(*writer, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_drives.image("b-dvdrw")));
    m_anvil->closeDrives();
    const peru::P<IDataProjectWriter> eraser = writerOf(1);
    ASSERT_TRUE(eraser->erase(&log, 0));
    ASSERT_TRUE(waitUntilFinished(*eraser, &log));
    EXPECT_TRUE(log.events.back().isSuccess());
}

TEST_F(CProjectWriterTest, RefusedDestinationStartsNothing) {
    m_drives.writeDriveXml("d-written", "<drive name=\"Written\" medium=\"6\" "
                                        "capacity=\"4700372992\" state=\"written\"/>");
    const peru::P<IDataProjectWriter> writer = writerOf(3);
    const peru::P<IDataProject> project = smallProject(*m_anvil, m_drives);
    // The library numbers its handles in turn: the writer's project is the
    // one after this probe.
    const DSKB_HANDLE probe = DSKB_CreateDataProject(m_anvil->getInstance());
    ASSERT_EQ(1, DSKB_Release(probe));
    CEventLog log;
    EXPECT_FALSE(writer->write(project, &log, 0));
    EXPECT_EQ("The disc cannot be written to.", m_anvil->getErrorText());
    EXPECT_TRUE(writer->isFinished());
    EXPECT_EQ(0, DSKB_AddRef(probe + 1)) << "the refused project is still alive";
    const DSKB_HANDLE next = DSKB_CreateDataProject(m_anvil->getInstance());
    EXPECT_EQ(probe + 2, next);
    DSKB_Release(next);
}

TEST_F(CProjectWriterTest, AFileMissingFromTheProjectFailsTheWrite) {
    const peru::P<IDataProjectWriter> writer = writerOf(1);
    const peru::P<IDataProject> project = smallProject(*m_anvil, m_drives);
    std::filesystem::remove(m_drives.work("inner.bin"));
    CEventLog log;
    EXPECT_FALSE(writer->write(project, &log, 0));
    EXPECT_EQ("Error reading input data.", m_anvil->getErrorText());
    EXPECT_FALSE(std::filesystem::exists(m_drives.image("b-dvdrw")));
}

TEST_F(CProjectWriterTest, AHandlerDestroyedDuringTheWriteGetsNothing) {
    const peru::P<IDataProjectWriter> writer = writerOf(1);
    auto log = std::make_unique<CEventLog>();
    ASSERT_TRUE(writer->write(smallProject(*m_anvil, m_drives, 8 << 20), log.get(), 0));
    log.reset();
    ASSERT_TRUE(waitUntilFinished(*writer, nullptr));
    EXPECT_TRUE(std::filesystem::exists(m_drives.image("b-dvdrw")));
}

TEST(CWriteProgressTest, PostsEachNewPhaseAndEvery21stCallOfOne) {
    CEventLog log;
    const peru::P<peru::ISignal> abort = peru::createSignal();
    common::anvil::wx::CWriteProgress progress(
        abort, std::make_shared<common::anvil::wx::CEventTarget>(&log));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(1, common::anvil::wx::CWriteProgress::callback(&progress, 0, 1, i / 50.0));
    EXPECT_EQ(1, common::anvil::wx::CWriteProgress::callback(&progress, 0, 2, 0.0));
    log.deliver();
    ASSERT_EQ(4u, log.events.size());
    EXPECT_EQ(0.0, log.events[0].getProgress());
    EXPECT_EQ(21 / 50.0, log.events[1].getProgress());
    EXPECT_EQ(42 / 50.0, log.events[2].getProgress());
    EXPECT_EQ(2, log.events[3].getPhase());
    abort->set();
    EXPECT_EQ(0, common::anvil::wx::CWriteProgress::callback(&progress, 0, 2, 0.5));
}

TEST(CProjectWriteEventTest, CloneCopiesEveryField) {
    const common::anvil::wx::CProjectWriteEvent event(EVT_PROJECT_WRITE_FINISHED, 7, 2.5, true,
                                                      true);
    std::unique_ptr<wxEvent> copy(event.Clone());
    const auto& clone = static_cast<const common::anvil::wx::CProjectWriteEvent&>(*copy);
    EXPECT_EQ(EVT_PROJECT_WRITE_FINISHED, clone.GetEventType());
    EXPECT_EQ(0, clone.GetId());
    EXPECT_EQ(7, clone.getPhase());
    EXPECT_EQ(2.5, clone.getProgress());
    EXPECT_TRUE(clone.isSuccess());
    EXPECT_TRUE(clone.isCancelled());
}

}  // namespace
