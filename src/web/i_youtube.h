// web/i_youtube.h: `portal::youtube::IYoutube`, the video portal's upload,
// and `portal::youtube::IVideo`, an uploaded video.
#pragma once

#include "peru/array.h"
#include "peru/i_uri.h"
#include "web/i_portal.h"

namespace portal::youtube {

class IVideo : public virtual peru::IBase {
public:
    /// The video's watch page.
    virtual peru::P<peru::IURI> getURI() = 0;
};

class IYoutube : public virtual IPortal {
public:
    /// Uploads a file after `authorize`; `tags` holds `IString` elements.
    /// Null when the portal answered no video id.
    virtual peru::P<IVideo> upload(const peru::IURI* file, const peru::String& title,
                                   const peru::String& description, peru::CArray* tags) = 0;
};

}  // namespace portal::youtube
