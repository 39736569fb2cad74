// peru/win32/icon_factory.h: the platform's icon factory.
#pragma once

#include "peru/i_icon_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// Loads icons of the URI forms "winsysicon:<index>" (the system image list),
/// "iconfile:" (an icon or picture file), "winresicon:<module>,<index>"
/// (the standard icons, found in the freedesktop icon themes under the
/// names they stand for), "embeddedresourceicon:" (pixels packed in the URI)
/// and any URI of a picture file; every icon is 16 x 16 where the theme or
/// the file has that size. The global object (`peru::getIconFactory`); any
/// thread. Raises `CError` for URIs that give no icon, `CParseError` for a
/// "winsysicon" index that is no number.
class PERU_EXPORT CIconFactory : public CObject, public virtual IIconFactory {
public:
    /// Side of the largest icon an "embeddedresourceicon" URI may carry.
    static constexpr int32_t kMaxEmbeddedSide = 1024;

    CIconFactory();
    ~CIconFactory() override;

    P<IIcon> loadIcon(const IURI* uri) override;
    P<IURI> getStandardIconURI(int32_t id) override;
    P<IURI> createEmbeddedIconURI(const uint8_t* firstRow, int32_t stride, int32_t height) override;

private:
    bool m_isVistaOrLater;
};

}  // namespace peru::win32
