// common/components/wx/i_files_folders_filter.h: the dialog's say on which
// entries the file list shows.
#pragma once

#include "common_components_wx_export.h"

namespace peru {
class IFileObject;
}

namespace common::components::wx {

/// Implemented by the file and folder dialog; asked by the file list on the
/// GUI thread for each entry it is about to show.
class COMMON_COMPONENTS_WX_EXPORT IFilesFoldersFilter {
public:
    virtual ~IFilesFoldersFilter() = default;
    /// True when the entry may be shown.
    virtual bool accept(peru::IFileObject* entry) = 0;
};

}  // namespace common::components::wx
