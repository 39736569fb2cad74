// graphics/skin/custom_layer.h: the layer whose content the drawn element
// paints itself (a movie's picture in a disc-menu button), optionally cut to
// the "normal" state of a shape skin.
#pragma once

#include <wx/image.h>

#include "graphics/skin/layer.h"

namespace graphics::skin {

class CSkin;
class CStatePainter;

/// Type name "custom", kind 4. Made with `create` (or `createLayer`); owned
/// by its state. The shape mask is rendered again only when the pixel size
/// changes. Main thread; throws what the stores and the shape's layers
/// throw, and `wxutil::CWXError` when reading finds a shape that holds
/// this layer itself.
class GRAPHICS_SKIN_EXPORT CCustomLayer : public CLayer {
public:
    CCustomLayer();
    ~CCustomLayer() override;
    static peru::P<CCustomLayer> create();

    /// Sizes under one pixel draw nothing; larger ones are held to the
    /// state painter's raster limit.
    void paint(SPaintContext& context, TEffectGraphicsContext& graphics, const SRect& rect,
               ITextSource* text, IAnimationSource* animation,
               ICustomLayerPainter* custom) override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    wxString getTypeName() const override { return "custom"; }
    bool isTextLayer() const override { return false; }
    int getKind() const override { return kLayerCustom; }

    /// The editor's placeholder (paint mode 2) and the custom painter's
    /// content.
    void paintContent(SPaintContext& context, TEffectGraphicsContext& graphics, const SRect& rect,
                      ITextSource* text, IAnimationSource* animation,
                      ICustomLayerPainter* custom);
    /// Renders the shape's "normal" state at the rectangle's pixel size.
    void renderShapeMask(SPaintContext& context, const SRect& rect);

    const wxString& getId() const { return m_id; }
    void setId(const wxString& id) { m_id = id; }
    peru::P<CSkin> getShape() const;
    void setShape(CSkin* shape);
    /// How often the mask was rendered so far.
    int getMaskRenderCountForTesting() const { return m_maskRenders; }

private:
    wxString m_id;
    peru::P<CSkin> m_shape;
    wxImage m_shapeMask;
    int m_maskRenders = 0;
    /// Set while the mask renders: a shape that (through stored ids) holds
    /// this layer again draws no mask inside its own.
    bool m_renderingMask = false;
};

}  // namespace graphics::skin
