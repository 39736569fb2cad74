// peru/win32/process_factory.cpp: starting child processes.
#include "peru/win32/process_factory.h"

#include "peru/localize.h"
#include "peru/uri_error.h"
#include "peru/uri_to_path.h"
#include "peru/win32/command_line.h"
#include "peru/win32/error_text.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/spawn.h"
#include "peru/win32/process.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

bool CProcessFactory::isFileURI(const IURI* uri) {
    return uri && (!uri->hasScheme() || uri->isScheme("file"));
}

P<IProcess> CProcessFactory::createProcess(const IURI* executable, const String& arguments,
                                           const PFrail<IURI>& workingFolder,
                                           const PFrail<IURI>& extra, int32_t priority) {
    if (!isFileURI(executable))
        return nullptr;
    return start(executable, arguments, workingFolder, priority);
}

P<IProcess> CProcessFactory::createProcessOrRaise(const IURI* executable, const String& arguments,
                                                  const PFrail<IURI>& workingFolder,
                                                  const PFrail<IURI>& extra, int32_t priority) {
    P<IProcess> process = createProcess(executable, arguments, workingFolder, extra, priority);
    if (!process)
        throw CURITypeNotSupportedError(executable);
    return process;
}

P<IProcess> CProcessFactory::start(const IURI* executable, const String& arguments,
                                   const PFrail<IURI>& workingFolder, int32_t priority) {
    String path = uriToPathViaSystem(executable, kUriToPathFallback);
    std::string pathBytes = toUTF8Bytes(path);
    std::vector<std::string> argv{pathBytes};
    for (std::string& argument : splitCommandLineArguments(toUTF8Bytes(arguments)))
        argv.push_back(std::move(argument));
    std::string folder;
    if (workingFolder)
        folder = toUTF8Bytes(uriToPathViaSystem(workingFolder.get(), 0));
    int error = 0;
    pid_t pid = os::spawnProcess(pathBytes, argv, folder, CProcess::niceOfPriority(priority), error);
    if (pid < 0) {
        String message = localize("peru.win32.CProcess.CreateProcessFailed",
                                  "Error executing file '%FILE%': '%ERRORDESC%'.")
                             .replace("%FILE%", path);
        // A missing working folder fails the same way as a missing program:
        // name the one that is missing.
        const IURI* missing = executable;
        if (!folder.empty() && !os::isExistingFolder(folder))
            missing = workingFolder.get();
        raiseWin32Error(static_cast<uint32_t>(error), message, const_cast<IURI*>(missing));
    }
    return newObject<CProcess>(pid);
}

}  // namespace peru::win32
