// graphics/graphic_element.h: what every member of a graphic document adds
// to the geometry of `CGraphicBase`: identity for the resource stores,
// content bindings, groups, flags, the common XML part, copying and the hit
// tests. Each kind of element derives from it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "graphics/graphic_base.h"
#include "graphics/resource_store.h"
#include "graphics_export.h"

namespace graphics {

/// Reference counted; made by its class's creator (element_types.h). One
/// thread at a time.
class GRAPHICS_EXPORT CGraphicElement : public CGraphicBase, public virtual IReusableResource {
public:
    CGraphicElement();
    ~CGraphicElement() override;

    /// The name, else the display text of the type.
    wxString getDisplayName() const override;
    wxString getHintText() const override;

    /// Whether a document point lies in the unrotated rectangle turned by
    /// the rotation (left and top edges inside).
    virtual bool hitTest(const SPoint& point);
    /// Whether the point, in the context's device coordinates, falls on a
    /// pixel the element leaves (nearly) transparent; renders off screen
    /// and caches the alpha values until the box changes.
    virtual bool isTransparentAt(double x, double y, const SPaintContext& context);
    /// A new element of the same class with this one's properties.
    virtual peru::P<CGraphicElement> clone() = 0;
    /// The common properties of another element; anything else is ignored.
    virtual void copyFrom(peru::IBase* other);
    virtual int getType() const = 0;
    /// Empty for built-in kinds; a registered factory's name otherwise.
    virtual wxString getCustomTypeName() const = 0;
    virtual void setColoured(bool on);
    virtual bool isColoured() const;
    virtual void setHintText(const wxString& text);
    /// Drops pictures, texts and other content; nothing here.
    virtual void clearContent();
    virtual bool overlaps(CGraphicElement* other);

    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    int64_t getUniqueId() override;

    const wxString& getContentId() const { return m_contentId; }
    void setContentId(const wxString& id) { m_contentId = id; }
    int getContentIndex() const { return m_contentIndex; }
    void setContentIndex(int index) { m_contentIndex = index; }
    const wxString& getTextId() const { return m_textId; }
    void setTextId(const wxString& id) { m_textId = id; }
    bool isModified() const { return m_modified; }
    void setModified(bool on) { m_modified = on; }

    bool hasGroups() const;
    /// The groups with value true, ascending.
    std::vector<int> getGroups() const;
    void setGroups(const std::vector<int>& groups);
    bool isInGroup(int group);
    void addToGroup(int group);
    void removeFromGroup(int group);
    bool sharesGroupWith(CGraphicElement* other) const;
    /// The tags with value true, in name order.
    std::vector<wxString> getTags() const;

    void clearHitCache();
    /// Raises `peru::CCastError` when a non-null object is no element.
    static CGraphicElement* castFrom(peru::IBase* object);

protected:
    /// The hint text as set, without the default of empty elements.
    const wxString& getOwnHintText() const { return m_hintText; }
    /// A new default element of the source's class after `copyFrom`.
    template <class T>
    static peru::P<CGraphicElement> cloneOf(T* source) {
        peru::P<T> copy = peru::newObject<T>();
        copy->copyFrom(source);
        return copy;
    }

private:
    std::map<int32_t, bool> m_groups;
    bool m_coloured = true;
    bool m_modified = false;
    wxString m_contentId;
    int m_contentIndex = 0;
    wxString m_textId;
    wxString m_hintText;
    std::unique_ptr<uint8_t[]> m_hitMask;
    SRect m_hitBox;
};

}  // namespace graphics
