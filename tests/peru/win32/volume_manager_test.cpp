// Volumes read from a fixture mount table, udev records and sysfs flags
// (tests/data/peru/volumes): drive kinds, labels, serial numbers, mount
// points, locations and the storage error; free space of a real tmpfs
// judged by df.
#include "peru/win32/volume_manager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/file_system_volume.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace volume_manager_test {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = LUMI_TEST_DATA_DIR "/volumes";

/// The fixture sources, with sysfs flags for the two SCSI disks: sda fixed,
/// sdb removable (its partition 8:17 finds the flag on its disk).
class CVolumeFixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeDisk("sda", "sda1", "8:1", "0");
        makeDisk("sdb", "sdb1", "8:17", "1");
        sources.mountTable = kFixtures + "/mountinfo";
        sources.udevDataFolder = kFixtures + "/udev";
        sources.sysfsFolder = sysfs.path();
    }

    void makeDisk(const std::string& disk, const std::string& partition,
                  const std::string& number, const std::string& removable) {
        fs::create_directories(sysfs.path("devices/" + disk + "/" + partition));
        fs::create_directories(sysfs.path("dev/block"));
        sysfs.write("devices/" + disk + "/removable", removable + "\n");
        fs::create_symlink("../../devices/" + disk + "/" + partition,
                           sysfs.path("dev/block/" + number));
    }

    P<CFileSystemVolume> volume() { return newObject<CFileSystemVolume>("/", sources); }

    static P<IURI> file(const std::string& path) { return toFileURI(path, false); }

    lumi_test::CTempFolder sysfs;
    SVolumeSources sources;
};

std::string utf8(const String& text) { return toUTF8Bytes(text); }

TEST_F(CVolumeFixtureTest, DriveKindsFollowTheMountAndTheDevice) {
    struct SCase {
        const char* path;
        uint32_t driveType;
        bool removable;
        bool remote;
        bool cdrom;
    } cases[] = {
        {"/home/user/a.jpg", DRIVE_FIXED, false, false, false},
        {"/srv/photos/b.jpg", DRIVE_FIXED, false, false, false},
        {"/media/user/USB STICK/c.jpg", DRIVE_REMOVABLE, true, false, false},
        {"/media/user/DISC/VIDEO_TS/x", DRIVE_CDROM, false, false, true},
        {"/mnt/share/d.jpg", DRIVE_REMOTE, false, true, false},
        {"/run/user/1000/e", DRIVE_RAMDISK, false, false, false},
        // No sysfs flag, but a card reader's device: removable, reported fixed.
        {"/media/user/CARD/f.jpg", DRIVE_FIXED, true, false, false},
        // The pseudo file system is no volume: the root's overlay holds it.
        {"/proc/self/status", DRIVE_FIXED, false, false, false},
    };
    P<CFileSystemVolume> root = volume();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        P<IURI> uri = file(c.path);
        EXPECT_EQ(c.driveType, root->getDriveType(uri.get())) << i;
        EXPECT_EQ(c.removable, root->isRemovable(uri.get())) << i;
        EXPECT_EQ(c.remote, root->isRemote(uri.get())) << i;
        EXPECT_EQ(c.cdrom, root->isCDROM(uri.get())) << i;
    }
    // Items on no drive.
    P<IURI> web = makeURI(String("http://example.com/a.jpg"));
    EXPECT_EQ(DRIVE_UNKNOWN, root->getDriveType(web.get()));
    EXPECT_FALSE(root->isRemovable(web.get()));
    EXPECT_FALSE(root->isCDROM(web.get()));
    EXPECT_TRUE(root->isRemote(makeURI(String("file://server/share/a.jpg")).get()));
}

