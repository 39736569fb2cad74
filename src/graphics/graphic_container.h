// graphics/graphic_container.h: the ordered element list of a graphic
// document with its cached bounding box, optional content box, extra data
// and XML form; `CGraphicDocument` is the concrete document class.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "graphics/graphic_element.h"
#include "graphics/i_graphic_listener.h"
#include "graphics/xdata.h"
#include "graphics_export.h"

namespace graphics {

class CGraphicDocument;
class CGraphicDocumentMask;

/// Listens to each of its elements (elements are shared, never copied by
/// the list operations). Index 0 is painted first. One thread at a time.
class GRAPHICS_EXPORT CGraphicContainer : public peru::CObject, public virtual IGraphicListener {
public:
    CGraphicContainer();
    ~CGraphicContainer() override;

    /// Marks the bounding box stale.
    void graphicChanged(CGraphicBase* graphic) override;
    virtual void beginUpdate();
    /// The outermost end marks the box stale.
    virtual void endUpdate();
    virtual void computeBoundingBox();
    /// Keeps the extra data; drops the content box.
    virtual void clear();
    /// The visible elements in list order.
    virtual void paint(SPaintContext& context);

    void add(CGraphicElement* element);
    void appendElements(const std::vector<peru::P<CGraphicElement>>& elements);
    void appendElementsOf(const CGraphicContainer& other);
    /// `index` must lie in 0..count-1.
    peru::P<CGraphicElement> getElement(int index) const;
    int getCount() const { return static_cast<int>(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }
    int indexOf(const CGraphicElement* element) const;
    bool hasElementWithTag(const wxString& tag) const;
    peru::P<CGraphicElement> findElementWithTag(const wxString& tag) const;
    /// The last occurrence; false when absent.
    bool removeElement(CGraphicElement* element);
    bool removeElementsWithTag(const wxString& tag);
    bool removeSelectedElements();
    /// Here and, recursively, inside the documents of the mirrors listed.
    void replaceElement(CGraphicElement* oldElement, CGraphicElement* newElement);
    /// Moves the first occurrence not at `target` there; the others shift.
    void moveElement(CGraphicElement* element, int target);
    void setAllVisible(bool visible);
    void addTagToAll(const wxString& tag);
    /// Distinct, in ordinal order.
    std::vector<wxString> getAllTags() const;
    /// The topmost visible element whose state shares a bit with
    /// `stateMask` and that is hit at the point; one tagged
    /// "transparent-hit" is passed through where it is transparent.
    peru::P<CGraphicElement> elementAt(double x, double y, const SPaintContext& context,
                                       int stateMask);
    /// Topmost first; see the editor's rectangle selection.
    std::vector<peru::P<CGraphicElement>> elementsInRect(double x, double y, double width,
                                                         double height, int stateMask) const;
    void paintInRect(SPaintContext& context, const SRect& rect);
    /// Paints through the stencil of `mask`: the layer shows only where the
    /// mask document draws. Without a mask, or with an empty one, a plain
    /// `paint`. Answers 0.
    int paintMasked(SPaintContext& context, CGraphicDocumentMask* mask);

    SRect getBoundingBox();
    /// The explicit content box, else the bounding box.
    SRect getContentBox();
    void setContentBox(const SRect& box);
    bool hasContentBox() const { return m_hasContentBox; }
    void transformAll(const SMatrix& matrix);
    /// Moves and scales the content box onto `target`; an axis of extent 0
    /// keeps its scale.
    void fitToRect(const SRect& target);
    peru::P<CXDatas> getXDatas() const { return m_extraData; }

    /// "version", "bounding-box", "content-box", the elements, "xdata".
    void writeXml(wxXmlNode* node, IResourceOutputStore* store);
    /// Replaces the content; on an error the elements read so far stay.
    void readXml(const wxXmlNode* node, IResourceInputStore* store);

protected:
    /// Copies of the elements into `target`, mirrors pointed at the copies.
    void deepCopyInto(CGraphicDocument& target) const;

private:
    void append(CGraphicElement* element);
    void removeAt(size_t index);
    void stopListeningUnlessListed(CGraphicElement* element);
    void replaceElement(CGraphicElement* oldElement, CGraphicElement* newElement, int depth);

    std::vector<peru::P<CGraphicElement>> m_elements;
    int32_t m_updateDepth = 0;
    bool m_boundingBoxValid = false;
    SRect m_boundingBox;
    bool m_hasContentBox = false;
    SRect m_contentBox;
    peru::P<CXDatas> m_extraData;
};

class GRAPHICS_EXPORT CGraphicDocument : public CGraphicContainer {
public:
    static peru::P<CGraphicDocument> create();
    /// A deep copy: cloned elements, cloned extra data, mirrors reflecting
    /// the copies.
    peru::P<CGraphicDocument> clone() const;
};

/// Mirrors reach other documents through their own; walks that follow
/// them stop at this depth.
constexpr int kMaxMirrorDepth = 16;

}  // namespace graphics
