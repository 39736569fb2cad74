// peru/i_icon_factory.h: icons named by URIs.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {

class IIcon;
class IURI;

/// Turns icon URIs into icons, names the standard icons and packs raw pixels
/// into a URI. The global object is reached through `getIconFactory`.
class PERU_EXPORT IIconFactory : public virtual IBase {
public:
    /// A new icon; raises `CError` when the URI names no icon that can be
    /// loaded.
    virtual P<IIcon> loadIcon(const IURI* uri) = 0;
    /// The URI of one of the standard icons (ids 0 to 12; others give a
    /// default).
    virtual P<IURI> getStandardIconURI(int32_t id) = 0;
    /// An "embeddedresourceicon" URI holding `height` rows of 4-byte pixels
    /// (blue, green, red, alpha), |stride| / 4 wide, the first at `firstRow`
    /// and each next one `stride` bytes further (negative: bottom-up data).
    virtual P<IURI> createEmbeddedIconURI(const uint8_t* firstRow, int32_t stride,
                                          int32_t height) = 0;
};

/// The process-wide icon factory (a global object of the registry).
PERU_EXPORT const P<IIconFactory>& getIconFactory();

}  // namespace peru
