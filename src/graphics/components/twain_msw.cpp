// graphics/components/twain_msw.cpp
#include "graphics/components/twain_msw.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "graphics/components/scan_manager.h"
#include "graphics/picture_size.h"
#include "peru/i_signal.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

// Runs one scan at a time and hands the picture to a listener as a bitmap. acquire drops any open
// source, opens and enables a fresh one for one image, then alternates between the toolkit's
// events and the source's. A ready event leads through TranslateMessage and transferImages to
// transferNative, which fetches the pixels, and copyImage, which builds the bitmap. The loop ends
// through m_done, which a finished picture, a close request or a vanished source sets, or through
// the cancel signal. Library calls report through check, so m_lastCode holds the latest result.
constexpr char kTraceMask[] = "twain";
/// How long the scan loop rests when neither the toolkit nor the source had
/// anything for it.
constexpr int kIdleSleepMs = 5;

/// Drops timer events while the scan's loop runs: they would start work
/// (animations, auto-scrolling) in the middle of a transfer.
class CTimerEventDropper : public wxEventFilter {
public:
    // wxWidgets keeps only a pointer to the filter, so its registration must match the object's
    // lifetime. As a local in acquire it also unregisters when the scope is left by an exception.
    CTimerEventDropper() { wxEvtHandler::AddFilter(this); }
    ~CTimerEventDropper() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        // Event_Ignore ends the event's processing before any handler sees it, while Event_Skip
        // lets it go on as usual.
        return event.GetEventType() == wxEVT_TIMER ? Event_Ignore : Event_Skip;
    }
};

}  // namespace

CTwain_MSW::CTwain_MSW(wxWindow* window) {
    if (window)
        init(window);
}

CTwain_MSW::~CTwain_MSW() {
    m_receivedPicture.reset();
    release();
}

bool CTwain_MSW::init(wxWindow* window) {
    // A second call keeps the loaded library and the first window. True means only that the
    // library is there, not that the manager opened.
    if (m_library)
        return true;
    m_applicationInfo.clear();
    if (!window)
        return false;
    m_window = window;
    m_library = CTwainLibrary::load();
    if (!m_library)
        return false;
    getIdentity();
    m_manager = std::make_unique<CTwainManagerHandle>(m_library);
    // A manager that did not open leaves the library loaded; the source
    // operations then fail.
    return true;
}

void CTwain_MSW::getIdentity() { m_applicationInfo = "3.5"; }

bool CTwain_MSW::check(int code) {
    m_lastCode = code;
    return code == TWAIN32_OK;
}

bool CTwain_MSW::fetchDefaultSource() {
    if (!m_manager || !m_manager->isOpen())
        return false;
    const char* name = nullptr;
    // On any failure the earlier m_sourceName stays untouched, so callers that must not fall back
    // on an old name clear it first, as selectSource does.
    if (!check(m_library->defaultSource(m_manager->get(), &name)) || !name)
        return false;
    m_sourceName = name;
    return true;
}

bool CTwain_MSW::selectSource() {
    m_sourceName.clear();
    // The fetch stands first so that it runs even when a source was selected before. The other way
    // round, || would skip it and leave the name that was just cleared empty.
    m_sourceSelected = fetchDefaultSource() || m_sourceSelected;
    if (!m_manager || !m_manager->isOpen())
        return false;
    const std::vector<std::string> sources = m_manager->listSources();
    if (sources.empty())
        return m_sourceSelected;
    wxArrayString names;
    for (const std::string& source : sources)
        names.Add(wxString::FromUTF8(source));
    const auto current = std::find(sources.begin(), sources.end(), m_sourceName);
    // With sources A, B, C and default B this gives 1. A default that is not in the list gives -1,
    // so no entry is preselected.
    const int preselected = current == sources.end() ? -1 : int(current - sources.begin());
    const int chosen = getScanManager()->choose(
        wxutil::localizeWx("qvb.CTwain_MSW.SelectSource", "Select source"), names, preselected,
        m_window);
    // No valid choice keeps the default fetched above, and the answer then says whether any source
    // is selected.
    if (chosen < 0 || size_t(chosen) >= sources.size())
        return m_sourceSelected;
    m_sourceName = sources[size_t(chosen)];
    // The result does not affect the answer: if the library refuses the new default, the choice
    // still holds for this object through m_sourceName.
    check(m_library->setDefaultSource(m_manager->get(), m_sourceName.c_str()));
    m_sourceSelected = true;
    return true;
}

