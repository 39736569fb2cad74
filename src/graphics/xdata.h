// graphics/xdata.h: the typed extra data of a document: text, rectangle and
// integer values under keys, written as the document's "xdata" child.
#pragma once

#include <map>
#include <vector>

#include <wx/string.h>

#include "graphics/rect.h"
#include "graphics_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {

class IResourceInputStore;
class IResourceOutputStore;

/// One value. Reference counted; shared between stores until replaced.
class GRAPHICS_EXPORT CXData : public peru::CObject {
public:
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store) = 0;
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store) = 0;
    virtual wxString getTypeName() const = 0;
    virtual peru::P<CXData> clone() const = 0;
    /// Counts as no value: `CXDatas::set` drops it.
    virtual bool isEmpty() const = 0;
};

/// "string": attribute "value", left out when empty.
class GRAPHICS_EXPORT CStringXData : public CXData {
public:
    explicit CStringXData(const wxString& text = wxString()) : m_text(text) {}
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    wxString getTypeName() const override { return "string"; }
    peru::P<CXData> clone() const override;
    bool isEmpty() const override { return m_text.empty(); }
    const wxString& getText() const { return m_text; }

private:
    wxString m_text;
};

/// "rect": child rectangle "value".
class GRAPHICS_EXPORT CRectXData : public CXData {
public:
    explicit CRectXData(const SRect& rect = SRect()) : m_rect(rect) {}
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    wxString getTypeName() const override { return "rect"; }
    peru::P<CXData> clone() const override;
    /// Only the all-zero rectangle.
    bool isEmpty() const override;
    const SRect& getRect() const { return m_rect; }

private:
    SRect m_rect;
};

/// "int": attribute "value"; never empty.
class GRAPHICS_EXPORT CIntXData : public CXData {
public:
    explicit CIntXData(int value = 0) : m_value(value) {}
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    wxString getTypeName() const override { return "int"; }
    peru::P<CXData> clone() const override;
    bool isEmpty() const override { return false; }
    int getValue() const { return m_value; }

private:
    int m_value;
};

/// Keys in ordinal order; a key may be present without a value, which
/// counts as absent everywhere.
class GRAPHICS_EXPORT CXDatas : public peru::CObject {
public:
    static peru::P<CXDatas> create();

    /// One child per key holding a value: its name the key, "type" first.
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store);
    /// Each child of a known "type" replaces its key; others are skipped.
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store);

    void set(const wxString& key, CXData* value);
    /// Null when the key holds no value.
    peru::P<CXData> get(const wxString& key);
    void setString(const wxString& key, const wxString& text);
    void setInt(const wxString& key, int value);
    /// 0 unless the key holds an integer.
    int getInt(const wxString& key);
    void remove(const wxString& key);
    std::vector<wxString> getKeys() const;
    bool isEmpty() const;
    /// Values that count as empty are left out.
    peru::P<CXDatas> clone() const;

private:
    std::map<wxString, peru::P<CXData>> m_entries;
};

}  // namespace graphics
