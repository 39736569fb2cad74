// images/wxjng/register_jng_handler.cpp: one JNG handler per process.
#include "images/wxjng/register_jng_handler.h"

#include <wx/image.h>

#include "images/wxjng/wx_jng_image_handler.h"

namespace wxjng {

// Searches wxImage's handler list by MIME type before adding, so a second call finds the first
// call's handler and adds nothing.
void registerJngHandler() {
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext()) {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->GetMimeType() == wxS("image/x-jng"))
            return;
    }
    // wxImage takes ownership and deletes the handler at its cleanup, so it is not freed here.
    wxImage::AddHandler(new CwxJngImageHandler());
}

}  // namespace wxjng
