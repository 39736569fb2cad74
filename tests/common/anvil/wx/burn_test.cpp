// Burns end to end through the wrapper as the editor's disc-writer binding
// drives it: a DVD-Video project and a Blu-ray project onto virtual drives,
// judged by lsdvd, isoinfo and bd_info.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "anvil_fixture.h"
#include "common/anvil/wx/anvil.h"
#include "platform/dskb/video_folders.h"

namespace {

using anvil_test::CEventLog;
using anvil_test::waitUntilFinished;
using common::anvil::wx::CAnvil;
using common::anvil::wx::CFile;
using common::anvil::wx::CFolder;
using common::anvil::wx::IDataProject;
using common::anvil::wx::IDataProjectWriter;
using dskb2_test::CVirtualDrives;
using dskb2_test::output;

/// The local folder's files and folders below `folder`, sorted by name.
void addLocalTree(CFolder& folder, const std::filesystem::path& local) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(local))
        entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        const wxString name = wxString::FromUTF8(entry.filename().string());
        if (std::filesystem::is_directory(entry)) {
            auto child = peru::newObject<CFolder>(name, wxFileName::DirName(entry.string()));
            addLocalTree(*child, entry);
            folder.addChild(child);
        } else {
            folder.addChild(peru::newObject<CFile>(name, wxFileName(entry.string()),
                                                   int64_t(std::filesystem::file_size(entry))));
        }
    }
}

/// Writes `project` onto the disc of drive `index` and answers the finished
/// event's success.
bool burn(CAnvil& anvil, int index, const peru::P<IDataProject>& project) {
    const peru::P<common::anvil::wx::IDisc> disc = anvil.getDrive(index)->openDisc();
    EXPECT_TRUE(disc);
    if (!disc)
        return false;
    const peru::P<IDataProjectWriter> writer = disc->createWriter();
    CEventLog log;
    if (!writer->write(project, &log, 0)) {
        ADD_FAILURE() << anvil.getErrorText() << "\n" << anvil.getLogText();
        return false;
    }
    EXPECT_TRUE(waitUntilFinished(*writer, &log));
    return !log.events.empty() && log.events.back().isSuccess();
}

TEST(CAnvilBurnTest, ADvdProjectBurnsADvdVideoImage) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string dvd = dskb2_test::makeDvdFolder(drives);
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<IDataProject> project = anvil->createDataProject();
    project->setType(12);
    project->getVolume()->setVideoFolder(wxFileName::DirName(dvd + "/VIDEO_TS"));
    project->getVolume()->setName("HOLIDAY");
    ASSERT_TRUE(burn(*anvil, 1, project)) << anvil->getLogText();
    const std::string image = drives.image("b-dvdrw");
    int exitCode = -1;
    const std::string lsdvd = output("lsdvd -Oy '" + image + "' 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << lsdvd;
    EXPECT_NE(std::string::npos, lsdvd.find("'title' : 'HOLIDAY'")) << lsdvd;
    const std::string volume = output("isoinfo -d -i '" + image + "'", &exitCode);
    EXPECT_EQ(0, exitCode);
    EXPECT_NE(std::string::npos, volume.find("Volume id: HOLIDAY")) << volume;
}

TEST(CAnvilBurnTest, ABlurayProjectBurnsAnImageThatBdInfoLists) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string folder = dskb2_test::makeBdmvFolder(drives);
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<IDataProject> project = anvil->createDataProject();
    project->getVolume()->setUDFVersion(5);
    project->getVolume()->setName("BLURAY");
    addLocalTree(*project->getVolume()->getRoot(), folder);
    ASSERT_TRUE(burn(*anvil, 0, project)) << anvil->getLogText();
    int exitCode = -1;
    const std::string info = output("bd_info '" + drives.image("a-bd") + "' 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << info;
    EXPECT_NE(std::string::npos, info.find("HDMV titles         : 1\n")) << info;
}

}  // namespace