bool CTwain_MSW::openSource(const std::string& name) {
    if (!name.empty())
        m_sourceName = name;
    if (!m_library)
        return false;
    if (m_manager && m_manager->isOpen()) {
        if (!m_sourceSelected || m_sourceName.empty())
            m_sourceSelected = fetchDefaultSource();
        twain32_source source = nullptr;
        if (m_sourceSelected &&
            check(m_library->sourceOpen(m_manager->get(), m_sourceName.c_str(), &source)))
            m_source = std::make_unique<CTwainSourceHandle>(m_library, source);
    }
    // A source left over from an earlier open would count as success here even if the new open
    // failed, so callers close it first, as acquire does.
    return m_manager && m_manager->isOpen() && m_source;
}

bool CTwain_MSW::setImageCount(int32_t count) {
    if (!m_source || !check(m_library->setTransferCount(m_source->get(), count)))
        return false;
    m_imageCount = static_cast<int16_t>(count);
    return true;
}

bool CTwain_MSW::enableSource() {
    // The source has no user interface of its own: it scans with the
    // device's current options.
    m_sourceEnabled = m_source && check(m_library->enable(m_source->get(), kMaxImageBytes));
    return m_sourceEnabled;
}

void CTwain_MSW::disableSource() {
    // The flag falls only when the library confirms, so a failed disable can be tried again;
    // closeSource clears it in either case.
    if (m_sourceEnabled && m_source && check(m_library->disable(m_source->get())))
        m_sourceEnabled = false;
}

void CTwain_MSW::closeSource() {
    if (!m_library || !m_manager || !m_manager->isOpen() || !m_source)
        return;
    disableSource();
    m_source.reset();
    m_sourceEnabled = false;
}

void CTwain_MSW::release() {
    if (!m_library)
        return;
    // The order is source, manager, library, because both handles were created with the library
    // and the source was opened through the manager. Clearing m_library last makes a further call
    // do nothing and isReady answer false.
    closeSource();
    m_manager.reset();
    m_library = nullptr;
}

// False means the scan could not be started. True means that the loop ran and ended, which
// includes cancellation and failed transfers; the picture itself arrives only through the
// listener.
bool CTwain_MSW::acquire(peru::ISignal* cancel) {
    if (!m_sourceSelected)
        m_sourceSelected = fetchDefaultSource();
    disableSource();
    if (m_source)
        closeSource();
    if (!openSource(std::string()))
        return false;
    if (!setImageCount(1) || !enableSource())
        return false;
    m_done = false;
    CTimerEventDropper timersDropped;
    while (!m_done) {
        // Waiting for 0 only polls the signal, so the loop does not block here.
        if (cancel && cancel->wait(0)) {
            // Stops the source's thread now rather than at the next event.
            closeSource();
            break;
        }
        // Keeps the windows responsive during the scan. The argument true makes a nested call
        // return quietly instead of raising an assertion. Handlers run in here, so m_source is
        // tested again afterwards.
        if (wxTheApp)
            wxTheApp->Yield(true);
        bool handled = false;
        int32_t event = TWAIN32_EVENT_NONE;
        // Drains the waiting events before the toolkit gets its next turn. Each condition is
        // checked anew because handling an event can finish the scan or close the source.
        while (!m_done && m_source && check(m_library->pollEvent(m_source->get(), &event)) &&
               event != TWAIN32_EVENT_NONE) {
            TranslateMessage(event);
            handled = true;
        }
        if (!m_source)
            m_done = true;
        if (!handled && !m_done)
            wxMilliSleep(kIdleSleepMs);
    }
    return true;
}

