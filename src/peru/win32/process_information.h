// peru/win32/process_information.h: the record of one running process and
// the list of all of them.
#pragma once

#include <vector>

#include "peru/i_process_information.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru::win32 {

class PERU_EXPORT CProcessInformation : public CObject, public virtual IProcessInformation {
public:
    CProcessInformation(uint32_t processId, uint32_t parentProcessId, const String& name);

    uint32_t getProcessId() const override;
    uint32_t getParentProcessId() const override;
    String getExecutableName() const override;

    /// One record per process running now, ordered by process id.
    static std::vector<P<IProcessInformation>> listRunningProcesses();

private:
    uint32_t m_processId;
    uint32_t m_parentProcessId;
    String m_name;
};

}  // namespace peru::win32
