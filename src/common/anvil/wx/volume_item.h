// common/anvil/wx/volume_item.h: the folders and files of a data volume.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "common_anvil_wx_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace common::anvil::wx {

class CFolder;

/// A named entry on the disc with the local file or folder it comes from.
/// Made with `peru::newObject`; a folder holds its children strongly and is
/// their (weak) parent. One thread at a time. `copyFrom` raises
/// `peru::CCastError` for an item of the other kind.
class COMMON_ANVIL_WX_EXPORT CVolumeItem : public peru::CObject {
public:
    CVolumeItem(const wxString& name, const wxFileName& localPath);

    virtual bool isFolder() const = 0;
    /// Copies name and local path (a folder also its children, a file its size).
    virtual void copyFrom(CVolumeItem* item);

    const wxString& getName() const { return m_name; }
    void setName(const wxString& name) { m_name = name; }
    const wxFileName& getLocalPath() const { return m_localPath; }
    void setLocalPath(const wxFileName& path) { m_localPath = path; }
    /// The enclosing folder; null for the root and for loose items.
    CFolder* getParent() const { return m_parent; }
    /// The enclosing folders below the root as directories, then the item's
    /// own name: as the last directory for a folder, as the file name for a
    /// file. The root's name never appears.
    wxFileName getDiscPath() const;

private:
    friend class CFolder;
    wxString m_name;
    wxFileName m_localPath;
    CFolder* m_parent = nullptr;
};

class COMMON_ANVIL_WX_EXPORT CFolder : public CVolumeItem {
public:
    CFolder(const wxString& name = wxString(), const wxFileName& localPath = wxFileName());
    ~CFolder() override;

    bool isFolder() const override { return true; }
    /// Deep copy of another folder's tree.
    void copyFrom(CVolumeItem* item) override;
    void clear() { removeAllChildren(); }
    void removeAllChildren();
    /// Appends `item` and becomes its parent.
    void addChild(const peru::P<CVolumeItem>& item);
    /// Removes every occurrence of `item` and clears its parent.
    void removeChild(CVolumeItem* item);
    int getChildCount() const { return int(m_children.size()); }
    /// Null outside 0 .. count - 1.
    peru::P<CVolumeItem> getChild(int index) const;

private:
    std::vector<peru::P<CVolumeItem>> m_children;
};

class COMMON_ANVIL_WX_EXPORT CFile : public CVolumeItem {
public:
    CFile(const wxString& name = wxString(), const wxFileName& localPath = wxFileName(),
          int64_t size = 0);

    bool isFolder() const override { return false; }
    void copyFrom(CVolumeItem* item) override;
    /// Bytes.
    int64_t getSize() const { return m_size; }
    void setSize(int64_t size) { m_size = size; }

private:
    int64_t m_size;
};

}  // namespace common::anvil::wx
