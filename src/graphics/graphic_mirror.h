// graphics/graphic_mirror.h: the reflection element, the stencil document
// of masked painting and the split of a page into layers of one kind.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>

#include "graphics/element_types.h"
#include "graphics/graphic_container.h"

namespace graphics {

/// Shows the elements of its document (shared with the page, not copied)
/// upside down in its own rectangle, fading out towards the bottom.
class GRAPHICS_EXPORT CGraphicMirror : public CGraphicElement {
public:
    CGraphicMirror();
    ~CGraphicMirror() override;
    /// Raises `peru::CCastError` when a non-null object is no mirror.
    static CGraphicMirror* castFrom(peru::IBase* object);

    peru::P<CGraphicDocument> getDocument() const { return m_document; }
    void setDocument(CGraphicDocument* document) { m_document = document; }

    void paint(SPaintContext& context) override;
    bool isEmpty() const override { return !m_document; }
    /// A new mirror with a new document of the same elements.
    peru::P<CGraphicElement> clone() override;
    /// Shares the other mirror's document.
    void copyFrom(peru::IBase* other) override;
    int getType() const override { return kTypeMirror; }
    wxString getCustomTypeName() const override { return wxString(); }
    /// Also "graphic-document" when there is a document.
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    /// A document that leads back to this mirror loses the elements that
    /// close the loop.
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;

    /// Whether `document` holds `mirror`, directly or through mirrors.
    static bool reaches(const CGraphicContainer& document, const CGraphicMirror* mirror, int depth = 0);

private:
    /// Takes out of `document` the elements that lead back to this mirror.
    void cutLoopsBackTo(CGraphicDocument& document);

    peru::P<CGraphicDocument> m_document;
};

/// A document whose elements are a stencil; the stencil bitmap is cached
/// until an element changes or the device box moves.
class GRAPHICS_EXPORT CGraphicDocumentMask : public CGraphicContainer {
public:
    CGraphicDocumentMask();
    ~CGraphicDocumentMask() override;
    static void create(peru::P<CGraphicDocumentMask>& out);

    /// Drops the cached stencil; the bounding box stays as it is.
    void graphicChanged(CGraphicBase* graphic) override;
    /// Owned by the mask; valid until it changes or is asked again. Null
    /// for a target of no pixels.
    wxBitmap* getMaskBitmap(const SPaintContext& context);

private:
    std::unique_ptr<wxBitmap> m_maskBitmap;
    SRect m_maskKey;
};

/// Consecutive elements of one kind: 0 ordinary, 1 a full-frame movie.
class GRAPHICS_EXPORT CGraphicLayer : public peru::CObject {
public:
    explicit CGraphicLayer(int kind) : m_kind(kind) {}
    int getKind() const { return m_kind; }
    bool isEmpty() const { return m_elements.empty(); }
    std::vector<peru::P<CGraphicElement>>& elements() { return m_elements; }

private:
    std::vector<peru::P<CGraphicElement>> m_elements;
    int m_kind;
};

class GRAPHICS_EXPORT CGraphicLayers : public peru::CObject {
public:
    peru::P<CGraphicLayer> addLayer(int kind);
    peru::P<CGraphicLayer> getLastLayer() const;
    /// The top layer when it suits the kind; each movie gets its own.
    peru::P<CGraphicLayer> getLayerFor(int kind);
    const std::vector<peru::P<CGraphicLayer>>& getLayers() const { return m_layers; }

private:
    std::vector<peru::P<CGraphicLayer>> m_layers;
};

}  // namespace graphics
