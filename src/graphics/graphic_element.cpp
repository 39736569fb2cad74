// graphics/graphic_element.cpp: the common part of every document element.
#include "graphics/graphic_element.h"

#include <cmath>
#include <cstring>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "graphics/effect_dc.h"
#include "graphics/element_types.h"
#include "graphics/geometry_functions.h"
#include "graphics/paint_context.h"
#include "graphics/pixel_values.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace graphics {

namespace {

/// Off-screen renders for hit tests stay below this many pixels per side.
constexpr int kMaxHitMaskSide = 8192;
// Alpha values 0 to 9 count as see-through and 10 to 255 as a hit, so faint edge pixels do not
// catch the pointer.
constexpr uint8_t kOpaqueFrom = 10;

// Leaves `value` alone when the attribute is absent. Callers pass the present state in, so a node
// that omits a flag changes nothing.
void readFlag(const wxXmlNode* node, const wxString& name, bool& value) {
    if (node->HasAttribute(name))
        wxutil::readBoolAttribute(node, name, value);
}

}  // namespace

CGraphicElement::CGraphicElement() = default;
CGraphicElement::~CGraphicElement() = default;

wxString CGraphicElement::getDisplayName() const {
    wxString name = getName();
    return name.empty() ? getTypeDisplayName(getType()) : name;
}

wxString CGraphicElement::getHintText() const {
    // The default text needs all three conditions: no hint set, editable and empty. Derived
    // classes that must tell a set hint from this default use `getOwnHintText`.
    if (m_hintText.empty() && (getStateFlags() & kStateEditable) && isEmpty())
        return wxutil::localizeWx("graphics.CGraphicElement.ClickToEdit", "Double click to edit");
    return m_hintText;
}

// Instead of turning the rectangle, the point is turned back around the centre and tested against
// the upright rectangle. With centre (0,0), size 100 x 20 and rotation 90, the point (0,40) lands
// 40 units from the centre on the x axis, within the half width of 50, and is a hit.
bool CGraphicElement::hitTest(const SPoint& point) {
    SPoint center = getCenter();
    SRect rect;
    rect.setCenterSize(center, getSize());
    const double rotation = getRotation();
    // Most elements are upright; the pointer moves over all of them.
    if (rotation == 0)
        return rect.contains(point);
    // The product works from right to left: move the centre to the origin, turn by the negative
    // angle, move back. Another order would turn the point around the document origin.
    SMatrix turn =
        SMatrix::multiply(SMatrix::makeTranslation(center.x, center.y),
                          SMatrix::multiply(SMatrix::makeRotation(degreesToRadians(-rotation)),
                                            SMatrix::makeTranslation(-center.x, -center.y)));
    return rect.contains(turn.transformPoint(point));
}

// Box and point go through the same matrix, and the point is then made relative to the box's top
// left corner, so that it can index the mask directly. The mask holds one alpha byte per device
// pixel, row by row.
bool CGraphicElement::isTransparentAt(double x, double y, const SPaintContext& context) {
    SRect box = context.matrix.transformRectPoints(getRotatedRectPoints()).getBoundingRect();
    SPoint p = context.matrix.transformPoint({x, y});
    p.x -= box.x;
    p.y -= box.y;
    // A point outside the box counts as transparent. The test also keeps the row and column below
    // from being negative.
    if (!SRect(0, 0, box.width, box.height).contains(p))
        return true;
    int width = truncateToPixel(box.width);
    int height = truncateToPixel(box.height);
    // Boxes under one pixel or above the side limit are answered without rendering, which bounds
    // the size of the allocations that follow.
    if (width <= 0 || height <= 0 || width > kMaxHitMaskSide || height > kMaxHitMaskSide)
        return true;
    // The mask is reused as long as the device box stays within 0.001. The box is the only key, so
    // a change of look that keeps the box, such as a new picture of the same size, has to go
    // through `clearHitCache`.
    if (!m_hitMask || !m_hitBox.isNear(box, 0.001)) {
        wxImage clear(width, height);
        clear.InitAlpha();
        // The bitmap must start fully transparent, because the alpha left after painting is the
        // answer. `InitAlpha` alone would make each pixel opaque and turn the whole box into a
        // hit.
        memset(clear.GetAlpha(), 0, static_cast<size_t>(width) * height);
        wxBitmap bitmap(clear, 32);
        {
            // The scope ends the device context before the bitmap is read back, so that drawing is
            // finished by then.
            CEffectDC dc(bitmap);
            SPaintContext local = context.copyWithDC(&dc, nullptr);
            // Shifts the drawing so that the box's corner falls on pixel (0,0). A box at (300,200)
            // is painted with an extra offset of (-300,-200).
            local.matrix =
                SMatrix::multiply(SMatrix::makeTranslation(-box.x, -box.y), context.matrix);
            paint(local);
        }
        wxImage image = bitmap.ConvertToImage();
        m_hitMask = std::make_unique<uint8_t[]>(static_cast<size_t>(width) * height);
        // A result without an alpha channel has no transparent pixels to report, so the whole box
        // is marked as opaque.
        if (image.HasAlpha())
            memcpy(m_hitMask.get(), image.GetAlpha(), static_cast<size_t>(width) * height);
        else
            memset(m_hitMask.get(), 255, static_cast<size_t>(width) * height);
        m_hitBox = box;
    }
    int row = truncateToPixel(p.y);
    int column = truncateToPixel(p.x);
    // The size was truncated, so a point inside the box can still lie past the last pixel. In a
    // box 10.7 wide the mask has columns 0 to 9, while x = 10.5 gives column 10.
    if (row >= height || column >= width)
        return true;
    return m_hitMask[static_cast<size_t>(row) * width + column] < kOpaqueFrom;
}

