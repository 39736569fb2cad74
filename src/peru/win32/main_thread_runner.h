// peru/win32/main_thread_runner.h: the global object that binds a message
// window to the program's main thread before background work starts.
#pragma once

#include "peru/i_mutex.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/win32/message_window.h"

namespace peru::win32 {

/// Made by the registry on the first `getMainThreadRunner`, which must come
/// from the main thread; otherwise the request raises `CError`. It offers no
/// operation: work reaches the main thread through the system object's
/// `postAction`.
class PERU_EXPORT CMainThreadRunner : public CObject {
public:
    CMainThreadRunner();
    ~CMainThreadRunner() override;

    const P<CMessageWindow>& getWindow() const { return m_window; }

private:
    P<CMessageWindow> m_window;
    P<IMutex> m_mutex;
};

PERU_EXPORT const P<CMainThreadRunner>& getMainThreadRunner();

}  // namespace peru::win32
