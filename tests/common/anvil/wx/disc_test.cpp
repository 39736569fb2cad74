// Discs and data volumes of the burning wrapper over virtual drives.
#include "common/anvil/wx/anvil_disc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "anvil_fixture.h"
#include "common/anvil/wx/anvil.h"
#include "common/anvil/wx/data_volume.h"
#include "peru/object_error.h"

namespace {

using common::anvil::wx::CAnvil;
using common::anvil::wx::CFile;
using common::anvil::wx::CFolder;
using common::anvil::wx::IDisc;
using dskb2_test::CVirtualDrives;

TEST(CAnvilDiscTest, MediumCodesFallIntoTheirGroups) {
    const struct {
        int32_t medium;
        bool cd, dvd, dualLayer, bluray, rewritable;
    } cases[] = {
        {3, true, false, false, false, true},  {6, false, true, false, false, false},
        {10, false, true, true, false, false}, {12, false, false, false, true, false},
        {14, false, false, false, true, true},
    };
    CVirtualDrives drives;
    for (const auto& c : cases)
        drives.add({"m" + std::to_string(100 + c.medium), "Medium", c.medium, 1 << 20, {"1"}});
    auto anvil = peru::newObject<CAnvil>();
    int index = 0;
    for (const auto& c : cases) {
        const peru::P<IDisc> disc = anvil->getDrive(index++)->openDisc();
        ASSERT_TRUE(disc) << c.medium;
        EXPECT_EQ(c.cd, disc->isCD()) << c.medium;
        EXPECT_EQ(c.dvd, disc->isDVD()) << c.medium;
        EXPECT_EQ(c.dualLayer, disc->isDualLayerDVD()) << c.medium;
        EXPECT_EQ(c.bluray, disc->isBluray()) << c.medium;
        EXPECT_EQ(c.rewritable, disc->isRewritable()) << c.medium;
        EXPECT_TRUE(disc->isEmpty());
        EXPECT_FALSE(disc->hasAudioComponent());
    }
}

TEST(CAnvilDiscTest, AHalfUsedDiscHasHalfItsRoomFree) {
    CVirtualDrives drives;
    const int64_t capacity = 4 << 20;
    drives.writeDriveXml("half", "<drive name=\"Half\" medium=\"7\" capacity=\"" +
                                     std::to_string(capacity) + "\" state=\"written\"/>");
    std::filesystem::resize_file((std::ofstream(drives.image("half")), drives.image("half")),
                                 capacity / 2);
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<IDisc> disc = anvil->getDrive(0)->openDisc();
    ASSERT_TRUE(disc);
    EXPECT_FALSE(disc->isEmpty());
    EXPECT_EQ(capacity, disc->getCapacity());
    EXPECT_EQ(capacity / 2, disc->getUsedSpace());
    EXPECT_EQ(capacity / 2, disc->getFreeSpace());
}

TEST(CAnvilDiscTest, WriteSpeedsAreTheLibrarysListWithoutItsEnd) {
    CVirtualDrives drives;
    drives.addThree();
    auto anvil = peru::newObject<CAnvil>();
    const peru::P<IDisc> disc = anvil->getDrive(2)->openDisc();
    ASSERT_TRUE(disc);
    EXPECT_EQ((std::vector<double>{16, 8, 4}), disc->getWriteSpeeds());
}

TEST(CVolumeItemTest, DiscPathsLeaveTheRootOut) {
    auto root = peru::newObject<CFolder>("root");
    auto a = peru::newObject<CFolder>("a");
    auto b = peru::newObject<CFile>("b.txt", wxFileName("/tmp/b.txt"), 3);
    auto c = peru::newObject<CFolder>("c");
    root->addChild(a);
    a->addChild(b);
    a->addChild(c);
    EXPECT_EQ(wxArrayString(1, "a"), b->getDiscPath().GetDirs());
    EXPECT_EQ("b.txt", b->getDiscPath().GetFullName());
    EXPECT_EQ(wxArrayString(1, "a"), a->getDiscPath().GetDirs());
    EXPECT_EQ("", a->getDiscPath().GetFullName());
    EXPECT_EQ(2u, c->getDiscPath().GetDirs().size());
    EXPECT_EQ(0u, root->getDiscPath().GetDirs().size());
    a->removeChild(b.get());
    EXPECT_EQ(1, a->getChildCount());
    EXPECT_EQ(nullptr, b->getParent());
}

TEST(CVolumeItemTest, CopyOfAFolderIsDeep) {
    auto source = peru::newObject<CFolder>("top", wxFileName::DirName("/src/top"));
    auto inner = peru::newObject<CFolder>("inner");
    inner->addChild(peru::newObject<CFile>("x.bin", wxFileName("/src/x.bin"), 42));
    source->addChild(inner);
    source->addChild(peru::newObject<CFile>("y.bin", wxFileName("/src/y.bin"), 7));

    auto copy = peru::newObject<CFolder>();
    copy->copyFrom(source.get());
    EXPECT_EQ("top", copy->getName());
    ASSERT_EQ(2, copy->getChildCount());
    auto* copiedInner = static_cast<CFolder*>(copy->getChild(0).get());
    EXPECT_NE(inner.get(), copiedInner);
    ASSERT_TRUE(copiedInner->isFolder());
    ASSERT_EQ(1, copiedInner->getChildCount());
    auto* x = static_cast<CFile*>(copiedInner->getChild(0).get());
    EXPECT_EQ(42, x->getSize());
    EXPECT_EQ(copiedInner, x->getParent());
    EXPECT_EQ("/src/y.bin", copy->getChild(1)->getLocalPath().GetFullPath());

    auto file = peru::newObject<CFile>();
    EXPECT_THROW(copy->copyFrom(file.get()), peru::CCastError);
}

}  // namespace
