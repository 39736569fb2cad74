// peru/gui/file_dialog_filter.h: the plain file dialog filter.
#pragma once

#include "peru/array.h"
#include "peru/gui/i_file_dialog_filter.h"
#include "peru/object.h"

namespace peru::gui {

/// A description and a list of patterns. Made with `newObject`; GUI thread
/// only; raises nothing.
class PERU_GUI_EXPORT CFileDialogFilter : public CObject, public virtual IFileDialogFilter {
public:
    CFileDialogFilter();
    /// `patterns` separated by ";" ("*.jpg;*.png"); empty pieces are skipped.
    CFileDialogFilter(const String& description, const String& patterns);

    void setDescription(const String& description) override { m_description = description; }
    String getDescription() override { return m_description; }
    void addPattern(const String& pattern) override;
    void removeAllPatterns() override;
    P<IConstEnum> getPatterns() override;

private:
    String m_description;
    P<CArray> m_patterns;
};

}  // namespace peru::gui
