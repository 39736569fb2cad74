// med/production/status/youtube_portal_uploader.h: the video portal the editor uploads to, seen
// through the production's portal seam, and the process's choice of that portal.
#pragma once

#include <functional>

#include "med/production/status/i_portal_uploader.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace portal::youtube {
class IYoutube;
}

namespace med {

/// Hands the production's calls to the portal. The client values keep their ids (100
/// client id, 101 client secret, 102 redirect page, 103 scope); the portal's sending
/// progress goes to the listeners, whose "stop" cancels the transfer. The portal's
/// errors pass through unchanged. One thread at a time, as the portal.
class MED_PRODUCTION_EXPORT CYoutubePortalUploader : public peru::CObject,
                                                     public virtual IPortalUploader {
public:
    explicit CYoutubePortalUploader(peru::P<portal::youtube::IYoutube> portal);
    ~CYoutubePortalUploader() override;

    void setCallbackValue(int32_t id, const wxString& value) override;
    /// The login window has no parent; `mode` is not used.
    bool authorize(int32_t mode) override;
    void addListener(const peru::P<IPortalUploadListener>& listener) override;
    /// The video's watch page; empty when the portal answered no video.
    wxString upload(const peru::IURI& file, const wxString& title, const wxString& description,
                    const std::vector<wxString>& keywords) override;

private:
    class CListenerBridge;

    peru::P<portal::youtube::IYoutube> m_portal;
};

/// A new uploader over the portal's public addresses.
MED_PRODUCTION_EXPORT peru::P<IPortalUploader> createYoutubePortalUploader();

using TPortalUploaderFactory = std::function<peru::P<IPortalUploader>()>;

/// The editor sets its portal once at start-up; until then (and in tests that set none)
/// no uploader is made. Main thread.
MED_PRODUCTION_EXPORT void setPortalUploaderFactory(TPortalUploaderFactory factory);
/// A new uploader of the factory set, or null.
MED_PRODUCTION_EXPORT peru::P<IPortalUploader> createRegisteredPortalUploader();
/// Sets `createYoutubePortalUploader` as the editor's portal.
MED_PRODUCTION_EXPORT void registerYoutubePortal();

}  // namespace med
