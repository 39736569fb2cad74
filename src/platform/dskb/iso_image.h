// platform/dskb/iso_image.h: a data disc's image (ISO 9660 with Joliet and
// Rock Ridge) made by libisofs as a stream that libburn writes.
#pragma once

struct burn_source;

namespace dskb2 {

class CContent;
class CLog;
class CProgress;

/// Builds the image tree of `content` (phase 1, one step per file) and
/// answers the stream that generates the image while libburn reads it; the
/// caller hands it to burnSource. libisofs failures throw CError 34 for a
/// file it cannot take, else 1, and are logged; a cancel throws CError 8.
::burn_source* makeIsoImageSource(const CContent& content, CProgress& progress, CLog& log);

}  // namespace dskb2
