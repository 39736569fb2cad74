// med/main_window/theme_operation_stack.h: the undo step of applying an editor theme to
// a slide: the removal of the slide's earlier theme elements and the
// insertion of the new ones, holding the theme that was applied.
#pragma once

#include <wx/string.h>

#include "graphics/components/operation.h"
#include "med/theme/theme.h"
#include "med_export.h"
#include "peru/p.h"

namespace med {

/// Made with `peru::newObject`; the clip editor's undo history owns it and
/// with it keeps the theme alive. Main thread only; raises what its children
/// raise.
class MED_EXPORT CThemeOperationStack : public graphics::components::COperationStack {
public:
    CThemeOperationStack(const wxString& name, const peru::P<theme::CTheme>& theme);
    ~CThemeOperationStack() override;

    /// The applied theme (its settings give the new elements' duration and fade).
    theme::CTheme* getTheme() const { return m_theme.get(); }

private:
    peru::P<theme::CTheme> m_theme;
};

}  // namespace med