TEST_F(CVolumeFixtureTest, LabelsSerialNumbersAndLocations) {
    struct SCase {
        const char* mountPoint;
        const char* label;
        const char* serial;
        const char* location;
    } cases[] = {
        {"/home", "Home", "WD-WCC4E1234567", "pci-0000:00:17.0-ata-1"},
        // The encoded label keeps its blank; the serial is hexadecimal text.
        {"/media/user/USB STICK", "USB STICK", "42",
         "pci-0000:00:14.0-usb-0:2:1.0-scsi-0:0:0:0"},
        // Not hexadecimal; a location of three characters names no place.
        {"/media/user/DISC", "DISC", "XY12", ""},
        // A length that is no multiple of four stays as it is.
        {"/media/user/CARD", "CARD", "0x1234abcd", ""},
        // No block device: no label, no serial number, no location.
        {"/run/user/1000", "", "", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        P<CFileSystemVolume> volume = newObject<CFileSystemVolume>(c.mountPoint, sources);
        EXPECT_EQ(c.label, utf8(volume->getLabel())) << i;
        P<IURI> item = file(std::string(c.mountPoint) + "/item");
        EXPECT_EQ(c.serial, utf8(volume->getSerialNumber(item.get()))) << i;
        EXPECT_EQ(c.location, utf8(volume->getLocation())) << i;
    }
    EXPECT_THROW(newObject<CFileSystemVolume>("/not/mounted", sources)->getLabel(),
                 CFileNotFoundError);
    EXPECT_THROW(volume()->getSerialNumber(makeURI(String("http://example.com/a")).get()),
                 CURITypeNotSupportedError);
}

TEST_F(CVolumeFixtureTest, AnUnknownDeviceFailsTheStorageQueries) {
    P<IURI> item = file("/mnt/unknown/a.jpg");
    EXPECT_EQ("Error getting the storage properties for drive letter '/mnt/unknown' (No such "
              "device).",
              utf8(lumi_test::errorTextOf<CError>([&] { volume()->getSerialNumber(item.get()); })));
    EXPECT_THROW(volume()->isRemovable(item.get()), CError);
    // The drive kind does not need the device.
    EXPECT_EQ(DRIVE_FIXED, volume()->getDriveType(item.get()));
}

TEST_F(CVolumeFixtureTest, MountPointsAndIds) {
    P<IConstArray> roots = newObject<CFileSystemVolume>("/home", sources)->getRootURIs();
    std::vector<std::string> texts;
    for (int32_t i = 0; i < roots->getCount(); ++i)
        texts.push_back(utf8(roots->get(i)->getDescription()));
    EXPECT_EQ((std::vector<std::string>{"file:///home/", "file:///srv/photos/"}), texts);

    P<CFileSystem> fileSystem = newObject<CFileSystem>(sources);
    P<IConstArray> ids = fileSystem->getVolumeIds(String(SNull()));
    std::vector<std::string> idTexts;
    for (int32_t i = 0; i < ids->getCount(); ++i)
        idTexts.push_back(utf8(String(const_cast<IString*>(dynamic_cast<const IString*>(ids->get(i))))));
    EXPECT_EQ((std::vector<std::string>{"osfs:/", "osfs:/home/", "osfs:/media/user/USB STICK/",
                                        "osfs:/media/user/DISC/", "osfs:/mnt/share/",
                                        "osfs:/run/user/1000/", "osfs:/srv/photos/",
                                        "osfs:/media/user/CARD/", "osfs:/mnt/unknown/"}),
              idTexts);
    P<IFileSystemVolume> stick =
        fileSystem->getVolume(file("/media/user/USB STICK/DCIM/a.jpg").get());
    EXPECT_EQ("file:///media/user/USB%20STICK/", utf8(stick->getRootURI()->getDescription()));
    // Ids with and without the trailing "/" name the same folder.
    EXPECT_EQ(utf8(fileSystem->getVolumeById(String("osfs:/tmp"))->getRootURI()->getDescription()),
              utf8(fileSystem->getVolumeById(String("osfs:/tmp/"))->getRootURI()->getDescription()));
    // The id of a volume whose folder is gone cannot be told.
    EXPECT_THROW(fileSystem->getVolumeById(String("osfs:/no/such/folder/"))->getId(),
                 CFileNotFoundError);
}

TEST(CVolumeManagerTest, DecodesSerialNumbers) {
    struct SCase {
        const char* reported;
        const char* decoded;
    } cases[] = {
        {"3234", "42"},
        {"  3234 ", "42"},
        {"\x01\x02" "3234", "42"},      // leading control characters are dropped
        {"4a4B", "KJ"},                   // digits of either case
        {"20204457", "WD"},               // decoded blanks are trimmed
        {"2020574433", "2020574433"},     // ten digits: no multiple of four
        {"0031", "0031"},                 // a control character: not decoded
        {"WD-1", "WD-1"},
        {"   ", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].decoded, CVolumeManager::decodeSerialNumber(cases[i].reported)) << i;
}

TEST(CVolumeManagerTest, FreeSpaceOfATmpfsMatchesDf) {
    std::string folder =
        fs::is_directory("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string();
    lumi_test::SToolResult df =
        lumi_test::runTool("df -B1 --output=avail,size '" + folder + "' | tail -1");
    std::istringstream figures(df.output);
    long long dfAvailable = 0;
    long long dfSize = 0;
    if (df.exitCode != 0 || !(figures >> dfAvailable >> dfSize))
        GTEST_SKIP() << "df is not available";
    P<CFileSystemVolume> volume = newObject<CFileSystemVolume>(folder);
    // Other programs may write meanwhile: a tolerance of 1 % of the size.
    double tolerance = static_cast<double>(dfSize / 100 + 4096);
    EXPECT_NEAR(static_cast<double>(dfAvailable),
                static_cast<double>(volume->getFreeSpaceAvailable()), tolerance);
    EXPECT_GE(volume->getFreeSpace(), volume->getFreeSpaceAvailable());
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
    EXPECT_NEAR(static_cast<double>(dfAvailable),
                static_cast<double>(fileSystem->getFreeSpace(toFileURI(folder, true).get())),
                tolerance);
}

}  // namespace
}  // namespace volume_manager_test
}  // namespace peru::win32
