// graphics/skin/layer.h: what every layer of a skin state has: alignment,
// content margins, painting, sizes and the common XML part; and the layer
// factory. The layer kinds are in animation_layer.h, text_layer.h and
// custom_layer.h.
#pragma once

#include <wx/string.h>

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_skin_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
class TEffectGraphicsContext;
struct SPaintContext;
}  // namespace graphics

namespace graphics::skin {

class IAnimationSource;
class ICustomLayerPainter;
class ITextSource;

/// Kind bits by which the state painter picks layers.
enum ELayerKind : int { kLayerAnimation = 1, kLayerText = 2, kLayerCustom = 4 };

/// Owned by its state; made with `createLayer` or the class's `create`.
/// Main thread; throws what the stores throw.
class GRAPHICS_SKIN_EXPORT CLayer : public peru::CObject {
public:
    /// Draws into `rect` (pixels of `graphics`); the sources may be null.
    virtual void paint(SPaintContext& context, TEffectGraphicsContext& graphics, const SRect& rect,
                       ITextSource* text, IAnimationSource* animation,
                       ICustomLayerPainter* custom) = 0;
    /// "content-margins", "horzalign", "vertalign".
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store);
    /// Each value only when present and readable.
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store);
    virtual wxString getTypeName() const = 0;
    virtual bool isTextLayer() const = 0;
    /// The absolute content margins (left + right, top + bottom).
    virtual SPoint getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                              IAnimationSource* animation);
    /// (width, height of `getMinSize`).
    virtual SPoint getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                                   IAnimationSource* animation, int width);
    virtual int getKind() const = 0;

    /// The part of `rect` inside the content margins (factors share out the
    /// room the absolute margins leave).
    SRect getContentRect(const SRect& rect) const;

    const SMargins& getContentMargins() const { return m_contentMargins; }
    void setContentMargins(const SMargins& margins) { m_contentMargins = margins; }
    double getHorizontalAlignment() const { return m_horizontalAlignment; }
    double getVerticalAlignment() const { return m_verticalAlignment; }
    /// 0 left or top, 0.5 centre, 1 right or bottom.
    void setAlignment(double horizontal, double vertical) {
        m_horizontalAlignment = horizontal;
        m_verticalAlignment = vertical;
    }

private:
    SMargins m_contentMargins;
    double m_horizontalAlignment = 0;
    double m_verticalAlignment = 0;
};

/// A new empty layer for "animation", "text" or "custom" (exact names);
/// null for any other name.
GRAPHICS_SKIN_EXPORT peru::P<CLayer> createLayer(const wxString& typeName);

/// The longest stored length a layer may have (margins, offsets, text
/// sizes), in raster pixels: the side of the largest animation canvas of the
/// pixel budget. A state's raster grows to its layers' minimum size only up
/// to this side.
inline constexpr double kMaxLayerLength = 4096;

/// `value` held to [-kMaxLayerLength, kMaxLayerLength]; 0 when not finite.
/// Lengths from files can ask for anything; this keeps sizes, rasters and
/// painting within the budget.
GRAPHICS_SKIN_EXPORT double clampLayerLength(double value);

/// Whether a rectangle can be drawn into: finite, a positive size and
/// within 65536 pixels of the origin. Margins and alignments from files can
/// ask for anything; a layer draws nothing elsewhere.
GRAPHICS_SKIN_EXPORT bool isDrawableRect(const SRect& rect);

/// Position of an extent inside a room: (int)((room - extent) * alignment +
/// origin), truncated toward zero.
GRAPHICS_SKIN_EXPORT int alignedPosition(double origin, double room, double extent,
                                         double alignment);

}  // namespace graphics::skin
