// graphics/skin/animation_layer.cpp: picture layers, their swapped pictures
// and their XML.
#include "graphics/skin/animation_layer.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "graphics/effect_graphics_context.h"
#include "graphics/image_painter.h"
#include "graphics/resource_store.h"
#include "graphics/skin/i_animation_source.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/dynamic_memory_object_swapper.h"
#include "peru/wxutil/swapped_bitmap.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics::skin {

namespace {

/// Pictures of a layer are written with the store's PNG switch off (JPEG, or
/// JNG for pictures with transparency), and the switch restored.
class CPngSwitchOff {
public:
    // The former mode is read in the initializer list, before the body changes it. The store must
    // outlive this object, which keeps a plain pointer.
    explicit CPngSwitchOff(IResourceOutputStore* store) : m_store(store), m_was(store->isPngMode()) {
        store->setPngMode(false);
    }
    // Runs on every way out of the scope, including an exception thrown while the bitmap is being
    // written.
    ~CPngSwitchOff() { m_store->setPngMode(m_was); }

private:
    IResourceOutputStore* m_store;
    bool m_was;
};

/// Scale margins held to the picture: none negative, none beyond its side
/// (stored margins may be anything; the frame painter cuts within them).
SMargins fitMargins(const SMargins& margins, double width, double height) {
    // Copying first carries the factors over unchanged. On a picture 20 wide, a left margin of 30
    // becomes 20 and one of -5 becomes 0. `std::clamp` needs width and height to be no less than
    // 0.
    SMargins fitted = margins;
    fitted.left = std::clamp(margins.left, 0.0, width);
    fitted.right = std::clamp(margins.right, 0.0, width);
    fitted.top = std::clamp(margins.top, 0.0, height);
    fitted.bottom = std::clamp(margins.bottom, 0.0, height);
    return fitted;
}

}  // namespace

// Replaces a mask by an alpha channel that is either 0 or 255. A bitmap without a mask comes back
// as it is, so alpha it already has stays graded.
wxBitmap maskToAlpha(const wxBitmap& bitmap) {
    if (!bitmap.GetMask())
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // The pixels start uninitialised, which is fine because the loops set each one. The alpha
    // channel must exist before `SetAlpha` is called.
    wxImage result(width, height, false);
    result.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            result.SetRGB(x, y, image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            result.SetAlpha(x, y, image.IsTransparent(x, y, 128) ? 0 : 255);
        }
    return wxBitmap(result, 32);
}

CAnimationLayer::CAnimationLayer() : m_swapper(peru::getDynamicMemoryObjectSwapper()) {}

// A nonzero handle stands for a registration this layer must give back; 0 means no picture.
CAnimationLayer::~CAnimationLayer() {
    if (m_ownPicture)
        m_swapper->removeObject(m_ownPicture);
    for (const auto& [name, handle] : m_propertyPictures)
        if (handle)
            m_swapper->removeObject(handle);
}

peru::P<CAnimationLayer> CAnimationLayer::create() { return peru::newObject<CAnimationLayer>(); }

CAnimationLayer* CAnimationLayer::castFrom(peru::IBase* object) {
    return peru::query<CAnimationLayer>(object);
}

// Wraps a heap copy of the bitmap and registers it with the swapper. The layer keeps nothing but
// the returned handle, so losing that number means losing the way to remove the picture.
uint64_t CAnimationLayer::keep(const wxBitmap& bitmap, bool swapNow) {
    peru::P<wxutil::CSwappedBitmap> held = peru::newObject<wxutil::CSwappedBitmap>(new wxBitmap(bitmap));
    return m_swapper->registerObject(held.get(), swapNow);
}

// Takes the object out of the swapper, copies its bitmap and registers it again under a new
// handle. Callers must therefore pass the stored handle itself, not a copy of it, and it must be
// nonzero. Even a plain read changes the layer's state.
std::unique_ptr<wxBitmap> CAnimationLayer::copyOut(uint64_t& handle) {
    peru::P<peru::IDynamicMemoryObject> object = m_swapper->retrieveObject(handle);
    // The old number is spent once the object is out. Should something throw before the new
    // registration, the destructor finds 0 and does not remove a stale handle.
    handle = 0;
    auto* held = peru::cast<wxutil::CSwappedBitmap>(object.get());
    std::unique_ptr<wxBitmap> copy;
    if (held && held->getBitmap())
        copy = std::make_unique<wxBitmap>(*held->getBitmap());
    // Just used: it waits the swapper's delay before going out again.
    handle = m_swapper->registerObject(held, false);
    return copy;
}

