// common/components/wx/i_files_folders_ctrl_listener_base.h: the common base
// of the file browser's listener interfaces, and the check state of one
// entry that the folder tree hands to the file list.
#pragma once

#include <cstdint>

#include "common_components_wx_export.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

namespace common::components::wx {

/// Base of the folder tree's and the file list's listener interfaces;
/// listeners are windows or dialogs, held by the controls without owning
/// them. GUI thread only.
class COMMON_COMPONENTS_WX_EXPORT IFilesFoldersCtrlListenerBase {
public:
    virtual ~IFilesFoldersCtrlListenerBase() = default;

    /// One entry of a folder with its check mark: 1 checked, 2 partly
    /// checked. Made with `peru::newObject`; immutable.
    class CItemUriSelectionState : public peru::CObject {
    public:
        /// Keeps a clone of `uri`.
        CItemUriSelectionState(const peru::IURI* uri, int32_t state)
            : m_uri(uri ? uri->clone() : nullptr), m_state(state) {}

        const peru::P<peru::IURI>& getURI() const { return m_uri; }
        int32_t getState() const { return m_state; }

    private:
        peru::P<peru::IURI> m_uri;
        int32_t m_state;
    };
};

}  // namespace common::components::wx
