// graphics/skin/state.cpp: states, their layers' XML and sizes.
#include "graphics/skin/state.h"

#include <wx/xml/xml.h>

#include "graphics/skin/layer.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics::skin {

namespace {

/// The element-wise maximum of the layers' sizes; (0, 0) without layers.
template <class F>
SPoint largestOf(const std::vector<peru::P<CLayer>>& layers, F sizeOf) {
    SPoint size;
    for (size_t i = 0; i < layers.size(); ++i) {
        SPoint layer = sizeOf(*layers[i]);
        // Starting from the first layer lets a negative size through: a single layer of (-4, 10)
        // gives (-4, 10), not (0, 10). With layers of (30, 5) and (10, 20) the result is (30, 20),
        // which no single layer need have.
        size = i == 0 ? layer : size.maximum(layer);
    }
    return size;
}

}  // namespace

CState::CState(const wxString& name) : m_name(name) {}

CState::~CState() = default;

peru::P<CState> CState::create(const wxString& name) { return peru::newObject<CState>(name); }

// A null layer is ignored, so the sizing and writing loops can dereference each entry. The
// position in the list is also the painting order.
void CState::addLayer(const peru::P<CLayer>& layer) {
    if (layer)
        m_layers.push_back(layer);
}

void CState::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    wxutil::setXmlAttribute(node, "name", m_name);
    wxXmlNode* layers = wxutil::addXmlChild(node, "layers");
    for (const auto& layer : m_layers)
        layer->writeXml(wxutil::addXmlChild(layers, layer->getTypeName()), store);
}

void CState::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    // The stored name replaces the one given at creation. CSkin::readXml has already matched the
    // element by the old name; later lookups and writes use the new one.
    wxutil::readAttribute(node, "name", m_name);
    const wxXmlNode* layers = wxutil::findChildNode(node, "layers");
    if (!layers)
        return;
    for (const wxXmlNode* child = layers->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (peru::P<CLayer> layer = createLayer(child->GetName())) {
            layer->readXml(child, store);
            // Added only once it has been read, so an exception leaves no half-read layer behind.
            // Existing layers are not cleared: reading into a filled state stacks the new ones on
            // top.
            m_layers.push_back(layer);
        }
    }
}

SPoint CState::getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                          IAnimationSource* animation) {
    return largestOf(m_layers,
                     [&](CLayer& layer) { return layer.getMinSize(graphics, text, animation); });
}

SPoint CState::getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                               IAnimationSource* animation, int width) {
    return largestOf(m_layers, [&](CLayer& layer) {
        return layer.getSizeForWidth(graphics, text, animation, width);
    });
}

}  // namespace graphics::skin
