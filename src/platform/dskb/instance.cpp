// platform/dskb/instance.cpp: drives and texts of an instance.
#include "platform/dskb/instance.h"

#include "platform/dskb/drive.h"
#include "platform/dskb/error.h"
#include "platform/dskb/libraries.h"
#include "platform/dskb/log.h"
#include "platform/dskb/wide_text.h"

namespace dskb2 {

CInstance::CInstance() : m_log(std::make_shared<CLog>()) {
    startLibraries();
    m_log->add("dskb2 started (" + libraryVersions() + ")");
}

void CInstance::enumerateDrives() {
    std::vector<std::shared_ptr<CDrive>> drives = listRealDrives(m_log);
    for (auto& drive : listVirtualDrives(m_log))
        drives.push_back(std::move(drive));
    m_log->add(std::to_string(drives.size()) + " drives");
    std::lock_guard<std::mutex> locked(m_lock);
    m_drives = std::move(drives);
}

int32_t CInstance::driveCount() {
    std::lock_guard<std::mutex> locked(m_lock);
    return int32_t(m_drives.size());
}

std::shared_ptr<CDrive> CInstance::drive(int32_t index) {
    std::lock_guard<std::mutex> locked(m_lock);
    if (index < 0 || size_t(index) >= m_drives.size())
        throw CError(4, "no drive " + std::to_string(index));
    return m_drives[size_t(index)];
}

const char16_t* CInstance::logText() {
    std::u16string text = toUtf16(m_log->text());
    std::lock_guard<std::mutex> locked(m_lock);
    m_logText = std::move(text);
    return m_logText.c_str();
}

const char16_t* CInstance::systemInfoText() {
    std::lock_guard<std::mutex> locked(m_lock);
    std::string text = "dskb2 API 1\r\n" + libraryVersions() + "\r\n";
    text += "virtual drives in " + virtualDrivesFolder() + "\r\n";
    for (size_t i = 0; i < m_drives.size(); ++i)
        text += "drive " + std::to_string(i) + ": " + m_drives[i]->name() + " (" +
                m_drives[i]->path() + (m_drives[i]->isVirtual() ? ", virtual" : "") + ")\r\n";
    m_systemInfoText = toUtf16(text);
    return m_systemInfoText.c_str();
}

}  // namespace dskb2
