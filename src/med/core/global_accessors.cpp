// med/core/global_accessors.cpp: registry keys and creators of the editor's
// accessors.
#include "med/core/global_accessors.h"

#include "common/dialog/wx/skin_manager.h"
#include "peru/global_obj_factory.h"
#include "peru/gui/format/image_manager.h"
#include "peru/i_icon_factory.h"
#include "peru/win32/help_manager.h"
#include "peru/media/i_system.h"
#include "peru/media/media_system.h"
#include "peru/media/win32/system.h"
#include "tlm_lang_manager/language_manager.h"

namespace med {

// Most accessors forward to the owning library's accessor, so the editor shares that library's
// object instead of holding a second one. The skin manager is the exception: it is registered
// here, under a key and with a creator of the editor's own.
const peru::P<tlm_lang::CLanguageManager>& getLanguageManager() {
    return tlm_lang::getLanguageManager();
}

const peru::P<peru::IIconFactory>& getIconFactory() { return peru::getIconFactory(); }

const peru::P<peru::gui::IImageManager>& getImageManager() { return peru::gui::getImageManager(); }

const peru::P<peru::IHelpManager>& getHelpManager() { return peru::win32::getHelpManager(); }

const peru::P<peru::media::ISystem>& getMediaSystem() {
    // The audio layer's own entry, which the preview player also uses.
    return peru::media::getMediaSystem();
}

// Returns an owning pointer by value, unlike getMediaSystem, which hands out a reference to the
// shared one.
peru::P<peru::media::ISystem> createMediaSystem() { return peru::media::win32::createSystem(); }

const peru::P<common::dialog::wx::CSkinManager>& getCommonDialogSkinManager() {
    // Only the address matters: being static, it is unique and stable for the whole process, which
    // makes it usable as a registry key.
    static char key;
    return peru::getGlobalObject<common::dialog::wx::CSkinManager>(&key,
                                                                  &createCommonDialogSkinManager);
}

// Passed to the registry as the creator; a direct call builds a separate object that
// getCommonDialogSkinManager doesn't return.
peru::P<common::dialog::wx::CSkinManager> createCommonDialogSkinManager() {
    return peru::newObject<common::dialog::wx::CSkinManager>();
}

}  // namespace med
