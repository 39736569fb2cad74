// med/core/global_accessors.h: the editor's accessors of process-wide objects of
// other libraries: each asks the global object registry, which makes the
// object on the first request and keeps it until the process ends. The
// application object's own accessor lives with it.
#pragma once

#include "peru/p.h"
#include "med_export.h"

namespace tlm_lang {
class CLanguageManager;
}
namespace peru {
class IHelpManager;
class IIconFactory;
}  // namespace peru
namespace peru::gui {
class IImageManager;
}
namespace peru::media {
class ISystem;
}
namespace common::dialog::wx {
class CSkinManager;
}

namespace med {

/// The language manager every module shares (the language library's own
/// global object, so there is only one). Any thread; use on the main thread.
MED_EXPORT const peru::P<tlm_lang::CLanguageManager>& getLanguageManager();

/// The base library's icon factory, image manager and help manager (the
/// same objects its own accessors answer). Any thread.
MED_EXPORT const peru::P<peru::IIconFactory>& getIconFactory();
MED_EXPORT const peru::P<peru::gui::IImageManager>& getImageManager();
MED_EXPORT const peru::P<peru::IHelpManager>& getHelpManager();

/// The audio system (PortAudio): peru::media::getMediaSystem's object. Any thread.
MED_EXPORT const peru::P<peru::media::ISystem>& getMediaSystem();
MED_EXPORT peru::P<peru::media::ISystem> createMediaSystem();

/// The shared dialogs' pictures; the application object gives it its folder.
MED_EXPORT const peru::P<common::dialog::wx::CSkinManager>& getCommonDialogSkinManager();
MED_EXPORT peru::P<common::dialog::wx::CSkinManager> createCommonDialogSkinManager();

}  // namespace med
