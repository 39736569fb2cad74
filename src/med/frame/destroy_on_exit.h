// med/frame/destroy_on_exit.h: destroys a toolkit window made with `new` on
// every way out of a scope (dialogs and wizards the window commands run).
#pragma once

#include <wx/window.h>

namespace med {

struct SDestroyOnExit {
    wxWindow* window;
    ~SDestroyOnExit() {
        if (window)
            window->Destroy();
    }
};

}  // namespace med