std::unique_ptr<wxBitmap> CAnimationLayer::getOwnBitmap() { return copyOut(m_ownPicture); }

// Tries the layer's own picture, then the bitmap the animation supplies for the property, then the
// picture stored under that property. An unusable supplied bitmap falls through to the stored one.
// The caller owns the copy and gets null when no source has a picture.
std::unique_ptr<wxBitmap> CAnimationLayer::getBitmap(IAnimationSource* animation) {
    if (m_ownPicture)
        return copyOut(m_ownPicture);
    if (animation) {
        const wxBitmap* supplied = animation->getBitmap(m_pictureProperty);
        if (supplied && supplied->IsOk())
            return std::make_unique<wxBitmap>(*supplied);
    }
    if (!m_pictureProperty.empty() && !m_propertyPictures.empty()) {
        // `find` is used because indexing the map would add an empty entry for an unknown
        // property.
        auto found = m_propertyPictures.find(m_pictureProperty);
        if (found != m_propertyPictures.end() && found->second)
            return copyOut(found->second);
    }
    return nullptr;
}

void CAnimationLayer::setOwnBitmap(const wxBitmap& bitmap) {
    // The old registration goes before its handle is overwritten. An invalid bitmap leaves 0,
    // which clears the picture.
    if (m_ownPicture)
        m_swapper->removeObject(m_ownPicture);
    m_ownPicture = bitmap.IsOk() ? keep(bitmap, false) : 0;
}

void CAnimationLayer::setPropertyBitmap(const wxString& property, const wxBitmap& bitmap) {
    // Indexing creates a 0 handle for a new property. An invalid bitmap leaves such an entry in
    // the map, and the code that walks or searches the map skips it.
    uint64_t& handle = m_propertyPictures[property];
    if (handle)
        m_swapper->removeObject(handle);
    handle = bitmap.IsOk() ? keep(bitmap, false) : 0;
}

void CAnimationLayer::paint(SPaintContext& /*context*/, TEffectGraphicsContext& graphics,
                            const SRect& rect, ITextSource* /*text*/, IAnimationSource* animation,
                            ICustomLayerPainter* /*custom*/) {
    std::unique_ptr<wxBitmap> picture = getBitmap(animation);
    if (!picture || !picture->IsOk())
        return;
    const SRect content = getContentRect(rect);
    const double width = picture->GetWidth();
    const double height = picture->GetHeight();
    const wxBitmap drawn = maskToAlpha(*picture);
    if (!m_scalingEnabled) {
        // Without scaling the picture keeps its pixel size and alignment alone places it, even
        // where it is larger than the content.
        const SRect at(alignedPosition(content.x, content.width, width, getHorizontalAlignment()),
                       alignedPosition(content.y, content.height, height, getVerticalAlignment()),
                       width, height);
        if (isDrawableRect(at))
            graphics.drawBitmap(drawn, at.x, at.y, at.width, at.height);
        return;
    }
    SRect target = content;
    if (m_scalingProportional) {
        // The smaller ratio keeps both sides within the content: a 50 by 50 picture in 200 by 100
        // has ratios 4 and 2, so it becomes 100 by 100 and alignment shares out the spare 100 of
        // width.
        const double factor = std::min(content.width / width, content.height / height);
        const double fittedWidth = width * factor;
        const double fittedHeight = height * factor;
        target = SRect(
            alignedPosition(content.x, content.width, fittedWidth, getHorizontalAlignment()),
            alignedPosition(content.y, content.height, fittedHeight, getVerticalAlignment()),
            fittedWidth, fittedHeight);
    }
    if (!isDrawableRect(target))
        return;
    CImagePainterContext painter(&graphics);
    // Tiling ignores the scale margins. For resizing they are held to the picture's own size, not
    // the target's, since they mark off parts of the picture.
    if (m_scaling == kTile)
        painter.tile(target, drawn);
    else
        painter.paint(target, drawn, fitMargins(m_scaleMargins, width, height));
}

SPoint CAnimationLayer::getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                                   IAnimationSource* animation) {
    SPoint size = CLayer::getMinSize(graphics, text, animation);
    // A picture shown unscaled or in proportion asks for its full size. One that stretches freely
    // asks for its margins alone: left 4 and right 6 add 10 to the width.
    if (!m_scalingEnabled || m_scalingProportional) {
        if (std::unique_ptr<wxBitmap> picture = getBitmap(animation))
            size = size.add({double(picture->GetWidth()), double(picture->GetHeight())});
    } else {
        size = size.add({m_scaleMargins.left + m_scaleMargins.right,
                         m_scaleMargins.top + m_scaleMargins.bottom});
    }
    return size;
}

