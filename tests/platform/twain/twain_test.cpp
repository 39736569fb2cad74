// The scanner stand-in through its C header, against SANE's own "test"
// backend in a private configuration folder (SANE_CONFIG_DIR); scanimage
// of the same configuration and ImageMagick's compare judge the pictures.
#include "twain_32.h"

#include <dlfcn.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Scans pictures from SANE's test backend and checks the pictures, result codes and events that
// come back. Tests write the backend's options into a folder shared by the whole suite; most then
// call scan, which opens a manager and a source, polls events, copies the picture and closes both
// again. The files must be written before a manager is opened. Environment variables and the
// chosen default source belong to the process, so they can reach from one test into the next. This
// limit is 52428800 bytes, used where a test does not set a smaller one.
constexpr int64_t kLimit = 50 * 1024 * 1024;

/// Output of a shell command line the test wrote itself, and its exit code.
int runShell(const std::string& command, std::string* output = nullptr) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    // The pipe is read to its end even when no output is wanted, so the command never blocks on a
    // full pipe or loses its reader.
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        if (output)
            output->append(buffer, n);
    const int status = pclose(pipe);
    // A result of -1 stands for a shell that did not start or was ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A picture as the stand-in delivered it.
struct SScan {
    // Starts as an error, so a scan that never announced a picture cannot pass for a successful
    // one.
    int transferCode = TWAIN32_E_STATE;
    twain32_image_info info{};
    std::vector<uint8_t> rows;
    bool closeRequested = false;
    // Number of transfer-ready events seen, which also counts transfers that then failed.
    int transfersReady = 0;
};

class TwainTest : public ::testing::Test {
protected:
    // SANE reads SANE_CONFIG_DIR once per process: one folder serves every
    // test, which rewrites its files (read again at each initialisation).
    static void SetUpTestSuite() {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char pattern[] = "/tmp/lumi_twain_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        setenv("SANE_CONFIG_DIR", m_folder.c_str(), 1);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(m_folder); }
    void SetUp() override {
        // SourcesAndTheDefaultSource sets this variable for the whole process, so it is removed
        // before each test.
        unsetenv("SANE_DEFAULT_DEVICE");
        // Brings back the backend list that EmptyBackendListHasNoSource empties.
        writeFile("dll.conf", "test\n");
        configure("");
    }

    static void writeFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything opens it.
        std::ofstream(m_folder + "/" + name) << text;
    }
    /// The test backend's options, one "name value" per line.
    static void configure(const std::string& options) {
        // Two devices give the names test:0 and test:1 that the tests rely on.
        writeFile("test.conf", "number_of_devices 2\nresolution 50\n" + options);
    }
    static std::string path(const std::string& name) { return m_folder + "/" + name; }

    /// Opens a manager and `device`, scans one picture with `limit` and
    /// collects the events until the close request (or 20 s).
    static SScan scan(const char* device, int64_t limit = kLimit) {
        SScan result;
        twain32_manager manager = nullptr;
        EXPECT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
        twain32_source source = nullptr;
        EXPECT_EQ(twain32_source_open(manager, device, &source), TWAIN32_OK);
        EXPECT_EQ(twain32_set_transfer_count(source, 1), TWAIN32_OK);
        EXPECT_EQ(twain32_enable(source, limit), TWAIN32_OK);
        // The limit turns a scan that never ends into a result with closeRequested false, not into
        // a hanging test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!result.closeRequested && std::chrono::steady_clock::now() < end) {
            int32_t event = TWAIN32_EVENT_NONE;
            EXPECT_EQ(twain32_poll_event(source, &event), TWAIN32_OK);
            if (event == TWAIN32_EVENT_NONE) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            } else if (event == TWAIN32_EVENT_TRANSFER_READY) {
                ++result.transfersReady;
                const uint8_t* pixels = nullptr;
                result.transferCode = twain32_transfer(source, &pixels, &result.info);
                // The pixels are copied before the transfer is ended. Rows hold three bytes per
                // pixel in gray modes too, so a picture of 100 by 50 takes 15000 bytes.
                if (result.transferCode == TWAIN32_OK)
                    result.rows.assign(pixels, pixels + size_t(result.info.width) *
                                                            size_t(result.info.height) * 3);
                // The start value is none that the call is expected to give, so the check for 0
                // also proves that it was written. One picture was asked for, so none may be left.
                // The transfer is ended after a failure as well.
                int32_t pending = -2;
                EXPECT_EQ(twain32_end_transfer(source, &pending), TWAIN32_OK);
                EXPECT_EQ(pending, 0);
            } else {
                // Besides none and transfer-ready, the close request is the only event accepted,
                // and it ends the loop.
                EXPECT_EQ(event, TWAIN32_EVENT_CLOSE_REQUEST);
                result.closeRequested = true;
            }
        }
        // The source is closed before the manager it was opened from.
        EXPECT_EQ(twain32_source_close(source), TWAIN32_OK);
        EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);
        return result;
    }

    /// The scan as a binary PPM file.
    void writePpm(const SScan& scan, const std::string& name) const {
        std::ofstream out(path(name), std::ios::binary);
        // 255 is the highest channel value; the rows follow without padding, just as scan copied
        // them.
        out << "P6\n" << scan.info.width << " " << scan.info.height << "\n255\n";
        out.write(reinterpret_cast<const char*>(scan.rows.data()),
                  std::streamsize(scan.rows.size()));
    }

    static inline std::string m_folder;
};

