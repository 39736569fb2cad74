// tlm_lang_manager/language_pack.h: the language files of one module, found
// in one folder when the pack is made.
#pragma once

#include <vector>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "tlm_lang_manager/language_code.h"
#include "tlm_lang_manager/language_file.h"

namespace tlm_lang {

/// Made with `newObject` by the language manager; lists its folder once, in
/// the constructor, so files added later are not seen. A file that cannot be
/// read is left out and logged as "error while loading '<path>'" under
/// "tlm_lang::manager"; nothing raises out of the constructor for a bad file.
/// Errors of listing the folder itself (a missing folder raises
/// `peru::CFileNotFoundError`) pass to the caller.
/// Used on the main thread.
class TLM_LANG_EXPORT CLanguagePack : public peru::CObject {
public:
    /// Reads every "*.tlmLang" file of `folder` (a local path) whose
    /// application id equals `applicationId` ignoring case; an empty
    /// application id keeps every file. `prefix` is kept, not used.
    CLanguagePack(const peru::String& folder, const peru::String& prefix,
                  const peru::String& applicationId);
    ~CLanguagePack() override;

    const peru::String& getFolder() const { return m_folder; }
    const peru::String& getPrefix() const { return m_prefix; }
    const peru::String& getApplicationId() const { return m_applicationId; }
    int getFileCount() const { return static_cast<int>(m_files.size()); }
    /// The file at `index`; null outside 0..count-1.
    peru::P<CLanguageFile> getFile(int index) const;

    /// The index of the file that fits `language` best (its match score),
    /// -1 when none shares anything with it. Of files with the same score
    /// the earlier one stays, unless the later one differs from it as much
    /// as from the language.
    int findBestFile(const CLanguageCode& language) const;

    /// Stores the texts of the file at `index` in the process-wide string
    /// localizer. -1 does nothing and answers true. A file that cannot be
    /// read is logged; the answer is then false and the texts stored before
    /// the error stay.
    bool activate(int index);

private:
    void load();

    peru::String m_folder;
    peru::String m_prefix;
    peru::String m_applicationId;
    std::vector<peru::P<CLanguageFile>> m_files;  // in folder listing order
};

/// Logs "error while loading '<path>'" under "tlm_lang::manager".
void logLoadingError(const peru::String& path);

}  // namespace tlm_lang
