// peru/win32/error_text.cpp: errno texts and the errors of failed calls.
#include "peru/win32/error_text.h"

#include <cerrno>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/i_uri.h"
#include "peru/win32/os/system_error.h"

namespace peru::win32 {

String getErrorText(uint32_t code) {
    std::string text = os::describeKnownErrno(static_cast<int>(code));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return String::fromUTF8(text.c_str(), static_cast<int>(text.size()));
}

void raiseWin32Error(uint32_t code, const String& message, IBase* context) {
    String description = getErrorText(code);
    if (code == ENOENT || code == ENOTDIR) {
        IURI* uri = query<IURI>(context);
        bool hasMessage = !message->isNull() && !message->isEmpty();
        if (!hasMessage)
            throw uri ? CFileNotFoundError(uri) : CFileNotFoundError();
        String text = message.replace("%ERRORDESC%", description);
        throw uri ? CFileNotFoundError(uri, text) : CFileNotFoundError(text);
    }
    if (message->isNull())
        throw CError(description);
    throw CError(message.replace("%ERRORDESC%", description));
}

}  // namespace peru::win32