bool CTwain_MSW::processMessage(const peru::win32::MSG&) { return false; }

void CTwain_MSW::TranslateMessage(int32_t event) {
    switch (event) {
    case TWAIN32_EVENT_TRANSFER_READY:
        wxLogTrace(kTraceMask, "CTwain_MSW::TranslateMessage:MSG_XFERREADY");
        transferImages();
        break;
    case TWAIN32_EVENT_CLOSE_REQUEST:
        wxLogTrace(kTraceMask, "CTwain_MSW::TranslateMessage:MSG_CLOSEDSREQ");
        // An override that refuses keeps the source open, but the loop ends all the same.
        if (mayCloseSource())
            closeSource();
        m_done = true;
        break;
    default:
        wxLogTrace(kTraceMask, "CTwain_MSW::TranslateMessage:%d", int(event));
        break;
    }
}

void CTwain_MSW::transferImages() {
    while (m_sourceEnabled && m_source) {
        twain32_image_info info{};
        if (!check(m_library->imageInfo(m_source->get(), &info)))
            return;
        if (shouldTransfer(info) != 0 || !transferNative(info))
            return;
    }
}

bool CTwain_MSW::transferNative(const twain32_image_info& info) {
    twain32_source source = m_source->get();
    int32_t pending = 0;
    // Checked in 64 bits from what the device announced, before anything is
    // read; a picture of unknown length is read within the same limit by
    // the source.
    if (info.frame_bytes > kMaxImageBytes) {
        showReceiveError();
        check(m_library->endTransfer(source, &pending));
        return false;
    }
    const uint8_t* pixels = nullptr;
    // The copy uses the size delivered with the pixels, not the one announced beforehand.
    twain32_image_info delivered{};
    const int code = m_library->transfer(source, &pixels, &delivered);
    check(code);
    if (code == TWAIN32_OK)
        copyImage(pixels, delivered);
    else if (code != TWAIN32_E_CANCELLED)
        showReceiveError();
    // The listener has run by now and may have caused the source to close, which would leave the
    // local handle stale. So m_source is tested before the handle is used again.
    if (!m_source || !check(m_library->endTransfer(source, &pending)))
        return false;
    return code == TWAIN32_OK && pending != 0;
}

void CTwain_MSW::copyImage(const uint8_t* pixels, const twain32_image_info& info) {
    m_receivedPicture.reset();
    if (!pixels || info.width <= 0 || info.height <= 0 ||
        int64_t(info.width) * info.height > kMaxPicturePixels) {
        showReceiveError();
        return;
    }
    try {
        // The false argument skips clearing the pixels, since the copy below overwrites all of
        // them.
        wxImage image(info.width, info.height, false);
        if (!image.IsOk())
            throw std::bad_alloc();
        // Both sides hold packed RGB rows without padding: 100 x 50 pixels take 15000 bytes.
        std::memcpy(image.GetData(), pixels, size_t(info.width) * size_t(info.height) * 3);
        m_receivedPicture = std::make_unique<wxBitmap>(image);
        // The listener borrows the bitmap. It stays owned here and is destroyed by the next
        // copyImage or with this object. An exception from the listener also lands in the handler
        // below and discards the picture.
        if (m_listener)
            m_listener->onImage(m_receivedPicture.get());
    } catch (...) {
        // The user is told; the scan ends without a picture.
        m_receivedPicture.reset();
        showReceiveError();
    }
    m_done = true;
}

void CTwain_MSW::showReceiveError() {
    getScanManager()->showMessage(
        wxutil::localizeWx("qvb.CTwain_MSW.CouldntReceiveImage",
                           "Image could not be received from the scanner.\n"
                           "Please try a smaller resolution and try again."),
        wxutil::localizeWx("qvb.CTwain_MSW.Error", "Error"), wxOK | wxCENTRE, m_window);
}

}  // namespace graphics::components
