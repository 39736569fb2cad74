// med/effects/plugin_params.cpp: plug-in parameters and the engine values of each kind.
#include "med/effects/plugin_params.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include "med/core/error.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {

namespace {

// strtol's reading: leading blanks pass, anything after the digits fails.
bool parseWholeInt(const wxString& text, int& value) {
    // On failure `value` keeps what it held. Since strtol skips leading blanks only, " 5" reads as
    // 5 while "5 " and "5x" are refused.
    const std::string bytes = text.utf8_string();
    if (bytes.empty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would make a good
    // number fail here.
    errno = 0;
    long number = std::strtol(bytes.c_str(), &end, 10);
    // Where long is wider than int, a number can pass strtol and still not fit, hence the INT_MIN
    // and INT_MAX tests beside ERANGE.
    if (end == bytes.c_str() || *end != '\0' || errno == ERANGE || number < INT_MIN ||
        number > INT_MAX)
        return false;
    value = int(number);
    return true;
}

// Splits at every ","; the empty text has no parts, ",," an empty one.
std::vector<wxString> splitAtCommas(const wxString& text) {
    std::vector<wxString> parts;
    if (text.empty())
        return parts;
    // Empty parts are kept at the end too: "1,2," gives three parts, so `setValidValues` raises on
    // it and `setRange` ignores such a text.
    wxStringTokenizer tokens(text, ",", wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
        parts.push_back(tokens.GetNextToken());
    return parts;
}

void addFloats(CExtraParamsImpl& set, const char* firstName, double first,
               const char* secondName, double second) {
    set.add(CExtraParamsFloatValue::create(firstName, first));
    set.add(CExtraParamsFloatValue::create(secondName, second));
}

}  // namespace

CPluginParams::CPluginParams() : m_values(CExtraParamsImpl::create()) {}

peru::P<CPluginParams> CPluginParams::create() {
    return peru::newObject<CPluginParams>();
}

// The order matters: the owner name must be there for the error texts, and `setDefault` accepts
// only integers that "range" and "values" have already listed. Allowed integers are appended to
// those already held. A missing "default" counts as 0, which holds only if 0 is listed.
void CPluginParams::readXml(const wxString& ownerName, const wxXmlNode* node) {
    m_ownerName = ownerName;
    m_name = node->GetNodeContent();
    // "rangefloat" is declared by some descriptions and has no use here.
    setRange(wxutil::getXmlAttribute(node, "range", wxString()));
    setValidValues(wxutil::getXmlAttribute(node, "values", wxString()));
    setDefault(wxutil::getXmlIntAttribute(node, "default", 0));
    updateValues();
}

void CPluginParams::setRange(const wxString& text) {
    std::vector<wxString> parts = splitAtCommas(text);
    int first = 0, last = 0;
    if (parts.size() != 2 || !parseWholeInt(parts[0], first) || !parseWholeInt(parts[1], last) ||
        first >= last)
        return;
    // A huge span would fill memory with integers nobody can choose from.
    if (int64_t(last) - first >= kMaxRangeSize)
        throw CError(kXmlError,
                     wxString::Format("CPluginParams::setRange Animation %s range too large: %s",
                                      m_ownerName, text));
    // The loop ends by comparing after the push, so `value` is never incremented past `last`,
    // which may be INT_MAX.
    for (int value = first;; ++value) {
        m_validValues.push_back(value);
        if (value == last)
            break;
    }
}

void CPluginParams::setValidValues(const wxString& text) {
    for (const wxString& part : splitAtCommas(text)) {
        int value = 0;
        if (!parseWholeInt(part, value))
            throw CError(kXmlError, wxString::Format("CPluginParams::setValidValues Animation %s "
                                                     "Parameterstring could not be converted: %s",
                                                     m_ownerName, text));
        m_validValues.push_back(value);
    }
    setDefault(m_default);
}

void CPluginParams::setDefault(int value) {
    // An integer that is not listed is not refused here; it turns into `kNoValue`, and the error
    // comes only when `getSelectedValue` needs a default.
    m_default = isValid(value) ? value : kNoValue;
}

bool CPluginParams::isValid(int value) const {
    return std::find(m_validValues.begin(), m_validValues.end(), value) != m_validValues.end();
}

int CPluginParams::getSelectedValue() const {
    // A selection wins over the default and is not checked against the allowed integers, so the
    // tables in `updateValues` must cope with any integer.
    int value = m_selected != kNoValue ? m_selected : m_default;
    if (value == kNoValue)
        throw CError(kAnimationError,
                     wxString::Format("CPluginParams::getSelectedValue Animation %s invalid "
                                      "Default Parameter: %d",
                                      m_ownerName, kNoValue));
    return value;
}

// Refills the one shared set in place, so holders of `getValues` see the change. `setSelected` and
// `setDefault` do not call this; the caller must. An unknown kind leaves the set empty and needs
// no default, while a known kind without one raises after the set was cleared.
void CPluginParams::updateValues() {
    CExtraParamsImpl& set = *m_values;
    set.clear();
    if (m_name == "fivepoints") {
        static constexpr double kOffsets[5][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5, 0.5}};
        int v = getSelectedValue();
        // Counted from 1: 2 takes row 1, offsets (1, 1). 5 and anything outside 1 to 4 take the
        // last row, (0.5, 0.5).
        int row = v >= 1 && v <= 4 ? v - 1 : 4;
        addFloats(set, "OffsetX", kOffsets[row][0], "OffsetY", kOffsets[row][1]);
    } else if (m_name == "turn") {
        static constexpr double kFactors[4][2] = {{1, 0}, {1, 1}, {-1, 0}, {-1, 1}};
        int v = getSelectedValue();
        // Counted from 0, unlike "fivepoints": 3 gives (-1, 1), and anything outside 1 to 3 falls
        // back to row 0, (1, 0).
        int row = v >= 1 && v <= 3 ? v : 0;
        addFloats(set, "factor_clockwise", kFactors[row][0], "factor_horizontal",
                  kFactors[row][1]);
    } else if (m_name == "move") {
        static constexpr double kFactors[8][2] = {{1, -1}, {0, -1}, {-1, -1}, {1, 0},
                                                  {-1, 0}, {1, 1},  {0, 1},   {-1, 1}};
        int v = getSelectedValue();
        // The integer is the row itself: 4 gives (-1, 0), while 8 or a negative one falls back to
        // row 0, (1, -1).
        int row = v >= 1 && v <= 7 ? v : 0;
        addFloats(set, "factorX", kFactors[row][0], "factorY", kFactors[row][1]);
    } else if (m_name == "clock") {
        set.add(CExtraParamsFloatValue::create("factor_clockwise",
                                               getSelectedValue() == 1 ? -1.0 : 1.0));
    } else if (m_name == "count") {
        set.add(CExtraParamsIntegerValue::create("countofitems", getSelectedValue()));
    } else if (m_name == "size") {
        set.add(CExtraParamsIntegerValue::create("size", getSelectedValue()));
    } else if (m_name == "forward") {
        set.add(CExtraParamsIntegerValue::create("forward", getSelectedValue()));
    } else if (m_name == "fadein") {
        // Stored as the text "false" or "true", not as a number; every integer but 0 gives "true".
        set.add(CExtraParamsStringValue::create("fadein",
                                                getSelectedValue() == 0 ? "false" : "true"));
    }
}

}  // namespace med
