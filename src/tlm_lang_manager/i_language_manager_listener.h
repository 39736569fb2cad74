// tlm_lang_manager/i_language_manager_listener.h: what objects that follow the
// program's language implement.
#pragma once

#include "peru/i_base.h"
#include "tlm_lang_manager/language_code.h"

namespace tlm_lang {

/// Told by the language manager after every change of language, once the
/// texts of the new language are in the string localizer. Called on the
/// thread that changed the language (the main thread).
class TLM_LANG_EXPORT ILanguageManagerListener : public virtual peru::IBase {
public:
    virtual void onLanguageChanged(const CLanguageCode& language) = 0;
};

}  // namespace tlm_lang
