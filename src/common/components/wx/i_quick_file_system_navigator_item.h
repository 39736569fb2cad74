// common/components/wx/i_quick_file_system_navigator_item.h: one element of
// the path the quick navigator shows.
#pragma once

#include "common_components_wx_export.h"
#include "peru/i_base.h"
#include "peru/i_file_system.h"
#include "peru/i_icon_factory.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace common::components::wx {

/// Reference counted; immutable once made; GUI thread.
class COMMON_COMPONENTS_WX_EXPORT IQuickFileSystemNavigatorItem : public virtual peru::IBase {
public:
    /// The label.
    virtual peru::String getName() = 0;
    virtual peru::P<peru::IFileSystem> getFileSystem() = 0;
    virtual peru::P<peru::IIconFactory> getIconFactory() = 0;
    /// The element's folder; may be null or empty for a file system's top.
    virtual peru::P<peru::IURI> getURI() = 0;
};

}  // namespace common::components::wx
