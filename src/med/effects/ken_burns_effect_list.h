// med/effects/ken_burns_effect_list.h: the icon list of Ken Burns templates in the
// Ken Burns dialog: the built-in templates, then the user's own.
#pragma once

#include <wx/filename.h>
#include <wx/listctrl.h>

#include "med/effects/ken_burns_effect_list_loader.h"
#include "med/effects/ken_burns_user_templates.h"
#include "peru/p.h"
#include "med_export.h"

class wxImageList;

namespace common::dialog::wx {
class CSkinManager;
}

namespace med {

/// An icon list: rows 0 .. n-1 are the n built-in templates, the
/// user's follow. Every row has its own 48 x 48 icon (a blank one where a
/// template names none). The user templates are saved when the control is
/// destroyed, if they changed. Owned by its parent window; main thread.
class MED_EXPORT CKenBurnsEffectList : public wxListView {
public:
    static constexpr int kIconSize = 48;

    /// The application's built-in templates and the user's template file.
    CKenBurnsEffectList(wxWindow* parent, wxWindowID id);
    /// Given templates, user file and skin folder (tests).
    CKenBurnsEffectList(wxWindow* parent, wxWindowID id,
                        const peru::P<CKenBurnsEffectListLoader>& builtIn,
                        const wxFileName& userFile, const wxFileName& skinFolder);
    ~CKenBurnsEffectList() override;

    int getTemplateCount() const;
    bool isUserTemplate(int row) const { return row >= builtInCount(); }
    /// 0 <= row < getTemplateCount(); the template's own values.
    peru::P<CKenBurnsParams> getTemplateParams(int row) const;
    void addUserTemplate(const wxString& name, const CKenBurnsParams& values);
    /// Rows of built-in templates are left alone.
    void deleteUserTemplate(int row);
    /// Writes the user templates when they changed.
    void save();

    /// A row's text and icon index, as the rows are filled.
    wxString OnGetItemText(long row, long column) const override;
    int OnGetItemImage(long row) const override;

private:
    void build(const peru::P<CKenBurnsEffectListLoader>& builtIn, const wxFileName& skinFolder);
    int builtInCount() const { return m_builtIn ? m_builtIn->getCount() : 0; }
    void refreshRows();
    void fillImages(const CKenBurnsEffectListLoader& loader, bool user);

    wxImageList* m_images = nullptr;  // owned by the control
    peru::P<CKenBurnsEffectListLoader> m_builtIn;
    CKenBurnsUserTemplates m_user;
    peru::P<common::dialog::wx::CSkinManager> m_skins;
};

}  // namespace med
