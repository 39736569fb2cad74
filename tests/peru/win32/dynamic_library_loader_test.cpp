// Loading shared objects by absolute path or by name from the program's
// folder, never from the current folder.
#include "peru/win32/dynamic_library_loader.h"

#include <iterator>
#include <link.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/dynamic_library_loader.h"
#include "peru/win32/i_win32_dynamic_library.h"
#include "peru/win32/os/dynamic_library.h"
#include "peru/win32/utf8_text.h"
#include "support/program_folder.h"

namespace peru::win32 {
namespace {

using TAdd = int (*)(int, int);

// The module's file name as it lies in the program's folder. sizeof also counts the closing zero,
// so sizeof kModule - 1 is the length of the name, 23.
const char kModule[] = "libperu_test_library.so";

/// Whether the test module is mapped into this process.
bool isModuleMapped() {
    bool found = false;
    // Walks the objects the dynamic linker has mapped. The callback must be a plain C function
    // pointer, so the lambda captures nothing and gets the flag through the void pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            // The length is tested first: with a shorter name the subtraction would wrap around
            // and compare would throw.
            if (name.size() >= sizeof kModule - 1 &&
                name.compare(name.size() - (sizeof kModule - 1), std::string::npos, kModule) == 0)
                *static_cast<bool*>(found) = true;
            // Zero lets the walk go on; another value would end it.
            return 0;
        },
        &found);
    return found;
}

TEST(CDynamicLibraryLoaderTest, LoadsByPathOrNameAndCallsAFunction) {
    std::string path = lumi_test::programFolder() + "/" + kModule;
    // The full path and three spellings of the bare name must all lead to the same file.
    for (const std::string& name : {path, std::string("peru_test_library.dll"),
                                    std::string("peru_test_library"), std::string(kModule)}) {
        P<IDynamicLibrary> library = getDynamicLibraryLoader()->loadLibrary(fromUTF8Bytes(name));
        ASSERT_TRUE(library) << name;
        EXPECT_TRUE(library->isLoaded());
        EXPECT_TRUE(cast<IWin32DynamicLibrary>(library.get())->getHandle());
        auto add = reinterpret_cast<TAdd>(library->getSymbol(String("peruTestLibraryAdd")));
        ASSERT_TRUE(add) << name;
        EXPECT_EQ(5, add(2, 3));
        EXPECT_FALSE(library->getSymbol(String("noSuchFunction")));
    }
    // Each pass released its library at the end of the loop body, so nothing may keep the module
    // mapped here.
    EXPECT_FALSE(isModuleMapped());
}

TEST(CDynamicLibraryLoaderTest, MissingLibrariesAndForeignPlacesGiveNull) {
    std::string folder = lumi_test::programFolder();
    char current[4096];
    ASSERT_NE(nullptr, getcwd(current, sizeof current));
    ASSERT_EQ(0, chdir(folder.c_str()));
    // The module lies in the current folder now, yet relative paths and the
    // system's search path are never used.
    const char* refused[] = {"no_such_library.dll", "./libperu_test_library.so",
                             "../bin/libperu_test_library.so", "", "libm.so.6",
                             "/nonexistent/libx.so"};
    // EXPECT rather than ASSERT, so that a failure still reaches the chdir below. The current
    // folder belongs to the whole process and later tests need it back.
    for (const char* name : refused)
        EXPECT_FALSE(getDynamicLibraryLoader()->loadLibrary(fromUTF8Bytes(name))) << name;
    ASSERT_EQ(0, chdir(current));
    EXPECT_FALSE(isModuleMapped());
}

TEST(CDynamicLibraryLoaderTest, TheLibraryStaysMappedWhileAnyObjectHoldsIt) {
    String name("peru_test_library.dll");
    P<IDynamicLibrary> first = getDynamicLibraryLoader()->loadLibrary(name);
    P<IDynamicLibrary> second = getDynamicLibraryLoader()->loadLibrary(name);
    ASSERT_TRUE(first && second);
    // The second object alone must now keep the module mapped, or the call through its symbol
    // would jump into unmapped memory.
    first = nullptr;
    auto add = reinterpret_cast<TAdd>(second->getSymbol(String("peruTestLibraryAdd")));
    EXPECT_EQ(7, add(3, 4));
    EXPECT_TRUE(isModuleMapped());
    second = nullptr;
    EXPECT_FALSE(isModuleMapped());
}

TEST(CDynamicLibraryLoaderTest, NamesMapToFilesInTheProgramFolder) {
    // Expected is the full path, or "" for a refused name. "quorvane.dll" loses its ending and
    // gains "lib" and ".so"; "Sonutil.DLL" shows that the ending is matched in either case while
    // the name keeps its letters. An absolute path stays as it is.
    struct SCase {
        const char* name;
        const char* expected;
    } cases[] = {
        {"quorvane.dll", "/opt/lv/libquorvane.so"}, {"Sonutil.DLL", "/opt/lv/libSonutil.so"},
        {"tlm_kvr", "/opt/lv/libtlm_kvr.so"},       {"libx.so", "/opt/lv/libx.so"},
        {"/usr/lib/liby.so", "/usr/lib/liby.so"},   {"sub/libz.so", ""},
        {"..", ""},                                 {".dll", ""},
    };
    for (const SCase& entry : cases)
        EXPECT_EQ(entry.expected, os::resolveLibraryFile(entry.name, "/opt/lv")) << entry.name;
}

}  // namespace
}  // namespace peru::win32
