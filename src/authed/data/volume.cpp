// authed/data/volume.cpp: the disc volume tree and its XML form.
#include "authed/data/volume.h"

#include <wx/xml/xml.h>

#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

// Keeps a tree of folders and files and carries it to and from XML by recursion: a folder handles
// its own attributes through the base class, then its children. Folders own their children by
// counted reference, while a child points back with a plain pointer, so linking and unlinking must
// keep both sides in step. Reading and copying add to a folder; they do not empty it first.
CVolumeItem::CVolumeItem() = default;

CVolumeItem::~CVolumeItem() = default;

void CVolumeItem::writeXml(wxXmlNode* node, void*) {
    wxutil::setXmlAttribute(node, "name", m_name);
    // An origin that is not set is left out; reading then finds empty text and keeps the origin
    // the item has.
    if (m_origin.IsOk())
        wxutil::setXmlAttribute(node, "origin", m_origin.GetFullPath());
}

void CVolumeItem::readXml(const wxXmlNode* node, void*) {
    wxutil::readAttribute(node, "name", m_name);
    wxString origin;
    wxutil::readAttribute(node, "origin", origin);
    if (origin.empty())
        return;
    if (isFolder()) {
        m_origin.Clear();
        // `Assign` would take the last part of a path such as "/art/menus" for a file name;
        // `AssignDir` keeps all of it as folders.
        m_origin.AssignDir(origin);
    } else {
        m_origin.Assign(origin);
    }
}

// Leaves the parent link alone: a copy gets its place from the folder it is added to.
void CVolumeItem::copyFrom(const peru::P<CVolumeItem>& source) {
    m_name = source->m_name;
    m_origin = source->m_origin;
}

CVolumeFolder::CVolumeFolder() = default;

CVolumeFolder::CVolumeFolder(const wxString& name, const wxFileName& origin) {
    setName(name);
    setOrigin(origin);
}

CVolumeFolder::~CVolumeFolder() {
    // Others may still hold a child, whose plain parent pointer would otherwise dangle.
    for (const peru::P<CVolumeItem>& child : m_children)
        child->setParent(nullptr);
}

void CVolumeFolder::writeXml(wxXmlNode* node, void* context) {
    CVolumeItem::writeXml(node, context);
    for (const peru::P<CVolumeItem>& child : m_children)
        child->writeXml(wxutil::addXmlChild(node, child->isFolder() ? "folder" : "file"), context);
}

void CVolumeFolder::readXml(const wxXmlNode* node, void* context) {
    CVolumeItem::readXml(node, context);
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        peru::P<CVolumeItem> item;
        if (child->GetName().IsSameAs("folder", false))
            item = peru::newObject<CVolumeFolder>();
        else if (child->GetName().IsSameAs("file", false))
            item = peru::newObject<CVolumeFile>();
        else
            continue;
        item->readXml(child, context);
        item->setParent(this);
        m_children.push_back(item);
    }
}

void CVolumeFolder::copyFrom(const peru::P<CVolumeItem>& source) {
    auto* folder = peru::cast<CVolumeFolder>(source.get());
    CVolumeItem::copyFrom(source);
    const std::vector<peru::P<CVolumeItem>> children = folder->m_children;  // the source may be this folder
    for (const peru::P<CVolumeItem>& child : children) {
        peru::P<CVolumeItem> copy;
        if (child->isFolder())
            copy = peru::newObject<CVolumeFolder>();
        else
            copy = peru::newObject<CVolumeFile>();
        // Recursion fills a whole subfolder before it is linked in. A folder holding A and B,
        // copied from itself, ends as A, B and copies of both.
        copy->copyFrom(child);
        addChild(copy);
    }
}

void CVolumeFolder::clear() { removeAllChildren(); }

void CVolumeFolder::removeAllChildren() {
    for (const peru::P<CVolumeItem>& child : m_children)
        child->setParent(nullptr);
    m_children.clear();
}

void CVolumeFolder::addChild(const peru::P<CVolumeItem>& item) {
    m_children.push_back(item);
    item->setParent(this);
}

void CVolumeFolder::removeChild(const peru::P<CVolumeItem>& item) {
    peru::P<CVolumeItem> kept = item;  // the list may hold the last reference
    for (auto it = m_children.begin(); it != m_children.end();) {
        if (it->get() == item.get()) {
            (*it)->setParent(nullptr);
            // `erase` answers the next position, so stepping on here as well would skip an entry:
            // removing A from A, A, B must leave B.
            it = m_children.erase(it);
        } else {
            ++it;
        }
    }
}

CVolumeFile::CVolumeFile() = default;

CVolumeFile::~CVolumeFile() = default;

void CVolumeFile::writeXml(wxXmlNode* node, void* context) {
    CVolumeItem::writeXml(node, context);
    wxutil::setXmlInt64Attribute(node, "size", m_size);
}

void CVolumeFile::readXml(const wxXmlNode* node, void* context) {
    CVolumeItem::readXml(node, context);
    wxutil::getXmlAttributeInt64(node, "size", m_size);
}

void CVolumeFile::copyFrom(const peru::P<CVolumeItem>& source) {
    CVolumeItem::copyFrom(source);
    m_size = peru::cast<CVolumeFile>(source.get())->m_size;
}

// The root starts with an empty origin, so none is written for it until one is set.
CVolume::CVolume()
    : CVolumeFolder(wxutil::localizeWx(peru::String("aed.CVolume.Root"), peru::String("Root")),
                    wxFileName()) {}

CVolume::~CVolume() = default;

}  // namespace authed::data
