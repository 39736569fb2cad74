// peru/win32/system_information_operations.cpp: the system object's
// questions about the user, the folders, the displays, power and the machine,
// and its version and item ID list operations.
#include "peru/win32/system.h"

#include <algorithm>
#include <vector>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/i_const_enum.h"
#include "peru/mutex_locker.h"
#include "peru/uri_to_path.h"
#include "peru/win32/display_information.h"
#include "peru/win32/i_win32_network_adapter_information.h"
#include "peru/win32/os/default_browser.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/input_devices.h"
#include "peru/win32/os/machine_id.h"
#include "peru/win32/os/sleep_inhibitor.h"
#include "peru/win32/os/user_account.h"
#include "peru/win32/os/user_folders.h"
#include "peru/win32/os/working_folder.h"
#include "peru/win32/os/x_displays.h"
#include "peru/win32/safe_names.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/special_folders.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"
#include "peru/win32/windows_version.h"
#include "zede/izadivaz_ov.h"

namespace peru::win32 {
namespace {

/// What the machine key of the hardware identifier is derived for.
constexpr const char* kHardwareIdApplication = "lumivista.hardware-id";

/// Flags of `keepAwake`.
constexpr int32_t kAwakeContinuous = 2;
constexpr int32_t kAwakeDisplay = 4;
constexpr int32_t kAwakeSystem = 8;

/// A module without a version of its own counts as 4.0.
constexpr int32_t kDefaultModuleVersion = 0x40000;

P<IURI> folderURIOfPath(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return pathToURIViaSystem(fromUTF8Bytes(path));
}

int32_t cachedVersion(std::atomic<int32_t>& cache, CSystem& system, const char* module) {
    int32_t version = cache.load();
    if (version == -1) {
        version = system.getDllVersion(module);
        if (version == 0)
            version = kDefaultModuleVersion;
        cache.store(version);
    }
    return version;
}

bool isVersionAtLeast(int32_t version, uint32_t major, uint32_t minor) {
    return static_cast<uint32_t>(version) >= ((major << 16) | minor);
}

}  // namespace

void CSystem::shellOpen(const IURI* uri) {
    // Only documents and pages are opened, by the default application of
    // their type; nothing is ever run as a program. Failures go unreported.
    if (uri == nullptr)
        return;
    if (uri->isScheme("file")) {
        std::string path = toUTF8Bytes(uriToPath(uri, false));
        if (!path.empty())
            os::openWithDefaultApplication(path);
    } else if (uri->isScheme("http") || uri->isScheme("https") || uri->isScheme("mailto")) {
        os::openInDefaultBrowser(toUTF8Bytes(uri->getDescription()));
    }
}

P<IURI> CSystem::getAppDataFolder() { return specialFolderURI(CSIDL_LOCAL_APPDATA); }

P<IURI> CSystem::getDesktopFolder() { return specialFolderURI(CSIDL_DESKTOPDIRECTORY); }

P<IURI> CSystem::getCurrentFolder() { return folderURIOfPath(os::currentFolder()); }

String CSystem::getUserName() {
    // The account in its "domain\user" form, the machine standing for the
    // domain.
    return fromUTF8Bytes(os::hostName() + "\\" + os::currentUserName());
}

P<IURI> CSystem::getDocumentsFolder(int32_t folderId) {
    int32_t csidl = folderIdToCsidl(folderId);
    P<IURI> folder = csidl >= 0 ? specialFolderURI(csidl) : nullptr;
    if (!folder && csidl != CSIDL_PERSONAL)
        folder = specialFolderURI(CSIDL_PERSONAL);
    if (!folder) {
        std::string home = os::homeFolder();
        if (!home.empty())
            folder = folderURIOfPath(home);
    }
    return folder;
}

P<IURI> CSystem::getSpecialFolder(int32_t folderId) {
    // The shell's form of the folders; the public music folder alone is asked
    // for in its file-system form.
    P<IURI> folder;
    if (folderId == 8)
        folder = specialFolderURI(CSIDL_COMMON_MUSIC);
    else if (folderId >= 0 && folderId <= 9)
        folder = specialFolderShellURI(folderIdToCsidl(folderId));
    if (!folder && folderId != 0 && folderId != 4)
        folder = specialFolderShellURI(CSIDL_PERSONAL);
    return folder;
}

P<IURI> CSystem::getWindowsFolder() { return folderURIOfPath("/"); }

bool CSystem::hasTouchInput() { return os::hasTouchScreen(); }

P<IArray> CSystem::getDisplayDevices() {
    P<CArray> displays = CArray::create();
    for (const os::SDisplayOutput& output : os::listDisplayOutputs())
        displays->add(newObject<CDisplayInformation>(output).get());
    return displays;
}

String CSystem::checkFileName(const String& name, const String& replacement) {
    return replaceForbiddenCharacters(name, kFileNameForbidden, replacement, false);
}

String CSystem::checkPath(const String& path, const String& replacement, bool keepDriveColon) {
    return replaceForbiddenCharacters(path, kPathForbidden, replacement, keepDriveColon);
}

bool CSystem::keepAwake(int32_t flags) {
    const bool system = (flags & kAwakeSystem) != 0;
    const bool display = (flags & kAwakeDisplay) != 0;
    if ((flags & kAwakeContinuous) == 0)
        // Nothing asked is done at once; a one-time nudge of the idle timers
        // has no counterpart here, so it is reported as not applied.
        return !system && !display;
    // A continuous request replaces the previous one. The new lock is taken
    // before the old one ends, so that the machine is never left unguarded
    // in between, and outside the system lock, because logind may take a
    // while to answer.
    int inhibitor = -1;
    if (system || display) {
        const char* what = system && display ? "sleep:idle" : system ? "sleep" : "idle";
        inhibitor = os::takeSleepInhibitor(what, "Lumivista", "Working");
    }
    int previous;
    {
        CMutexLocker locked(m_lock);
        previous = m_sleepInhibitor;
        m_sleepInhibitor = inhibitor;
    }
    os::releaseSleepInhibitor(previous);
    return (!system && !display) || inhibitor >= 0;
}

P<zede::DIzadivazOv> CSystem::getHardwareId() {
    std::vector<P<IWin32NetworkAdapterInformation>> adapters;
    P<IConstArray> all = getNetworkAdapters();
    P<IConstEnum> items = all->createConstEnum();
    while (items->hasNext()) {
        PC<IBase> element;
        items->next(element);
        if (auto* adapter =
                query<IWin32NetworkAdapterInformation>(const_cast<IBase*>(element.get())))
            adapters.push_back(P<IWin32NetworkAdapterInformation>(adapter));
    }
    std::stable_sort(
        adapters.begin(), adapters.end(),
        [](const P<IWin32NetworkAdapterInformation>& a,
           const P<IWin32NetworkAdapterInformation>& b) { return a->compareTo(b.get()) < 0; });
    CMacAddress first;
    CMacAddress second;
    P<CMacAddress> firstAddress = adapters.size() > 0 ? adapters[0]->getMACAddress() : nullptr;
    P<CMacAddress> secondAddress = adapters.size() > 1 ? adapters[1]->getMACAddress() : nullptr;
    P<IProcessorInformation> processor = createProcessorInformation();
    return newObject<zede::DIzadivazOv>(
        firstAddress ? *firstAddress : first, secondAddress ? *secondAddress : second,
        processor.get(), fromUTF8Bytes(os::applicationMachineId(kHardwareIdApplication)));
}

SOSVersion& CSystem::getOSVersion(SOSVersion& version) {
    constexpr uint32_t kPlatformNT = 2;
    const SWindowsVersion running = getWindowsVersion();
    version = SOSVersion();
    version.major = static_cast<uint32_t>(running.major);
    version.minor = static_cast<uint32_t>(running.minor);
    version.isNT = running.isNT;
    version.platformId = running.isNT ? kPlatformNT : 1;
    version.description = getOSDescription();
    return version;
}

int32_t CSystem::getDllVersion(const String& name) {
    // Shared objects carry no version record a caller could read this way.
    // The shell's dialogs stood in for callers (the folder browser's new
    // dialog style among them) are those of a current shell: 6.0.
    if (name->equalsIgnoreCase("shell32.dll"))
        return 0x60000;
    return 0;
}

int32_t CSystem::getShell32Version() {
    return cachedVersion(m_shell32Version, *this, "shell32.dll");
}

int32_t CSystem::getShlwapiVersion() {
    return cachedVersion(m_shlwapiVersion, *this, "shlwapi.dll");
}

int32_t CSystem::getComctl32Version() {
    return cachedVersion(m_comctl32Version, *this, "comctl32.dll");
}

bool CSystem::isShell32VersionAtLeast(uint32_t major, uint32_t minor) {
    return isVersionAtLeast(getShell32Version(), major, minor);
}

bool CSystem::isShlwapiVersionAtLeast(uint32_t major, uint32_t minor) {
    return isVersionAtLeast(getShlwapiVersion(), major, minor);
}

bool CSystem::isComctl32VersionAtLeast(uint32_t major, uint32_t minor) {
    return isVersionAtLeast(getComctl32Version(), major, minor);
}

P<CItemIDList> CSystem::splitItemIDList(const CItemIDList* list, P<CItemIDList>* last) {
    P<CItemIDList> parent;
    P<CItemIDList> lastItem;
    if (list == nullptr || !list->split(parent, lastItem)) {
        const uint8_t empty[] = {0, 0};
        parent = newObject<CItemIDList>(empty, sizeof empty);
        lastItem = newObject<CItemIDList>(empty, sizeof empty);
    }
    if (last != nullptr)
        *last = lastItem;
    return parent;
}

P<CItemIDList> CSystem::copyItemIDList(const CItemIDList* list) {
    if (list == nullptr || list->isNull()) {
        const uint8_t empty[] = {0, 0};
        return newObject<CItemIDList>(empty, sizeof empty);
    }
    return list->clone();
}

bool CSystem::isWindowsNT() { return win32::isWindowsNT(); }

bool CSystem::isAtLeastWindows2000Or98() { return isWindowsVersionAtLeast(5, 0, 4, 10); }

bool CSystem::isAtLeastWindows2000OrMe() { return isWindowsVersionAtLeast(5, 0, 4, 90); }

bool CSystem::isAtLeastWindows2000() { return isWindowsVersionAtLeast(5, 0, -1, -1); }

bool CSystem::isWindowsXP() { return isWindowsVersionWithinMajor(5, 1); }

bool CSystem::isAtLeastWindowsXP() { return isWindowsVersionAtLeast(5, 1, -1, -1); }

bool CSystem::isAtLeastWindowsVista() { return isWindowsVersionAtLeast(6, 0, -1, -1); }

bool CSystem::isAtLeastWindows7() { return isWindowsVersionAtLeast(6, 1, -1, -1); }

bool CSystem::isAtLeastWindows8() { return isWindowsVersionAtLeast(6, 2, -1, -1); }

P<CItemIDList> CSystem::resolveShellLink(const CItemIDList* list, bool copyWhenNoLink) {
    SShellLocation location;
    if (list != nullptr && resolveShellList(*list, location) &&
        location.kind == SShellLocation::EKind::kPath && os::isLink(location.path)) {
        std::string target = os::resolvedPath(location.path);
        if (!target.empty())
            return itemIDListFromPath(target, os::isExistingFolder(target));
    }
    // No link, or one whose target is gone.
    return copyWhenNoLink ? copyItemIDList(list) : nullptr;
}

String CSystem::getPathFromItemIDList(const CItemIDList* list, bool resolveLink) {
    P<CItemIDList> resolved = resolveLink ? resolveShellLink(list, true) : nullptr;
    const CItemIDList* item = resolved ? resolved.get() : list;
    SShellLocation location;
    if (item == nullptr || !resolveShellList(*item, location) ||
        location.kind != SShellLocation::EKind::kPath || location.path.empty())
        return String(SNull());
    std::string path = location.path;
    if (location.isFolder && path.back() != '/')
        path += '/';
    return fromUTF8Bytes(path);
}

P<IURI> CSystem::getURIFromItemIDList(const CItemIDList* list, bool resolveLink) {
    String path = getPathFromItemIDList(list, resolveLink);
    return path->isNull() ? nullptr : pathToURI(path);
}

P<IURI> CSystem::getSpecialFolderURI(int32_t csidl) { return specialFolderURI(csidl); }

bool CSystem::isRecycleBin(const IURI* uri) { return isTrashURI(uri); }

}  // namespace peru::win32
