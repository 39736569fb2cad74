// med/effects/plugin_params.h: one declared parameter of a plug-in description: its
// kind, the integers it allows, its default, and the named values the chosen
// integer stands for.
#pragma once

#include <climits>
#include <vector>

#include <wx/string.h>

#include "med/effects/extra_params_impl.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlNode;

namespace med {

/// A "param" element of a plug-in description ("fivepoints", "turn", "move",
/// "clock", "count", "size", "forward", "fadein"; other kinds give no
/// values). Owned by its plug-in item; main thread. Raises `CError` 7
/// (XMLError) for unreadable "values" or "range" texts and 6
/// (AnimationError) for a known kind without a valid default.
class MED_EXPORT CPluginParams : public peru::CObject {
public:
    /// No valid default, no selection.
    static constexpr int kNoValue = INT_MAX;
    /// The most integers one "range" may add.
    static constexpr int kMaxRangeSize = 10000;

    CPluginParams();
    static peru::P<CPluginParams> create();

    /// Reads one "param" element; `ownerName` names the item in errors.
    void readXml(const wxString& ownerName, const wxXmlNode* node);
    /// "min,max" adds min..max when min < max; anything else adds nothing.
    void setRange(const wxString& text);
    /// Comma-separated integers, appended in order; re-checks the default.
    void setValidValues(const wxString& text);
    /// Rebuilds the values for the current integer and the kind.
    void updateValues();
    /// The parameter's own set (shared).
    peru::P<CExtraParamsImpl> getValues() const { return m_values; }

    wxString getName() const { return m_name; }
    void setName(const wxString& name) { m_name = name; }
    int getDefault() const { return m_default; }
    void setDefault(int value);
    int getSelected() const { return m_selected; }
    /// `kNoValue` falls back to the default.
    void setSelected(int value) { m_selected = value; }
    const std::vector<int>& getValidValues() const { return m_validValues; }

private:
    bool isValid(int value) const;
    int getSelectedValue() const;

    wxString m_name;
    peru::P<CExtraParamsImpl> m_values;
    int m_default = kNoValue;
    int m_selected = kNoValue;
    std::vector<int> m_validValues;
    wxString m_ownerName;
};

}  // namespace med
