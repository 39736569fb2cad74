// Tests of the swap storage: one exclusive 0600 file per written block with
// exactly the block's bytes, removed with the block; failures leave nothing.
#include "peru/single_file_swap_storage_manager.h"

#include <filesystem>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/stream_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"
#include "support/string_printer.h"
#include "support/temp_folder.h"

namespace peru {
namespace {

using CBlock = CSingleFileSwapStorageManager::CSwapStorageBlock;

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string pathOf(const P<ISwapStorageBlock>& block) {
    P<IURI> file = cast<CBlock>(block.get())->getFile();
    return file ? win32::toUTF8Bytes(uriToPathViaSystem(file.get(), 0)) : std::string();
}

TEST(CSingleFileSwapStorageManagerTest, KeepsEachBlockInItsOwnPrivateFile) {
    P<ISwapStorageManager> storage = newObject<CSingleFileSwapStorageManager>();
    std::string first(1000, 'a'), second = std::string("\0\x01\xFFswap", 7);
    P<ISwapStorageBlock> a = storage->createBlock(static_cast<int32_t>(first.size()));
    P<ISwapStorageBlock> b = storage->createBlock(static_cast<int32_t>(second.size()));
    EXPECT_EQ(1000, a->getSize());
    EXPECT_EQ(1000, a->getLength());
    a->write(first.data());
    b->write(second.data());

    std::string pathA = pathOf(a), pathB = pathOf(b);
    EXPECT_NE(pathA, pathB);
    for (const std::string& path : {pathA, pathB}) {
        std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_TRUE(std::regex_match(name, std::regex("tlmswap_[0-9A-F]{8}\\.swp"))) << name;
        struct stat file;
        ASSERT_EQ(0, lstat(path.c_str(), &file));
        EXPECT_EQ(0600u, file.st_mode & 0777);
    }
    // No header, no length: the file is the bytes.
    EXPECT_EQ(first, lumi_test::readBytes(pathA));
    EXPECT_EQ(second, lumi_test::readBytes(pathB));

    std::string back(second.size(), '?');
    b->read(back.data());
    EXPECT_EQ(second, back);

    a = nullptr;
    b = nullptr;
    EXPECT_FALSE(std::filesystem::exists(pathA));
    EXPECT_FALSE(std::filesystem::exists(pathB));
}

TEST(CSingleFileSwapStorageManagerTest, EmptyBlockHasNoFile) {
    lumi_test::CTempFolder folder;
    P<ISwapStorageManager> storage = newObject<CSingleFileSwapStorageManager>(folder.uri("").get());
    P<ISwapStorageBlock> block = storage->createBlock(4);
    char buffer[4];
    EXPECT_EQ("uri was not initialized",
              utf8Of(lumi_test::errorTextOf<CError>([&] { block->read(buffer); })));
    block = nullptr;
    EXPECT_TRUE(filesIn(folder.path()).empty());
    EXPECT_THROW(storage->createBlock(-1), CInvalidArgError);
}

TEST(CSingleFileSwapStorageManagerTest, ZeroSizeBlockWritesAnEmptyFile) {
    lumi_test::CTempFolder folder;
    P<ISwapStorageManager> storage = newObject<CSingleFileSwapStorageManager>(folder.uri("").get());
    P<ISwapStorageBlock> block = storage->createBlock(0);
    block->write("");
    ASSERT_EQ(1u, filesIn(folder.path()).size());
    EXPECT_EQ("", folder.read(filesIn(folder.path())[0]));
    block->read(nullptr);
    block = nullptr;
    EXPECT_TRUE(filesIn(folder.path()).empty());
}

TEST(CSingleFileSwapStorageManagerTest, FileRemovedByOthersFailsReadButNotRelease) {
    lumi_test::CTempFolder folder;
    P<ISwapStorageManager> storage = newObject<CSingleFileSwapStorageManager>(folder.uri("").get());
    P<ISwapStorageBlock> block = storage->createBlock(3);
    block->write("abc");
    std::filesystem::remove(pathOf(block));
    char buffer[3];
    EXPECT_THROW(block->read(buffer), CException);
    EXPECT_NO_THROW(block = nullptr);
}

TEST(CSingleFileSwapStorageManagerTest, ShortFileRaisesEndOfStream) {
    lumi_test::CTempFolder folder;
    P<ISwapStorageManager> storage = newObject<CSingleFileSwapStorageManager>(folder.uri("").get());
    P<ISwapStorageBlock> block = storage->createBlock(3);
    block->write("abc");
    lumi_test::writeBytes(pathOf(block), "ab");
    char buffer[3];
    EXPECT_THROW(block->read(buffer), CEndOfStreamError);
}

TEST(CSingleFileSwapStorageManagerTest, UnwritableFolderFailsAndLeavesNothing) {
    // A file where the folder should be: no one, root included, can make a
    // file inside it.
    lumi_test::CTempFolder folder;
    folder.write("not_a_folder", "x");
    P<ISwapStorageManager> storage =
        newObject<CSingleFileSwapStorageManager>(folder.uri("not_a_folder/").get());
    P<ISwapStorageBlock> block = storage->createBlock(3);
    EXPECT_THROW(block->write("abc"), CException);
    char buffer[3];
    EXPECT_EQ("uri was not initialized",
              utf8Of(lumi_test::errorTextOf<CError>([&] { block->read(buffer); })));
    EXPECT_EQ(std::vector<std::string>{"not_a_folder"}, filesIn(folder.path()));
}

}  // namespace
}  // namespace peru