TEST_F(TwainTest, PicturesEqualScanimageOfTheSameConfiguration) {
    struct SCase {
        const char* options;
        const char* fuzz;
    };
    // 16-bit samples keep their high byte, so those compare within 1%.
    const SCase cases[] = {
        {"mode Color\ndepth 8\ntest-picture \"Color pattern\"\n", "0%"},
        {"mode Gray\ndepth 1\ntest-picture \"Color pattern\"\n", "0%"},
        {"mode Gray\ndepth 8\ntest-picture \"Color pattern\"\n", "0%"},
        {"mode Gray\ndepth 16\ntest-picture \"Color pattern\"\n", "1%"},
        {"mode Color\ndepth 16\ntest-picture \"Color pattern\"\n", "1%"},
        {"mode Color\ndepth 8\nthree-pass true\nthree-pass-order GBR\n"
         "test-picture \"Color pattern\"\n",
         "0%"},
        {"mode Gray\ndepth 8\ntest-picture \"Grid\"\n", "0%"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Our scan and scanimage below read the same files, so the options have to be in place
        // before both.
        configure(cases[i].options);
        const SScan result = scan("test:0");
        ASSERT_EQ(result.transferCode, TWAIN32_OK) << "case " << i;
        // Rules out an empty or tiny picture, for which the comparison would mean little.
        ASSERT_GT(result.info.width, 100) << "case " << i;
        ASSERT_GT(result.info.height, 100) << "case " << i;
        EXPECT_TRUE(result.closeRequested) << "case " << i;
        writePpm(result, "ours.ppm");
        // SANE's own scanimage can hang on a loaded machine (its backend
        // cancels a reader thread asynchronously): one more try if it must.
        ASSERT_EQ(runShell("for try in 1 2; do timeout -s KILL 60 scanimage -d test:0 "
                           "--format=pnm > '" +
                           path("theirs.pnm") + "' 2>/dev/null && exit 0; done; exit 1"),
                  0)
            << "case " << i;
        std::string differing;
        // The AE metric prints the number of differing pixels to the error stream, hence the
        // redirection, and null: discards the difference image. The exit code is not used because
        // compare also reports a mere difference through it; the printed count decides.
        runShell("compare -metric AE -fuzz " + std::string(cases[i].fuzz) + " '" +
                     path("ours.ppm") + "' '" + path("theirs.pnm") + "' null: 2>&1",
                 &differing);
        EXPECT_EQ(differing, "0") << "case " << i;
    }
}

TEST_F(TwainTest, HandScannerDeliversWhatCameWithinTheLimit) {
    configure("mode Gray\ndepth 8\nhand-scanner true\ntest-picture \"Grid\"\n");
    const SScan whole = scan("test:0");
    ASSERT_EQ(whole.transferCode, TWAIN32_OK);
    // A hand scanner does not know its length in advance, so the size is given as -1 and the
    // height is found by reading.
    EXPECT_EQ(whole.info.frame_bytes, -1);
    EXPECT_GT(whole.info.height, 0);
    EXPECT_EQ(whole.rows.size(), size_t(whole.info.width) * size_t(whole.info.height) * 3);

    // Unknown length read with a cap that the picture passes.
    const SScan capped = scan("test:0", 1000);
    EXPECT_EQ(capped.transferCode, TWAIN32_E_TOO_LARGE);
    EXPECT_TRUE(capped.rows.empty());
    EXPECT_TRUE(capped.closeRequested);
}

TEST_F(TwainTest, AnnouncedSizeAboveTheLimitIsNotRead) {
    configure("mode Color\ndepth 8\ntest-picture \"Color pattern\"\n");
    const SScan result = scan("test:0", 1000);
    EXPECT_EQ(result.transferCode, TWAIN32_E_TOO_LARGE);
    // The size is known before any data is read here, unlike with the hand scanner, and the
    // description is filled in although the picture is refused.
    EXPECT_GT(result.info.frame_bytes, 1000);
    EXPECT_EQ(result.info.frame_bytes, int64_t(result.info.bytes_per_line) * result.info.height);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(result.closeRequested);
}

TEST_F(TwainTest, DeviceErrorMidScanEndsWithoutPicture) {
    configure("mode Gray\ndepth 8\nread-status-code \"SANE_STATUS_IO_ERROR\"\n");
    const SScan result = scan("test:0");
    // The failure does not suppress the announcement: one transfer-ready event arrives, and the
    // error shows in the code of its transfer.
    EXPECT_EQ(result.transfersReady, 1);
    EXPECT_EQ(result.transferCode, TWAIN32_E_DEVICE);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(result.closeRequested);
}

TEST_F(TwainTest, CancelEndsASlowScanPromptly) {
    // Small, delayed reads keep the scan running well past the 300 ms wait below, so the cancel
    // meets a scan in progress.
    configure("mode Color\ndepth 8\nread-limit true\nread-limit-size 1000\nread-delay true\n"
              "read-delay-duration 200000\n");
    twain32_manager manager = nullptr;
    ASSERT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
    twain32_source source = nullptr;
    ASSERT_EQ(twain32_source_open(manager, "test:0", &source), TWAIN32_OK);
    ASSERT_EQ(twain32_enable(source, kLimit), TWAIN32_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Taken before the cancel call, so the time that call itself needs counts towards the limit
    // below.
    const auto cancelled = std::chrono::steady_clock::now();
    // From another thread, as a dialog's close would.
    std::thread([source] { EXPECT_EQ(twain32_cancel(source), TWAIN32_OK); }).join();
    int32_t event = TWAIN32_EVENT_NONE;
    // Waiting up to 5 seconds while allowing only 2 below tells a late close request from one that
    // never comes.
    while (event == TWAIN32_EVENT_NONE &&
           std::chrono::steady_clock::now() - cancelled < std::chrono::seconds(5)) {
        ASSERT_EQ(twain32_poll_event(source, &event), TWAIN32_OK);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(event, TWAIN32_EVENT_CLOSE_REQUEST);
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(2));
    twain32_image_info info{};
    // A cancelled scan has no picture to describe.
    EXPECT_EQ(twain32_image_info_get(source, &info), TWAIN32_E_STATE);
    EXPECT_EQ(twain32_source_close(source), TWAIN32_OK);
    EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);
}

TEST_F(TwainTest, SourcesAndTheDefaultSource) {
    configure("");
    twain32_manager manager = nullptr;
    ASSERT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
    int32_t count = 0;
    ASSERT_EQ(twain32_source_count(manager, &count), TWAIN32_OK);
    ASSERT_EQ(count, 2);
    const char* name = nullptr;
    ASSERT_EQ(twain32_source_name(manager, 1, &name), TWAIN32_OK);
    EXPECT_STREQ(name, "test:1");
    // Indices start at 0, so with two devices 2 is the first one refused.
    EXPECT_EQ(twain32_source_name(manager, 2, &name), TWAIN32_E_INVALID_ARG);
    // With neither a choice nor the variable set, the first device is the default.
    ASSERT_EQ(twain32_default_source(manager, &name), TWAIN32_OK);
    EXPECT_STREQ(name, "test:0");
    // The manager stays open, so the next answer shows that the variable is read at the call and
    // not only on opening.
    setenv("SANE_DEFAULT_DEVICE", "test:1", 1);
    ASSERT_EQ(twain32_default_source(manager, &name), TWAIN32_OK);
    EXPECT_STREQ(name, "test:1");
    twain32_source source = nullptr;
    EXPECT_EQ(twain32_source_open(manager, "nothing:0", &source), TWAIN32_E_NO_SOURCE);
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);

    // A user's choice holds for the rest of the process, over the variable.
    ASSERT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
    // Nothing in SetUp takes this choice back, so it also stays in force for tests that run later
    // in the same process.
    ASSERT_EQ(twain32_set_default_source(manager, "test:0"), TWAIN32_OK);
    EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);
    ASSERT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
    ASSERT_EQ(twain32_default_source(manager, &name), TWAIN32_OK);
    EXPECT_STREQ(name, "test:0");
    EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);
}

