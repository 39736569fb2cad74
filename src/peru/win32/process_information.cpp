// peru/win32/process_information.cpp: process records from the process list.
#include "peru/win32/process_information.h"

#include "peru/win32/os/process_list.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

CProcessInformation::CProcessInformation(uint32_t processId, uint32_t parentProcessId,
                                         const String& name)
    : m_processId(processId), m_parentProcessId(parentProcessId), m_name(name) {}

uint32_t CProcessInformation::getProcessId() const {
    return m_processId;
}

uint32_t CProcessInformation::getParentProcessId() const {
    return m_parentProcessId;
}

String CProcessInformation::getExecutableName() const {
    return m_name;
}

std::vector<P<IProcessInformation>> CProcessInformation::listRunningProcesses() {
    std::vector<P<IProcessInformation>> list;
    for (const os::SProcessEntry& entry : os::listProcesses())
        list.push_back(newObject<CProcessInformation>(entry.processId, entry.parentProcessId,
                                                      fromUTF8Bytes(entry.name)));
    return list;
}

}  // namespace peru::win32
