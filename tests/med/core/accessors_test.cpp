// The accessor pattern under contention, the localisation lookup and the URI
// functions of the editor's dialogs.
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "med/core/localize.h"
#include "med/core/uri_functions.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/global_obj_factory.h"
#include "peru/localize.h"
#include "peru/uri.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Shared by all threads of the run and expected to end at exactly 1, so another construction of
// CCountedService anywhere in this file would break the test.
std::atomic<int> g_constructions{0};

/// Counts its constructions; made slowly so that the threads meet.
class CCountedService : public peru::CObject {
public:
    // The count rises before the pause, so a second thread entering the factory within those 20 ms
    // is counted too.
    CCountedService() {
        ++g_constructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

peru::P<CCountedService> createCountedService() {
    return peru::newObject<CCountedService>();
}

// The address of the static `key` identifies the object, not its value; being the same on every
// call, it leads all callers to one entry.
const peru::P<CCountedService>& getCountedService() {
    static char key;
    return peru::getGlobalObject<CCountedService>(&key, &createCountedService);
}

TEST(AccessorTest, EightThreadsGetOneObjectMadeOnce) {
    std::vector<std::thread> threads;
    std::vector<CCountedService*> seen(8, nullptr);
    std::atomic<bool> go{false};
    for (int i = 0; i < 8; ++i) {
        // `i` is captured by value because the loop changes it. Each thread writes only its own
        // slot of the presized vector, so no lock is needed.
        threads.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            seen[i] = getCountedService().get();
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(g_constructions, 1);
    for (CCountedService* service : seen)
        EXPECT_EQ(service, seen[0]);
    // Eight null pointers would pass the equality loop, so one slot is checked for null as well.
    EXPECT_NE(seen[0], nullptr);
}

TEST(LocalizeTest, TranslationElseDefaultElseEmpty) {
    peru::getStringLocalizer()->setText("med.test.greeting", "Hallo");
    EXPECT_TRUE(localize("med.test.greeting", "Hello") == peru::String("Hallo"));
    EXPECT_TRUE(localize("med.test.untranslated", "Hello") == peru::String("Hello"));
    // Asks for the same id with another default: the "Hello" given before must not have been kept
    // as its translation.
    EXPECT_TRUE(localize("med.test.untranslated", "") == peru::String(""));
}

peru::String textOf(peru::IArray* array, int32_t index) {
    return peru::query<peru::IURI>(array->get(index))->toEscapedString();
}

TEST(UriFunctionsTest, MarkFolderUrisAndCountNonFileUris) {
    lumi_test::CTempFolder folder;
    std::filesystem::create_directory(folder.path("pictures"));
    folder.write("a.jpg", "x");
    peru::P<peru::IURI> folderUri = folder.uri("pictures");
    peru::P<peru::IURI> fileUri = folder.uri("a.jpg");
    peru::P<peru::IURI> missing = folder.uri("gone");
    peru::P<peru::IURI> marked = peru::makeURI(folder.uri("pictures")->toEscapedString() + "/");
    peru::P<peru::IURI> shell = peru::makeURI("shellid:desktop");
    peru::P<peru::IURI> shell2 = peru::makeURI("shellid:computer");

    peru::P<peru::IArray> uris = peru::CArray::create();
    for (peru::IURI* uri :
         {folderUri.get(), fileUri.get(), missing.get(), marked.get(), shell.get()})
        uris->insert(-1, uri);
    // Taken before the call because markFolderUris changes the array in place. Index 0 is left
    // out, so element i compares with before[i - 1].
    const peru::String before[] = {textOf(uris.get(), 1), textOf(uris.get(), 2),
                                   textOf(uris.get(), 3), textOf(uris.get(), 4)};
    markFolderUris(uris.get());
    // The right side is read after marking, so folderUri itself must still have its text without
    // the slash.
    EXPECT_TRUE(textOf(uris.get(), 0) == folderUri->toEscapedString() + "/");
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(textOf(uris.get(), i) == before[i - 1]) << i;

    peru::P<peru::IArray> mixed = peru::CArray::create();
    mixed->insert(-1, fileUri.get());
    mixed->insert(-1, shell.get());
    mixed->insert(-1, shell2.get());
    EXPECT_EQ(countNonFileUris(mixed.get()), 2);
    EXPECT_EQ(countNonFileUris(peru::CArray::create().get()), 0);
}

TEST(UriFunctionsTest, UriToPathGivesThePosixPath) {
    // The scheme is dropped and %20 decoded to a space; a URI that is no file URI gives an empty
    // string.
    EXPECT_EQ(uriToPath("file:///tmp/My%20Pictures/a.jpg"), "/tmp/My Pictures/a.jpg");
    EXPECT_EQ(uriToPath("http://example.org/a.jpg"), "");
}

}  // namespace
}  // namespace med
