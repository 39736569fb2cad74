// med/effects/extra_params_value.h: one named effect parameter and its five typed
// kinds, each making the matching parameter node of the movie description.
#pragma once

#include <cstdint>

#include <wx/filename.h>
#include <wx/string.h>

#include "moviedisc/infilexml/filter_param.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// A named value of a parameter set. Made by the kinds' `create`, shared by
/// every set that holds it (adding never copies). The name never changes;
/// only a string value's text can. Confined to the thread that writes.
class MED_EXPORT CExtraParamsValue : public peru::CObject {
public:
    explicit CExtraParamsValue(const wxString& name) : m_name(name) {}
    wxString getName() const { return m_name; }
    /// A new movie-description node with the name and the value.
    virtual peru::P<moviedisc::infilexml::CFilterParam> createNode() const = 0;

private:
    wxString m_name;
};

class MED_EXPORT CExtraParamsBooleanValue : public CExtraParamsValue {
public:
    CExtraParamsBooleanValue(const wxString& name, bool value)
        : CExtraParamsValue(name), m_value(value) {}
    static peru::P<CExtraParamsBooleanValue> create(const wxString& name, bool value);
    bool getValue() const { return m_value; }
    peru::P<moviedisc::infilexml::CFilterParam> createNode() const override;

private:
    bool m_value;
};

class MED_EXPORT CExtraParamsFloatValue : public CExtraParamsValue {
public:
    CExtraParamsFloatValue(const wxString& name, double value)
        : CExtraParamsValue(name), m_value(value) {}
    static peru::P<CExtraParamsFloatValue> create(const wxString& name, double value);
    double getValue() const { return m_value; }
    peru::P<moviedisc::infilexml::CFilterParam> createNode() const override;

private:
    double m_value;
};

class MED_EXPORT CExtraParamsIntegerValue : public CExtraParamsValue {
public:
    CExtraParamsIntegerValue(const wxString& name, int32_t value)
        : CExtraParamsValue(name), m_value(value) {}
    static peru::P<CExtraParamsIntegerValue> create(const wxString& name, int32_t value);
    int32_t getValue() const { return m_value; }
    peru::P<moviedisc::infilexml::CFilterParam> createNode() const override;

private:
    int32_t m_value;
};

class MED_EXPORT CExtraParamsStringValue : public CExtraParamsValue {
public:
    CExtraParamsStringValue(const wxString& name, const wxString& value)
        : CExtraParamsValue(name), m_value(value) {}
    static peru::P<CExtraParamsStringValue> create(const wxString& name, const wxString& value);
    wxString getValue() const { return m_value; }
    /// Seen by every set that shares this value.
    void setValue(const wxString& value) { m_value = value; }
    peru::P<moviedisc::infilexml::CFilterParam> createNode() const override;

private:
    wxString m_value;
};

/// A file; its node holds the "file" URI text of the full path.
class MED_EXPORT CExtraParamsURIValue : public CExtraParamsValue {
public:
    CExtraParamsURIValue(const wxString& name, const wxFileName& file)
        : CExtraParamsValue(name), m_file(file) {}
    static peru::P<CExtraParamsURIValue> create(const wxString& name, const wxFileName& file);
    wxFileName getValue() const { return m_file; }
    peru::P<moviedisc::infilexml::CFilterParam> createNode() const override;

private:
    wxFileName m_file;
};

}  // namespace med
