// graphics/skin/animation_layer.h: the picture layer: a picture of its own,
// one the drawn element supplies, or one stored per property, drawn at its
// natural size, stretched with fixed borders, or tiled. The pictures wait in
// the memory object swapper while nobody draws them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "graphics/skin/layer.h"

class wxBitmap;

namespace peru {
class IDynamicMemoryObjectSwapper;
}

namespace graphics::skin {

/// Type name "animation", kind 1. Made with `create` (or `createLayer`);
/// owned by its state. Main thread: its pictures are toolkit bitmaps.
/// Reading a handle the swapper no longer knows raises the swapper's
/// `peru::CError`; an entry of another class `peru::CCastError`.
class GRAPHICS_SKIN_EXPORT CAnimationLayer : public CLayer {
public:
    enum EScaling : int { kResize = 0, kTile = 1 };

    CAnimationLayer();
    /// Removes its pictures from the swapper.
    ~CAnimationLayer() override;
    static peru::P<CAnimationLayer> create();

    void paint(SPaintContext& context, TEffectGraphicsContext& graphics, const SRect& rect,
               ITextSource* text, IAnimationSource* animation,
               ICustomLayerPainter* custom) override;
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    wxString getTypeName() const override { return "animation"; }
    bool isTextLayer() const override { return false; }
    /// Margins plus the picture's size, or plus the scale margins when it
    /// is stretched freely.
    SPoint getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                      IAnimationSource* animation) override;
    int getKind() const override { return kLayerAnimation; }

    /// A copy of the picture to draw (own, the source's for the property,
    /// the stored one for the property); null when there is none.
    std::unique_ptr<wxBitmap> getBitmap(IAnimationSource* animation);
    /// A copy of the own picture; without one the swapper's error for an
    /// unknown key.
    std::unique_ptr<wxBitmap> getOwnBitmap();

    /// Replaces the own picture (an invalid one removes it).
    void setOwnBitmap(const wxBitmap& bitmap);
    /// Stores a picture for a property name.
    void setPropertyBitmap(const wxString& property, const wxBitmap& bitmap);
    bool hasOwnBitmap() const { return m_ownPicture != 0; }

    bool isScalingEnabled() const { return m_scalingEnabled; }
    void setScalingEnabled(bool on) { m_scalingEnabled = on; }
    bool isScalingProportional() const { return m_scalingProportional; }
    void setScalingProportional(bool on) { m_scalingProportional = on; }
    const SMargins& getScaleMargins() const { return m_scaleMargins; }
    void setScaleMargins(const SMargins& margins) { m_scaleMargins = margins; }
    int getScaling() const { return m_scaling; }
    void setScaling(int mode) { m_scaling = mode; }
    const wxString& getPictureProperty() const { return m_pictureProperty; }
    void setPictureProperty(const wxString& property) { m_pictureProperty = property; }

    static CAnimationLayer* castFrom(peru::IBase* object);

private:
    /// A copy of the picture under `handle`, which the picture then leaves
    /// for a new handle (the swapper hands objects back only by taking
    /// them out).
    std::unique_ptr<wxBitmap> copyOut(uint64_t& handle);
    uint64_t keep(const wxBitmap& bitmap, bool swapNow);
    void writePicture(wxXmlNode* parent, const wxString& name, uint64_t& handle,
                      IResourceOutputStore* store);
    uint64_t readPicture(const wxXmlNode* parent, const wxString& name,
                         IResourceInputStore* store);

    uint64_t m_ownPicture = 0;
    bool m_scalingEnabled = true;
    bool m_scalingProportional = false;
    SMargins m_scaleMargins;
    int m_scaling = kResize;
    wxString m_pictureProperty;
    std::map<wxString, uint64_t> m_propertyPictures;
    peru::P<peru::IDynamicMemoryObjectSwapper> m_swapper;
};

/// A bitmap with a mask as one with alpha: opaque where the masked picture
/// is not transparent (threshold 128), clear elsewhere; others unchanged.
GRAPHICS_SKIN_EXPORT wxBitmap maskToAlpha(const wxBitmap& bitmap);

}  // namespace graphics::skin
