// common/anvil/wx/volume_item.cpp
#include "common/anvil/wx/volume_item.h"

#include <algorithm>

#include "peru/cast.h"

namespace common::anvil::wx {

CVolumeItem::CVolumeItem(const wxString& name, const wxFileName& localPath)
    : m_name(name), m_localPath(localPath) {}

void CVolumeItem::copyFrom(CVolumeItem* item) {
    m_name = item->m_name;
    m_localPath = item->m_localPath;
}

wxFileName CVolumeItem::getDiscPath() const {
    std::vector<wxString> folders;
    if (isFolder() && m_parent)
        folders.push_back(m_name);
    for (const CFolder* folder = m_parent; folder && folder->getParent();
         folder = folder->getParent())
        folders.push_back(folder->getName());
    wxFileName path;
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        path.AppendDir(*it);
    if (!isFolder())
        path.SetFullName(m_name);
    return path;
}

CFolder::CFolder(const wxString& name, const wxFileName& localPath)
    : CVolumeItem(name, localPath) {}

CFolder::~CFolder() { removeAllChildren(); }

void CFolder::copyFrom(CVolumeItem* item) {
    CFolder* source = peru::cast<CFolder>(item);
    CVolumeItem::copyFrom(source);
    for (const peru::P<CVolumeItem>& child : source->m_children) {
        peru::P<CVolumeItem> copy;
        if (child->isFolder())
            copy = peru::newObject<CFolder>();
        else
            copy = peru::newObject<CFile>();
        copy->copyFrom(child.get());
        addChild(copy);
    }
}

void CFolder::removeAllChildren() {
    for (const peru::P<CVolumeItem>& child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
}

void CFolder::addChild(const peru::P<CVolumeItem>& item) {
    if (!item)
        return;
    m_children.push_back(item);
    item->m_parent = this;
}

void CFolder::removeChild(CVolumeItem* item) {
    const peru::P<CVolumeItem> kept(item);  // the last erase may drop the last reference
    m_children.erase(
        std::remove_if(m_children.begin(), m_children.end(),
                       [item](const peru::P<CVolumeItem>& child) { return child.get() == item; }),
        m_children.end());
    if (item && item->m_parent == this)
        item->m_parent = nullptr;
}

peru::P<CVolumeItem> CFolder::getChild(int index) const {
    if (index < 0 || index >= getChildCount())
        return nullptr;
    return m_children[size_t(index)];
}

CFile::CFile(const wxString& name, const wxFileName& localPath, int64_t size)
    : CVolumeItem(name, localPath), m_size(size) {}

void CFile::copyFrom(CVolumeItem* item) {
    CFile* source = peru::cast<CFile>(item);
    CVolumeItem::copyFrom(source);
    m_size = source->m_size;
}

}  // namespace common::anvil::wx
