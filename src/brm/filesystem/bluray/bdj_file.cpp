// brm/filesystem/bluray/bdj_file.cpp: the BD-J object file and the application archive.
#include "brm/filesystem/bluray/bdj_file.h"

#include "brm/filesystem/bluray/disc_id_file.h"
#include "brm/filesystem/bluray/output_files.h"
#include "brm/structs/enumerations.h"

namespace brm::filesystem::bluray {

namespace {

using namespace brm::structs;

// Builds the BD-J object that starts the menu application and places it, with two copies of the
// application's JAR, in the output folder. The constructor only stores its inputs; `write` has
// `buildObject` assemble a fresh object each time and hands it to the structure writer, then
// copies the archive. One name ties the results together: it is the stem of the object file and of
// both archives, and the base directory inside the descriptor.
constexpr int32_t kHavi1920x1080 = 1;
constexpr int32_t kHavi1280x720 = 2;
constexpr int32_t kJarEntry = 1;
constexpr int32_t kAutostart = 1;
constexpr int32_t kBdjApplication = 1;
constexpr int32_t kTitleBound = 3;
constexpr uint16_t kXletApplication = 0x4000;

// Makes one entry of the descriptor's profile list; `profile(1, 1, 1)` stands for profile 1,
// version 1.1.0.
peru::P<ApplicationDescriptorProfile> profile(uint16_t number, uint8_t major, uint8_t minor) {
    peru::P<ApplicationDescriptorProfile> entry = peru::newObject<ApplicationDescriptorProfile>();
    entry->application_profile = number;
    entry->version_major = major;
    entry->version_minor = minor;
    entry->version_micro = 0;
    return entry;
}

}  // namespace

// The `const_cast` is needed because the member is a pointer to a non-const `IURI`; in this class
// the source is only handed on to the copy calls.
CBDJfile::CBDJfile(const peru::String& name, const peru::String& xletClass, bool display720,
                   const peru::IURI* jarSource, peru::IArray* createdFiles)
    : m_name(name), m_xletClass(xletClass), m_jarSource(const_cast<peru::IURI*>(jarSource)),
      m_createdFiles(createdFiles), m_display720(display720) {}

CBDJfile::~CBDJfile() = default;

peru::P<BDJO> CBDJfile::buildObject() const {
    peru::P<BDJO> object = peru::newObject<BDJO>();
    // The nested structures are used without being created here, so they have to come with the new
    // `BDJO`. This reference is valid only as long as `object` lives.
    TerminalInfoBDJ& terminal = *object->TerminalInfoBDJ;
    terminal.default_font_file_name = "*****";
    terminal.initial_HAVI_configuration_id = m_display720 ? kHavi1280x720 : kHavi1920x1080;
    terminal.menu_call_mask = false;
    terminal.title_search_mask = false;
    terminal.mouse_supported = false;
    terminal.mouse_interest = false;

    peru::P<AppCacheInfoEntry> cache = peru::newObject<AppCacheInfoEntry>();
    cache->entry_type = kJarEntry;
    cache->ref_to_name = "00000";
    cache->language_code = "*.*";
    object->AppCacheInfo->entries.push_back(cache);

    // With access open to all playlists, none are listed here. None starts by itself either, which
    // leaves playback to the application.
    object->TableOfAccessiblePlayLists->access_to_all_flag = true;
    object->TableOfAccessiblePlayLists->autostart_first_playlist_flag = false;

    peru::P<ApplicationManagementTableEntry> application =
        peru::newObject<ApplicationManagementTableEntry>();
    application->application_control_code = kAutostart;
    application->application_type = kBdjApplication;
    // This constant comes from an included header, so changing it there changes the application's
    // identity here too.
    application->xlet_organization_id = kBdjOrganization;
    application->application_id = kXletApplication;
    ApplicationDescriptor& descriptor = *application->ApplicationDescriptor;
    descriptor.Profiles.push_back(profile(1, 1, 0));
    descriptor.Profiles.push_back(profile(1, 1, 1));
    descriptor.Profiles.push_back(profile(2, 1, 0));
    descriptor.application_priority = 1;
    descriptor.application_binding = kTitleBound;
    descriptor.visibility = 1;
    descriptor.application_icon_locator = "";
    descriptor.application_icon_flags = 0;
    // Must stay the name the archive is copied under in `write`, since the application is looked
    // up through it.
    descriptor.base_directory = m_name;
    descriptor.classpath_extension = "";
    descriptor.initial_class_name = m_xletClass;
    object->ApplicationManagementTable->entries.push_back(application);

    object->KeyInterestTable->key_mask = 0;
    object->FileAccessInfo->directory_paths = ".";
    return object;
}

// The object's path has no "BDMV/" in front, while the archive paths are spelled out in full and
// the backup takes a call of its own. An error in one step ends the method and leaves the earlier
// files in place.
void CBDJfile::write(const peru::IURI* outputFolder) {
    writeStructureFile(*buildObject(), outputFolder, "BDJO/" + m_name + ".bdjo",
                       m_createdFiles.get());
    copyIntoOutput(m_jarSource.get(), outputFolder, "BDMV/JAR/" + m_name + ".jar",
                   m_createdFiles.get());
    copyIntoOutput(m_jarSource.get(), outputFolder, "BDMV/BACKUP/JAR/" + m_name + ".jar",
                   m_createdFiles.get());
}

peru::P<CBDJfile> createBDJfile(const peru::String& name, const peru::String& xletClass,
                                bool display720, const peru::IURI* jarSource,
                                peru::IArray* createdFiles) {
    return peru::newObject<CBDJfile>(name, xletClass, display720, jarSource, createdFiles);
}

}  // namespace brm::filesystem::bluray
