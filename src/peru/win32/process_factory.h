// peru/win32/process_factory.h: the platform's process factory: programs
// named by "file" URIs (or URIs without a scheme), started without a shell.
#pragma once

#include "peru/i_process_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// Starts the executable's path with posix_spawn. The argument text is
/// split into arguments by the Windows rules (`splitCommandLineArguments`),
/// so no character of it is ever read by a shell; the program's own path is
/// its first argument. The child gets the parent's environment, no open
/// descriptor but the standard three, and the working folder when given.
/// Made by `createProcessManager`; any thread may use it. A start that
/// fails raises through `raiseWin32Error`: `CFileNotFoundError` for a
/// missing program or folder, else `CError` "Error executing file '%FILE%':
/// '%ERRORDESC%'." completed.
class PERU_EXPORT CProcessFactory : public CObject, public virtual IProcessFactory {
public:
    P<IProcess> createProcess(const IURI* executable, const String& arguments,
                              const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                              int32_t priority) override;
    P<IProcess> createProcessOrRaise(const IURI* executable, const String& arguments,
                                     const PFrail<IURI>& workingFolder, const PFrail<IURI>& extra,
                                     int32_t priority) override;

    /// "file" URIs and URIs without a scheme.
    static bool isFileURI(const IURI* uri);

private:
    P<IProcess> start(const IURI* executable, const String& arguments,
                      const PFrail<IURI>& workingFolder, int32_t priority);
};

}  // namespace peru::win32
