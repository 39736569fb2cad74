// The burning wrapper over a scripted disc library: this program defines the
// library's entry points it needs (exported, so they take the place of the
// real library's), to reach answers no virtual drive gives: refusals, an
// audio disc, and counted calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/anvil/wx/anvil.h"
#include "common/anvil/wx/anvil_disc.h"
#include "dskb2.h"
#include "peru/cast.h"

namespace {

/// What the scripted library answers and how often it was asked.
struct SScript {
    DSKB_HANDLE instance = 1;
    int32_t lastError = 0;
    std::vector<int32_t> enumerateAnswers;  // one per call; 1 when run out
    int enumerateCalls = 0;
    DSKB_HANDLE driveHandle = 10;
    int closeTrayCalls = 0;
    std::vector<int32_t> components;
    int cursorsMade = 0;
    int cursorPosition = -1;
};

SScript g_script;

const char16_t* text(const std::u16string& value) {
    static std::u16string kept;
    kept = value;
    return kept.c_str();
}

}  // namespace

extern "C" {

DSKB_HANDLE DSKB_CreateInstance(int32_t) {
    if (!g_script.instance)
        g_script.lastError = DSKB_ERROR_UNSUPPORTED_API_VERSION;
    return g_script.instance;
}
int32_t DSKB_GetLastError(void) { return g_script.lastError; }
int32_t DSKB_AddRef(DSKB_HANDLE) { return 1; }
int32_t DSKB_Release(DSKB_HANDLE) { return 1; }
int32_t DSKB_EnumerateDrives(DSKB_HANDLE) {
    const size_t call = size_t(g_script.enumerateCalls++);
    return call < g_script.enumerateAnswers.size() ? g_script.enumerateAnswers[call] : 1;
}
int32_t DSKB_GetDriveCount(DSKB_HANDLE) { return 1; }
DSKB_HANDLE DSKB_OpenDrive(DSKB_HANDLE, int32_t) { return g_script.driveHandle; }
const char16_t* DSKB_DriveGetNameW(DSKB_HANDLE) { return text(u"Scripted"); }
const char16_t* DSKB_DriveGetPathW(DSKB_HANDLE) { return text(u"/dev/scripted"); }
int32_t DSKB_DriveCloseTray(DSKB_HANDLE) {
    ++g_script.closeTrayCalls;
    return 1;
}
DSKB_HANDLE DSKB_DriveOpenDisc(DSKB_HANDLE) { return 20; }
int32_t DSKB_DiscGetComponentCount(DSKB_HANDLE) { return int32_t(g_script.components.size()); }
int32_t DSKB_DiscGetComponentType(DSKB_HANDLE, int32_t index) {
    return g_script.components[size_t(index)];
}
const char16_t* DSKB_DiscDataGetTitleW(DSKB_HANDLE) { return text(u"TITLE"); }
DSKB_HANDLE DSKB_DiscDataCreateCursorW(DSKB_HANDLE, const char16_t*) {
    ++g_script.cursorsMade;
    g_script.cursorPosition = -1;
    return 30;
}
int32_t DSKB_DataCursorNext(DSKB_HANDLE) { return ++g_script.cursorPosition < 2 ? 1 : 0; }
const char16_t* DSKB_DataCursorGetNameW(DSKB_HANDLE) {
    return text(g_script.cursorPosition == 0 ? u"a" : u"b.txt");
}
int32_t DSKB_DataCursorIsFolder(DSKB_HANDLE) { return g_script.cursorPosition == 0 ? 1 : 0; }
int64_t DSKB_DataCursorGetSize(DSKB_HANDLE) { return 5; }

}  // extern "C"

namespace {

using common::anvil::wx::CAnvil;

class CScriptedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { g_script = SScript(); }
};

TEST_F(CScriptedLibraryTest, AFailedEnumerationIsTriedAgain) {
    g_script.enumerateAnswers = {0};
    auto anvil = peru::newObject<CAnvil>();
    EXPECT_EQ(0, anvil->getDriveCount());
    EXPECT_FALSE(anvil->hasEnumeratedDrives());
    EXPECT_EQ(1, anvil->getDriveCount());
    EXPECT_TRUE(anvil->hasEnumeratedDrives());
    EXPECT_EQ(2, g_script.enumerateCalls);
    EXPECT_EQ(1, anvil->getDriveCount());
    EXPECT_EQ(2, g_script.enumerateCalls);
}

TEST_F(CScriptedLibraryTest, ARefusedInstanceFailsEveryOperationWithItsError) {
    g_script.instance = 0;
    auto anvil = peru::newObject<CAnvil>();
    EXPECT_EQ(0, anvil->getDriveCount());
    EXPECT_FALSE(anvil->getDrive(0));
    EXPECT_EQ(0, g_script.enumerateCalls);
    EXPECT_EQ("The requested API version is not supported by the DSKB component.",
              anvil->getErrorText());
}

TEST_F(CScriptedLibraryTest, ADriveThatCannotBeOpenedMakesNoTrayCall) {
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<common::anvil::wx::IDrive> drive = anvil->getDrive(0);
    ASSERT_TRUE(drive);
    g_script.driveHandle = 0;
    EXPECT_FALSE(drive->closeTray());
    EXPECT_FALSE(drive->openDisc());
    EXPECT_EQ(0, g_script.closeTrayCalls);
    g_script.driveHandle = 10;
    EXPECT_TRUE(drive->closeTray());
    EXPECT_EQ(1, g_script.closeTrayCalls);
}

TEST_F(CScriptedLibraryTest, AnAudioAndDataDiscOpensAsAnAudioDisc) {
    g_script.components = {DSKB_COMPONENT_AUDIO, DSKB_COMPONENT_DATA};
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<common::anvil::wx::IDisc> disc = anvil->getDrive(0)->openDisc();
    ASSERT_TRUE(disc);
    EXPECT_TRUE(peru::query<common::anvil::wx::IAudioDisc>(disc.get()));
    EXPECT_FALSE(peru::query<common::anvil::wx::IDataDisc>(disc.get()));
    EXPECT_TRUE(disc->hasAudioComponent());
    EXPECT_TRUE(disc->hasDataComponent());
    EXPECT_FALSE(disc->hasVideoComponent());
    anvil->getDrive(0)->releaseDisc();
    EXPECT_TRUE(
        peru::query<common::anvil::wx::IDataDisc>(anvil->getDrive(0)->openDataDisc().get()));
}

TEST_F(CScriptedLibraryTest, ContentIsTheTopLevelReadOnce) {
    g_script.components = {DSKB_COMPONENT_DATA};
    auto anvil = peru::newObject<CAnvil>();
    auto* disc =
        dynamic_cast<common::anvil::wx::CAnvilDataDisc*>(anvil->getDrive(0)->openDisc().get());
    ASSERT_TRUE(disc);
    const peru::P<common::anvil::wx::CDataVolume> content = disc->getContent();
    EXPECT_EQ("TITLE", content->getName());
    const peru::P<common::anvil::wx::CFolder>& root = content->getRoot();
    ASSERT_EQ(2, root->getChildCount());
    EXPECT_TRUE(root->getChild(0)->isFolder());
    EXPECT_EQ("a", root->getChild(0)->getName());
    EXPECT_EQ("/dev/scripted/b.txt", root->getChild(1)->getLocalPath().GetFullPath());
    EXPECT_EQ(5, static_cast<common::anvil::wx::CFile*>(root->getChild(1).get())->getSize());
    EXPECT_EQ(content.get(), disc->getContent().get());
    EXPECT_EQ(1, g_script.cursorsMade);
}

}  // namespace
