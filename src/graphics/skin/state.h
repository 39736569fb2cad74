// graphics/skin/state.h: one state of a skin ("normal", "hover", ...): an
// ordered stack of layers, the first at the bottom.
#pragma once

#include <vector>

#include <wx/string.h>

#include "graphics/point.h"
#include "graphics_skin_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
class TEffectGraphicsContext;
}  // namespace graphics

namespace graphics::skin {

class CLayer;
class IAnimationSource;
class ITextSource;

/// Made by its skin (`create`), owned by it. Main thread; throws what the
/// layers and stores throw.
class GRAPHICS_SKIN_EXPORT CState : public peru::CObject {
public:
    explicit CState(const wxString& name);
    ~CState() override;
    static peru::P<CState> create(const wxString& name);

    /// "name", then "layers" with one child per layer named by its type.
    virtual void writeXml(wxXmlNode* node, IResourceOutputStore* store);
    /// Appends the layers of known type names; others are skipped.
    virtual void readXml(const wxXmlNode* node, IResourceInputStore* store);
    /// The larger of the layers' minimum sizes; (0, 0) without layers.
    virtual SPoint getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                              IAnimationSource* animation);
    virtual SPoint getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                                   IAnimationSource* animation, int width);

    wxString getName() const { return m_name; }
    const std::vector<peru::P<CLayer>>& getLayers() const { return m_layers; }
    void addLayer(const peru::P<CLayer>& layer);

private:
    wxString m_name;
    std::vector<peru::P<CLayer>> m_layers;
};

}  // namespace graphics::skin
