// med/production/status/i_portal_uploader.h: what the upload after a file production needs of
// a video portal: the login values, the login, progress listeners and the upload.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "med/production/wizard/i_portal_login.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace peru {
class IURI;
}

namespace med {

/// Told of an upload's progress on the uploading thread.
class MED_PRODUCTION_EXPORT IPortalUploadListener : public virtual peru::IBase {
public:
    /// Byte counts of the file; false asks the portal to stop the upload.
    virtual bool onProgress(int64_t totalBytes, int64_t sentBytes, int64_t bytesPerSecond) = 0;
};

/// A video portal an upload thread uses for one upload and then releases. `authorize`
/// may open a login window and is therefore called on the GUI thread; the other
/// operations run on the uploading thread. Any operation may raise the portal's errors.
class MED_PRODUCTION_EXPORT IPortalUploader : public virtual IPortalLogin {
public:
    /// Kept until the portal is released.
    virtual void addListener(const peru::P<IPortalUploadListener>& listener) = 0;
    /// Uploads `file`, calling the listeners meanwhile; answers the video's address,
    /// empty when the upload failed or was stopped.
    virtual wxString upload(const peru::IURI& file, const wxString& title,
                            const wxString& description, const std::vector<wxString>& keywords) = 0;
};

}  // namespace med
