// graphics/components/i_image_scanner.h: a scanner or camera as the picture
// acquisition dialog uses it.
#pragma once

#include "peru/i_base.h"

class wxBitmap;

namespace peru {
class ISignal;
}

namespace peru::win32 {
struct MSG;
}

namespace graphics::components {

/// Made by the scan manager (`CScanManager::getScanner`), reference counted,
/// one per request of the dialog. Main thread only; raises nothing (failures
/// are answered with false or shown to the user).
class IImageScanner : public virtual peru::IBase {
public:
    /// Told of each picture that arrives.
    class IListener {
    public:
        virtual ~IListener() = default;
        /// `bitmap` belongs to the scanner and stays valid until the next
        /// picture arrives or the scanner goes.
        virtual void onImage(wxBitmap* bitmap) = 0;
    };

    /// The scanner library and its functions are there.
    virtual bool isReady() = 0;
    /// Lets the user choose the source; true when a source is chosen (also
    /// after a cancelled choice when a default exists).
    virtual bool selectSource() = 0;
    /// Scans; returns when the scan is over or `cancel` (may be null) is set.
    virtual bool acquire(peru::ISignal* cancel) = 0;
    /// Not owned; null for none.
    virtual void setListener(IListener* listener) = 0;
    virtual IListener* getListener() = 0;
    /// Has no effect; nothing calls it.
    virtual void setReserved(int value) = 0;
    /// Offers a window message to the enabled source; true when it was the
    /// source's.
    virtual bool processMessage(const peru::win32::MSG& message) = 0;
};

}  // namespace graphics::components
