// authed/data/volume.h: the file tree an authored disc carries besides its
// video: folders and files, each with its name on the disc and its origin.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "authed_data_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace authed::data {

class CVolumeFolder;

/// An item of the tree, held through `peru::P`; a folder holds its
/// children, an item's parent link does not own. Main thread. `copyFrom`
/// raises `peru::CCastError` for a source of the other kind; reading raises
/// `peru::CParseError` "Error parsing integer." for a size that is no whole
/// number.
class AUTHED_DATA_EXPORT CVolumeItem : public peru::CObject {
public:
    ~CVolumeItem() override;

    /// `context` is the caller's; it is passed on to the children only.
    virtual void writeXml(wxXmlNode* node, void* context);
    virtual void readXml(const wxXmlNode* node, void* context);
    virtual bool isFolder() const = 0;
    virtual void copyFrom(const peru::P<CVolumeItem>& source);

    wxString getName() const { return m_name; }
    void setName(const wxString& name) { m_name = name; }
    wxFileName getOrigin() const { return m_origin; }
    void setOrigin(const wxFileName& origin) { m_origin = origin; }
    /// Null unless the item is in a folder.
    CVolumeFolder* getParent() const { return m_parent; }
    void setParent(CVolumeFolder* parent) { m_parent = parent; }

protected:
    CVolumeItem();

private:
    wxString m_name;
    wxFileName m_origin;
    CVolumeFolder* m_parent = nullptr;
};

/// A folder: its children in insertion order (elements "folder" and "file").
class AUTHED_DATA_EXPORT CVolumeFolder : public CVolumeItem {
public:
    CVolumeFolder();
    CVolumeFolder(const wxString& name, const wxFileName& origin);
    ~CVolumeFolder() override;

    void writeXml(wxXmlNode* node, void* context) override;
    /// Appends the children read after the existing ones.
    void readXml(const wxXmlNode* node, void* context) override;
    bool isFolder() const override { return true; }
    /// Appends deep copies of the source's children after the existing ones.
    void copyFrom(const peru::P<CVolumeItem>& source) override;

    virtual void clear();
    virtual void removeAllChildren();
    virtual void addChild(const peru::P<CVolumeItem>& item);
    /// Removes every place where the item stands.
    virtual void removeChild(const peru::P<CVolumeItem>& item);

    int32_t getChildCount() const { return int32_t(m_children.size()); }
    /// `index` below the count.
    peru::P<CVolumeItem> getChild(int32_t index) const { return m_children.at(size_t(index)); }

private:
    std::vector<peru::P<CVolumeItem>> m_children;
};

/// A file with its size in bytes ("size").
class AUTHED_DATA_EXPORT CVolumeFile : public CVolumeItem {
public:
    CVolumeFile();
    ~CVolumeFile() override;

    void writeXml(wxXmlNode* node, void* context) override;
    void readXml(const wxXmlNode* node, void* context) override;
    bool isFolder() const override { return false; }
    void copyFrom(const peru::P<CVolumeItem>& source) override;

    int64_t getSize() const { return m_size; }
    void setSize(int64_t size) { m_size = size; }

private:
    int64_t m_size = 0;
};

/// The root folder, named with the localised "Root".
class AUTHED_DATA_EXPORT CVolume : public CVolumeFolder {
public:
    CVolume();
    ~CVolume() override;
};

}  // namespace authed::data
