// graphics/components/twain_msw.h: the scanner binding: a scanner object
// over the scanner stand-in libtwain_32.so (SANE), following the source
// manager's states: manager open, source open, source enabled, transfer.
// The stand-in scans on its own thread; pictures reach the GUI thread as
// plain bytes and become a bitmap here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <wx/string.h>

#include "graphics/components/i_image_scanner.h"
#include "graphics/components/twain_library.h"
#include "graphics_components_acquire_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxBitmap;
class wxWindow;

namespace graphics::components {

/// Made by the scan manager for a window, reference counted, lives for one
/// request of the acquisition dialog. Construction loads the stand-in and
/// opens its manager; destruction closes source and manager. Main thread
/// only; `acquire` runs its own event loop on it. Raises nothing: failures
/// answer false, transfer errors show the error box.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CTwain_MSW : public peru::CObject,
                                                     public virtual IImageScanner {
public:
    /// Most bytes a scanned picture may have (50 MiB).
    static constexpr int64_t kMaxImageBytes = 0x3200000;

    /// `window` may be null (nothing is loaded then).
    explicit CTwain_MSW(wxWindow* window);
    ~CTwain_MSW() override;

    bool init(wxWindow* window);

    // IImageScanner
    bool isReady() override { return m_library != nullptr; }
    bool selectSource() override;
    bool acquire(peru::ISignal* cancel) override;
    void setListener(IListener* listener) override { m_listener = listener; }
    IListener* getListener() override { return m_listener; }
    void setReserved(int) override {}
    /// False: the stand-in delivers no window messages.
    bool processMessage(const peru::win32::MSG& message) override;

    /// Reacts to an event of the source (transfer ready, close request).
    void TranslateMessage(int32_t event);
    /// The source chosen or taken as default; empty before.
    const std::string& getSourceName() const { return m_sourceName; }
    /// The stand-in's code of the last call.
    int getLastCode() const { return m_lastCode; }

protected:
    virtual void getIdentity();
    /// Opens the source `name`, or the selected (or default) one for empty.
    virtual bool openSource(const std::string& name);
    /// 0: transfer the offered picture.
    virtual int shouldTransfer(const twain32_image_info& info) { return 0; }
    virtual void disableSource();
    virtual bool mayCloseSource() { return true; }
    /// Makes the received picture of `width` x `height` RGB rows and tells
    /// the listener.
    virtual void copyImage(const uint8_t* pixels, const twain32_image_info& info);

private:
    bool fetchDefaultSource();
    bool setImageCount(int32_t count);
    bool enableSource();
    void closeSource();
    void release();
    void transferImages();
    bool transferNative(const twain32_image_info& info);
    void showReceiveError();
    /// Stores the call's code; true for success.
    bool check(int code);

    peru::P<CTwainLibrary> m_library;
    std::unique_ptr<wxBitmap> m_receivedPicture;
    wxString m_applicationInfo;
    std::string m_sourceName;
    int m_lastCode = 0;
    wxWindow* m_window = nullptr;
    bool m_sourceSelected = false;
    // The source is closed before the manager (declaration order).
    std::unique_ptr<CTwainManagerHandle> m_manager;
    std::unique_ptr<CTwainSourceHandle> m_source;
    bool m_sourceEnabled = false;
    bool m_done = false;
    IListener* m_listener = nullptr;
    int16_t m_imageCount = -1;
};

}  // namespace graphics::components
