// platform/dskb/instance.h: the library instance: its log, its drive list
// and the texts it hands out.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/dskb/handle_table.h"

namespace dskb2 {

class CDrive;
class CLog;

/// Made by DSKB_CreateInstance. Any thread; guarded by m_lock.
class CInstance : public CObject {
public:
    CInstance();

    const std::shared_ptr<CLog>& log() const { return m_log; }
    /// Lists the real drives, then the virtual ones, replacing the list.
    void enumerateDrives();
    int32_t driveCount();
    /// CError 4 for an index outside the list.
    std::shared_ptr<CDrive> drive(int32_t index);

    /// The log text, kept until the next call.
    const char16_t* logText();
    /// Library versions and drives, kept until the next call.
    const char16_t* systemInfoText();

private:
    const std::shared_ptr<CLog> m_log;
    std::mutex m_lock;  // guards everything below
    std::vector<std::shared_ptr<CDrive>> m_drives;
    std::u16string m_logText;
    std::u16string m_systemInfoText;
};

}  // namespace dskb2