void CAnimationLayer::writePicture(wxXmlNode* parent, const wxString& name, uint64_t& handle,
                                   IResourceOutputStore* store) {
    // `handle` is a reference because this call replaces it; the caller's field has to receive the
    // new number.
    std::unique_ptr<wxBitmap> picture = copyOut(handle);
    if (!picture)
        return;
    CPngSwitchOff pngOff(store);
    store->addBitmap(parent, name, *picture, wxFileName());
}

uint64_t CAnimationLayer::readPicture(const wxXmlNode* parent, const wxString& name,
                                      IResourceInputStore* store) {
    wxFileName source;
    // The store hands over ownership of the bitmap, so it is held here and freed on each return. A
    // result of 0 tells `readXml` to leave the present picture alone.
    std::unique_ptr<wxBitmap> picture(store->getBitmap(parent, name, source));
    if (!picture || !picture->IsOk())
        return 0;
    // Read pictures go out to the swap file on the swapper's next pass.
    return keep(*picture, true);
}

void CAnimationLayer::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    CLayer::writeXml(node, store);
    wxutil::setXmlBoolAttribute(node, "scaling-enabled", m_scalingEnabled);
    wxutil::setXmlBoolAttribute(node, "scaling-proportional", m_scalingProportional);
    wxutil::setXmlAttribute(node, "scaling", m_scaling == kTile ? "tile" : "resize");
    writeMargins(node, "scale-margins", m_scaleMargins);
    wxutil::setXmlAttribute(node, "uriprop", m_pictureProperty);
    if (m_ownPicture)
        writePicture(node, "attachment-bitmap", m_ownPicture, store);
    if (m_propertyPictures.empty())
        return;
    wxXmlNode* props = wxutil::addXmlChild(node, "props");
    // The handles are bound by reference so that the new numbers from `writePicture` land in the
    // map. The property becomes the element's name, from which `readXml` recovers it.
    for (auto& [property, handle] : m_propertyPictures) {
        if (!handle)
            continue;
        wxXmlNode* child = wxutil::addXmlChild(props, property);
        writePicture(child, "prop-" + property, handle, store);
    }
}

void CAnimationLayer::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    CLayer::readXml(node, store);
    // A missing attribute leaves the present value, so reading into a used layer overlays its
    // settings and does not reset them.
    if (node->HasAttribute("scaling-enabled"))
        wxutil::readBoolAttribute(node, "scaling-enabled", m_scalingEnabled);
    if (node->HasAttribute("scaling-proportional"))
        wxutil::readBoolAttribute(node, "scaling-proportional", m_scalingProportional);
    wxString scaling;
    // Any non-empty word other than "tile" selects resizing; an empty one changes nothing.
    if (wxutil::readAttribute(node, "scaling", scaling) && !scaling.empty())
        m_scaling = scaling == "tile" ? kTile : kResize;
    readMargins(node, "scale-margins", m_scaleMargins);
    // Limits the lengths as soon as they are read, because `getMinSize` adds them up without the
    // fitting that `paint` applies.
    for (double* value :
         {&m_scaleMargins.left, &m_scaleMargins.top, &m_scaleMargins.right, &m_scaleMargins.bottom})
        *value = clampLayerLength(*value);
    wxutil::readAttribute(node, "uriprop", m_pictureProperty);
    // The new picture is registered before the old one is removed, so a node without a usable
    // picture keeps the old one.
    if (uint64_t picture = readPicture(node, "attachment-bitmap", store)) {
        if (m_ownPicture)
            m_swapper->removeObject(m_ownPicture);
        m_ownPicture = picture;
    }
    const wxXmlNode* props = wxutil::findChildNode(node, "props");
    if (!props)
        return;
    for (const wxXmlNode* child = props->GetChildren(); child; child = child->GetNext()) {
        // Text and comment nodes can sit between the elements and name no property.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString property = child->GetName();
        if (uint64_t picture = readPicture(child, "prop-" + property, store)) {
            // If two children carry the same name, the later readable one wins and the earlier
            // registration is removed, not leaked.
            uint64_t& handle = m_propertyPictures[property];
            if (handle)
                m_swapper->removeObject(handle);
            handle = picture;
        }
    }
}

}  // namespace graphics::skin
