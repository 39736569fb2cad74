// peru/gui/i_file_dialog_filter.h: one entry of a file dialog's type box: a
// description and the wildcard patterns it stands for.
#pragma once

#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made with `newObject<CFileDialogFilter>` (file_dialog_filter.h) or by a
/// caller's own class. GUI thread only; raises nothing.
class PERU_GUI_EXPORT IFileDialogFilter : public virtual IBase {
public:
    virtual void setDescription(const String& description) = 0;
    /// The text shown in the type box.
    virtual String getDescription() = 0;
    virtual void addPattern(const String& pattern) = 0;
    virtual void removeAllPatterns() = 0;
    /// The patterns ("*.txt") as `IString` elements, in the order added.
    virtual P<IConstEnum> getPatterns() = 0;
};

}  // namespace peru::gui
