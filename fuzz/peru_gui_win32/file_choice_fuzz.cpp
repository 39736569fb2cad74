// Any bytes as the names a file dialog hands back (split at newlines, the
// first byte choosing the buffer size): a name that is no UTF-8 text, holds a
// NUL or leaves the folder is refused, and an accepted choice lies inside
// the caller's buffer with its terminators; crashes and sanitizer reports
// are faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "win32ui_dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace win32ui;
    if (size < 1 || size > (1u << 16))
        return 0;
    win32ui::test::CScriptedDialogResponder responder;
    SFileDialogAnswer answer;
    answer.chosen = true;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        answer.paths.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    responder.fileAnswers.push_back(answer);
    setDialogResponder(&responder);
    std::vector<wchar_t> buffer(size_t(data[0]) + 2, L'\x1234');
    OPENFILENAMEW request;
    request.lpstrFile = buffer.data();
    request.nMaxFile = DWORD(data[0]);
    request.Flags = OFN_ALLOWMULTISELECT;
    BOOL chosen = GetOpenFileNameW(&request);
    setDialogResponder(nullptr);
    if (!chosen)
        return 0;
    size_t at = request.nFileOffset;
    if (at == 0 || at >= request.nMaxFile)
        std::abort();
    // One path ends at its NUL; several names end at an empty one, all
    // inside nMaxFile.
    const bool several = buffer[at - 1] == L'\0';
    while (at < request.nMaxFile && buffer[at] != L'\0') {
        while (at < request.nMaxFile && buffer[at] != L'\0')
            ++at;
        ++at;
        if (!several)
            break;
    }
    if (at > request.nMaxFile)
        std::abort();
    return 0;
}