// Goes through the setters rather than the fields where there are any, so that overrides run in
// derived classes; `CGraphicImage`, for instance, drops its cached pictures in `setColoured`.
void CGraphicElement::copyFrom(peru::IBase* other) {
    auto* source = peru::query<CGraphicElement>(other);
    // Copying from itself has to stop here: the tag loops below would first remove the tags and
    // then find none to add.
    if (!source || source == this)
        return;
    setCenter(source->getCenter());
    setSize(source->getSize());
    setRotation(source->getRotation());
    setStateFlags(source->getStateFlags());
    setName(source->getName());
    setColoured(source->isColoured());
    setMirror(0, source->isMirror(0));
    setMirror(1, source->isMirror(1));
    m_modified = source->m_modified;
    m_contentId = source->m_contentId;
    m_contentIndex = source->m_contentIndex;
    m_textId = source->m_textId;
    setVisible(source->isVisible());
    // `getTags` returns a separate vector, so removing tags does not disturb the loop. The old
    // tags go first because the result must hold the source's tags only.
    for (const wxString& tag : getTags())
        removeTag(tag);
    for (const wxString& tag : source->getTags())
        addTag(tag);
    setGroups(source->getGroups());
}

void CGraphicElement::setColoured(bool on) { m_coloured = on; }
bool CGraphicElement::isColoured() const { return m_coloured; }
void CGraphicElement::setHintText(const wxString& text) { m_hintText = text; }
void CGraphicElement::clearContent() {}

bool CGraphicElement::overlaps(CGraphicElement* other) {
    CGraphicElement* a = this;
    CGraphicElement* b = other;
    // Sorting the pair by type makes the answer independent of the argument order. The mixed test
    // below looks for the circle in `a` only, so it relies on `kTypeCircle` being lower than the
    // rectangle and shape types.
    if (a->getType() > b->getType())
        std::swap(a, b);
    int ta = a->getType();
    int tb = b->getType();
    if (ta == kTypeCircle && tb == kTypeCircle)
        return circlesOverlap(a->getCenter(), a->getSize().x, b->getCenter(), b->getSize().x);
    if (ta == kTypeCircle && (tb == kTypeRectangle || tb == kTypeShape)) {
        SRect box = b->getBoundingRect();
        // The box grows by the circle's radius on each side, which reduces the test to a point in
        // a rectangle. A circle of diameter 10 at (-4,5) meets the box (0,0,10,10), since the
        // grown box starts at -5.
        double grow = a->getSize().x / 2;
        return SRect(box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow)
            .contains(a->getCenter());
    }
    if (ta == tb && (ta == kTypeRectangle || ta == kTypeShape))
        return a->getBoundingRect().intersects(b->getBoundingRect());
    return false;
}

// Optional attributes are left out at their defaults, and `readXml` keeps the present value for a
// missing one. The pair therefore restores the state when the reading element is a fresh one.
void CGraphicElement::writeXml(wxXmlNode* node, IResourceOutputStore* /*store*/) {
    if (!getName().empty())
        node->AddAttribute("name", getName());
    writePoint(node, "center", getCenter());
    wxXmlNode* size = wxutil::addXmlChild(node, "size");
    wxutil::setXmlAttributeDouble(size, "width", getSize().x);
    wxutil::setXmlAttributeDouble(size, "height", getSize().y);
    node->AddAttribute("coloured", m_coloured ? "true" : "false");
    if (isMirror(0))
        node->AddAttribute("mirror-x", "true");
    if (isMirror(1))
        node->AddAttribute("mirror-y", "true");
    wxutil::setXmlAttributeDouble(node, "rotation", getRotation());
    node->AddAttribute("visible", isVisible() ? "true" : "false");
    if (m_modified)
        node->AddAttribute("modified", "true");
    if (!m_contentId.empty())
        node->AddAttribute("content-id", m_contentId);
    if (m_contentIndex > 0)
        setXmlIntAttribute(node, "content-index", m_contentIndex);
    if (!m_textId.empty())
        node->AddAttribute("text-id", m_textId);
    std::vector<wxString> tags = getTags();
    if (!tags.empty()) {
        wxXmlNode* tagsNode = wxutil::addXmlChild(node, "tags");
        // The tag itself is the name of the child node, and `readXml` takes it back from there, so
        // a tag has to be usable as an XML element name.
        for (const wxString& tag : tags)
            wxutil::addXmlChild(tagsNode, tag);
    }
    if (hasGroups()) {
        wxXmlNode* groupsNode = wxutil::addXmlChild(node, "groups");
        for (int group : getGroups())
            setXmlIntAttribute(wxutil::addXmlChild(groupsNode, "group"), "nr", group);
    }
}