TEST_F(TwainTest, EmptyBackendListHasNoSource) {
    // Replaces the list SetUp wrote, and must do so before the manager opens.
    writeFile("dll.conf", "");
    twain32_manager manager = nullptr;
    ASSERT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
    // Starts at -1, so the 0 expected below must have been written by the call.
    int32_t count = -1;
    ASSERT_EQ(twain32_source_count(manager, &count), TWAIN32_OK);
    EXPECT_EQ(count, 0);
    const char* name = nullptr;
    // A default chosen earlier in the process does not help here, because no device is listed.
    EXPECT_EQ(twain32_default_source(manager, &name), TWAIN32_E_NO_SOURCE);
    EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);
}

TEST_F(TwainTest, BadArgumentsAndStatesGiveCodes) {
    configure("");
    EXPECT_EQ(twain32_manager_open(nullptr), TWAIN32_E_INVALID_ARG);
    EXPECT_EQ(twain32_source_count(nullptr, nullptr), TWAIN32_E_INVALID_ARG);
    EXPECT_EQ(twain32_enable(nullptr, kLimit), TWAIN32_E_INVALID_ARG);
    // Closing null counts as success, so clean-up needs no check of its own.
    EXPECT_EQ(twain32_manager_close(nullptr), TWAIN32_OK);
    EXPECT_EQ(twain32_source_close(nullptr), TWAIN32_OK);
    twain32_manager manager = nullptr;
    ASSERT_EQ(twain32_manager_open(&manager), TWAIN32_OK);
    twain32_source source = nullptr;
    ASSERT_EQ(twain32_source_open(manager, "test:0", &source), TWAIN32_OK);
    EXPECT_EQ(twain32_set_transfer_count(source, 0), TWAIN32_E_INVALID_ARG);
    EXPECT_EQ(twain32_enable(source, 0), TWAIN32_E_INVALID_ARG);
    int32_t pending = 0;
    // The source is open but was never enabled, so there is no transfer to end.
    EXPECT_EQ(twain32_end_transfer(source, &pending), TWAIN32_E_STATE);
    EXPECT_STREQ(twain32_strerror(TWAIN32_E_TOO_LARGE), "The picture is too large");
    EXPECT_STREQ(twain32_strerror(-1), "Unknown error");
    // The manager closes the source left open.
    EXPECT_EQ(twain32_manager_close(manager), TWAIN32_OK);
}

}  // namespace

// The backends are loaded at run time and bind to what the process offers first: their
// readers' wish for asynchronous cancellation, looked up that way, turns deferred, so
// that a cancel cannot end a reader inside the C library holding its locale lock.
TEST(ScannerThreadsTest, AsynchronousCancellationAskedByALoadedLibraryIsDeferred) {
    using Setter = int (*)(int, int*);
    // RTLD_DEFAULT searches in the order in which loaded libraries are bound, so this finds the
    // same function a backend would get.
    const auto setCancelType =
        reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "pthread_setcanceltype"));
    ASSERT_NE(nullptr, setCancelType);
    int taken = -1;
    // The cancel type belongs to a thread, so a thread of its own keeps the test runner's setting
    // untouched.
    std::thread([&] {
        int old = -1;
        setCancelType(PTHREAD_CANCEL_ASYNCHRONOUS, &old);
        // The second call reports the type in force after the first one. If the asynchronous wish
        // had been granted, taken would show it.
        setCancelType(PTHREAD_CANCEL_DEFERRED, &taken);
    }).join();
    EXPECT_EQ(PTHREAD_CANCEL_DEFERRED, taken);
}
