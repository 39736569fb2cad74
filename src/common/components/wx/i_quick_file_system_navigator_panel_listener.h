// common/components/wx/i_quick_file_system_navigator_panel_listener.h: what
// the quick navigator tells the folder tree.
#pragma once

#include "common_components_wx_export.h"

namespace peru {
class IFileSystem;
class IIconFactory;
class IURI;
}  // namespace peru

namespace common::components::wx {

/// Implemented by the folder tree and the navigator panel; called on the
/// GUI thread in registration order.
class COMMON_COMPONENTS_WX_EXPORT IQuickFileSystemNavigatorPanelListener {
public:
    virtual ~IQuickFileSystemNavigatorPanelListener() = default;
    /// Go to this folder. The file system and icon factory are null when
    /// the folder was typed into the path box.
    virtual void navigate(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory,
                          peru::IURI* uri) = 0;
    /// The user clicked the strip outside its buttons.
    virtual void editRequested() = 0;
};

}  // namespace common::components::wx