// Attributes that are absent keep their present values, but tags and groups are replaced as a
// whole, even when their nodes are missing.
void CGraphicElement::readXml(const wxXmlNode* node, IResourceInputStore* /*store*/) {
    wxString text;
    if (wxutil::readAttribute(node, "name", text))
        setName(text);
    SPoint center = getCenter();
    if (readPoint(node, "center", center))
        setCenter(center);
    if (const wxXmlNode* sizeNode = wxutil::findChildNode(node, "size")) {
        // Starting from the present size lets a node with only one of the two attributes keep the
        // other dimension.
        SPoint size = getSize();
        wxutil::getXmlAttributeDouble(sizeNode, "width", size.x);
        wxutil::getXmlAttributeDouble(sizeNode, "height", size.y);
        setSize(size);
    }
    readFlag(node, "coloured", m_coloured);
    bool mirror = isMirror(0);
    readFlag(node, "mirror-x", mirror);
    setMirror(0, mirror);
    mirror = isMirror(1);
    readFlag(node, "mirror-y", mirror);
    setMirror(1, mirror);
    wxutil::readAttribute(node, "content-id", m_contentId);
    long number = 0;
    if (node->HasAttribute("content-index")) {
        wxutil::getXmlAttributeLong(node, "content-index", number);
        m_contentIndex = static_cast<int>(number);
    }
    wxutil::readAttribute(node, "text-id", m_textId);
    // The rotation stays as written, without normalising.
    if (node->HasAttribute("rotation")) {
        double rotation = 0;
        wxutil::getXmlAttributeDouble(node, "rotation", rotation);
        setRotationRaw(rotation);
    }
    bool visible = isVisible();
    readFlag(node, "visible", visible);
    setVisibleQuietly(visible);
    readFlag(node, "modified", m_modified);

    for (const wxString& tag : getTags())
        removeTag(tag);
    if (const wxXmlNode* tagsNode = wxutil::findChildNode(node, "tags"))
        for (wxXmlNode* child = tagsNode->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
                addTag(child->GetName());
    m_groups.clear();
    if (const wxXmlNode* groupsNode = wxutil::findChildNode(node, "groups"))
        for (wxXmlNode* child = groupsNode->GetChildren(); child; child = child->GetNext()) {
            long nr = 0;
            // The comma expression reads the number first and then tests it. Only 1 to `INT32_MAX`
            // is accepted, so the cast to the map's key type cannot overflow.
            if (child->GetType() == wxXML_ELEMENT_NODE && child->HasAttribute("nr") &&
                (wxutil::getXmlAttributeLong(child, "nr", nr), nr > 0) && nr <= INT32_MAX)
                m_groups[static_cast<int32_t>(nr)] = true;
        }
}

// The address serves as the id. It is distinct among living elements only, may come back after one
// is destroyed, and differs between runs, so it must not be stored.
int64_t CGraphicElement::getUniqueId() {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(this));
}

// The map may hold entries with value false, left by `removeFromGroup` or `isInGroup`, so a
// non-empty map does not yet mean membership.
bool CGraphicElement::hasGroups() const {
    for (const auto& [group, on] : m_groups)
        if (on)
            return true;
    return false;
}

std::vector<int> CGraphicElement::getGroups() const {
    std::vector<int> groups;
    for (const auto& [group, on] : m_groups)
        if (on)
            groups.push_back(group);
    return groups;
}

void CGraphicElement::setGroups(const std::vector<int>& groups) {
    m_groups.clear();
    for (int group : groups)
        m_groups[group] = true;
}

// The index operator inserts a false entry for an unknown group, which is why this method is not
// const.
bool CGraphicElement::isInGroup(int group) { return m_groups[group]; }
void CGraphicElement::addToGroup(int group) { m_groups[group] = true; }
void CGraphicElement::removeFromGroup(int group) { m_groups[group] = false; }

bool CGraphicElement::sharesGroupWith(CGraphicElement* other) const {
    for (const auto& [group, on] : m_groups) {
        if (!on)
            continue;
        // `find` leaves the other element's map as it is, where the index operator would add
        // entries to it. `other` must not be null.
        auto found = other->m_groups.find(group);
        if (found != other->m_groups.end() && found->second)
            return true;
    }
    return false;
}

std::vector<wxString> CGraphicElement::getTags() const {
    std::vector<wxString> tags;
    for (const auto& [tag, on] : tagMap())
        if (on)
            tags.push_back(tag);
    return tags;
}

// Without a mask the next `isTransparentAt` that needs one renders again, whatever box was
// remembered.
void CGraphicElement::clearHitCache() { m_hitMask.reset(); }

}  // namespace graphics
