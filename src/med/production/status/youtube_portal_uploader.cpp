// med/production/status/youtube_portal_uploader.cpp
#include "med/production/status/youtube_portal_uploader.h"

#include <utility>

#include "peru/array.h"
#include "peru/wxutil/wx_string.h"
#include "web/i_portal_listener.h"
#include "web/youtube.h"

namespace med {

namespace {

// The portal's progress kind of a transfer that sends.
constexpr int32_t kSending = 2;

// The static is built on the first call, so a factory can be registered even while other globals
// are still being initialised. Until then it is empty.
TPortalUploaderFactory& registeredFactory() {
    static TPortalUploaderFactory factory;
    return factory;
}

}  // namespace

/// Gives the portal's sending progress to one production listener.
class CYoutubePortalUploader::CListenerBridge : public peru::CObject,
                                                public virtual portal::IPortalListener {
public:
    explicit CListenerBridge(peru::P<IPortalUploadListener> listener)
        : m_listener(std::move(listener)) {}

    // Reports that are null or of another kind are answered true without reaching the listener.
    // For sending, the listener's own answer goes back to the portal. Note the order: total comes
    // before done.
    bool onProgress(portal::ICallbackData* data) override {
        // The portal's answer is short: only the sent bytes make the upload's progress.
        if (!data || data->getKind() != kSending)
            return true;
        return m_listener->onProgress(data->getTotal(), data->getDone(), data->getSpeed());
    }

private:
    peru::P<IPortalUploadListener> m_listener;
};

CYoutubePortalUploader::CYoutubePortalUploader(peru::P<portal::youtube::IYoutube> portal)
    : m_portal(std::move(portal)) {}

CYoutubePortalUploader::~CYoutubePortalUploader() = default;

void CYoutubePortalUploader::setCallbackValue(int32_t id, const wxString& value) {
    m_portal->setProperty(id, wxutil::fromWxString(value));
}

bool CYoutubePortalUploader::authorize(int32_t) { return m_portal->authorize(nullptr); }

// A null listener is dropped here because the bridge calls its listener without checking it.
void CYoutubePortalUploader::addListener(const peru::P<IPortalUploadListener>& listener) {
    if (!listener)
        return;
    // The portal holds the bridge until it is released.
    peru::P<CListenerBridge> bridge = peru::newObject<CListenerBridge>(listener);
    m_portal->addOwnedListener(bridge.get());
}

// Answers the text of the video's page address. Keywords are handed over in their given order, and
// an empty list becomes an empty array, not null.
wxString CYoutubePortalUploader::upload(const peru::IURI& file, const wxString& title,
                                        const wxString& description,
                                        const std::vector<wxString>& keywords) {
    peru::P<peru::CArray> tags = peru::CArray::create();
    for (const wxString& keyword : keywords)
        tags->add(wxutil::fromWxString(keyword).get());
    peru::P<portal::youtube::IVideo> video =
        m_portal->upload(&file, wxutil::fromWxString(title), wxutil::fromWxString(description),
                         tags.get());
    // A missing video and a video without an address both end as an empty string, so callers
    // cannot tell them apart.
    peru::P<peru::IURI> page = video ? video->getURI() : nullptr;
    return page ? wxutil::toWxString(page->getDescription()) : wxString();
}

peru::P<IPortalUploader> createYoutubePortalUploader() {
    return peru::newObject<CYoutubePortalUploader>(
        peru::newObject<portal::youtube::CYoutube>());
}

// Replaces the earlier factory; an empty one unregisters it. Uploaders already made are not
// affected.
void setPortalUploaderFactory(TPortalUploaderFactory factory) {
    registeredFactory() = std::move(factory);
}

// Each call runs the factory again; callers must expect null when none is registered.
peru::P<IPortalUploader> createRegisteredPortalUploader() {
    const TPortalUploaderFactory& factory = registeredFactory();
    return factory ? factory() : nullptr;
}

// Only stores the function: no portal object is made until an uploader is asked for. Calling it
// again is harmless, but it replaces a factory set by someone else.
void registerYoutubePortal() { setPortalUploaderFactory(&createYoutubePortalUploader); }

}  // namespace med
