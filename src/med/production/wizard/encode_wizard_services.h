// med/production/wizard/encode_wizard_services.h: what the production wizard uses
// of the editor around it. By default everything comes from the application
// object; tests put in their catalogue, disc writer, portal and disk.
#pragma once

#include <functional>
#include <optional>

#include "med/production/wizard/i_portal_login.h"
#include "med/production/wizard/page_checks.h"
#include "med/production/wizard/portal_login.h"
#include "med/profile/i_media_formats.h"
#include "med/shell/i_anvil_handler.h"
#include "peru/p.h"

namespace med {

class CMovieEditorApp;
class CSkinManager;

/// Makes a video-portal uploader for one login; null when none can be made.
using PortalFactory = std::function<peru::P<IPortalLogin>()>;

/// Held by value by the wizard. Unset members take the application object's
/// (or the process's) service.
struct SEncodeWizardServices {
    /// The settings and shared services; null: `getMovieEditorApp`.
    CMovieEditorApp* app = nullptr;
    /// Null: `getSkinManager`.
    CSkinManager* skins = nullptr;
    /// Unset: the application object's catalogue (which may be null).
    std::optional<peru::P<profile::IMediaFormats>> formats;
    /// Null: the application object's disc-writer binding.
    peru::P<IAnvilHandler> anvilHandler;
    /// Null: the editor's portal (`createRegisteredPortalUploader`); when that makes
    /// none, an upload login is refused.
    PortalFactory createPortal;
    /// Unset: read from the machine's settings (`readPortalClient`).
    std::optional<SPortalClient> portalClient;
    /// The free space of the temporary folder.
    FreeSpaceQuery freeSpace = queryFreeSpace;
};

}  // namespace med
