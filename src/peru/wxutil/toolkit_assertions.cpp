// peru/wxutil/toolkit_assertions.cpp: failed toolkit assertions as log lines.
#include "peru/wxutil/toolkit_assertions.h"

#include <mutex>

#include <wx/debug.h>

namespace wxutil {
namespace {

struct SAssertionSink {
    std::mutex lock;             // guards sink
    TToolkitAssertionSink sink;  // guarded by lock
};

// The toolkit keeps its handler as one process-wide function pointer, which
// cannot carry the sink: it lives here, as long as the process.
SAssertionSink& assertionSink() {
    static SAssertionSink* const sink = new SAssertionSink;
    return *sink;
}

void handleAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message) {
    const wxString text = toolkitAssertionText(file, line, function, condition, message);
    SAssertionSink& target = assertionSink();
    TToolkitAssertionSink sink;
    {
        std::lock_guard<std::mutex> hold(target.lock);
        sink = target.sink;
    }
    if (sink)
        sink(text);
}

}  // namespace

void installToolkitAssertionSink(TToolkitAssertionSink sink) {
    {
        SAssertionSink& target = assertionSink();
        std::lock_guard<std::mutex> hold(target.lock);
        target.sink = std::move(sink);
    }
    wxSetAssertHandler(&handleAssertion);
}

wxString toolkitAssertionText(const wxString& file, int line, const wxString& function,
                              const wxString& condition, const wxString& message) {
    wxString text = "wx assertion failed: " + file + ":" + wxString::Format("%d", line) + " in " +
                    function + ": " + condition;
    if (!message.empty())
        text += " (" + message + ")";
    return text;
}

}  // namespace wxutil
