// graphics/graphic_container.cpp: the element list and its document XML.
#include "graphics/graphic_container.h"

#include <algorithm>
#include <map>
#include <set>

#include <wx/xml/xml.h>

#include "graphics/element_types.h"
#include "graphics/graphic_mirror.h"
#include "graphics/xml_values.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics {

namespace {

// Holds a document's elements in painting order, later ones over earlier ones, and searches,
// edits, transforms, copies and serialises that list. The container listens to its elements, and a
// change they report drops the cached bounding box, which is computed again at the next request.
// Bulk changes run between beginUpdate and endUpdate, which nest; the outermost end drops the box.
// Elements are reference counted and can stand in several containers, so each path that takes one
// out of the list must also settle the listener registration. Mirror elements show further
// documents, which replacing and deep copying follow.
constexpr int kTransparentHitStates = 0x1010;
const wxString kTableContent = "table-content";

// Lets readXml pass over text, comments and children with other names. The table content name is
// tested separately because readXml gives it a fixed type and factory name.
bool isElementNode(const wxXmlNode* child) {
    if (child->GetType() != wxXML_ELEMENT_NODE)
        return false;
    return child->GetName() == kTableContent || isGraphicTypeName(child->GetName());
}

}  // namespace

// The extra data exists from the start, so copying and writing use it without a null test.
CGraphicContainer::CGraphicContainer() : m_extraData(CXDatas::create()) {}

// Elements can outlive the container through other references; without this they would go on
// calling a destroyed listener.
CGraphicContainer::~CGraphicContainer() {
    for (const auto& element : m_elements)
        element->removeListener(this);
}

void CGraphicContainer::graphicChanged(CGraphicBase* /*graphic*/) { m_boundingBoxValid = false; }

void CGraphicContainer::beginUpdate() { ++m_updateDepth; }

// Only the end that brings the depth to 0 drops the box: going from 2 to 1 just counts down. The
// reset to 0 keeps a surplus call from leaving a negative depth that would upset the next pair.
void CGraphicContainer::endUpdate() {
    if (--m_updateDepth <= 0) {
        m_updateDepth = 0;
        m_boundingBoxValid = false;
    }
}

// The limits start from the first element and not from zero, so a document lying far from the
// origin does not get the origin included. Boxes at (10, 10) sized 20 x 20 and at (50, 0) sized 10
// x 10 give left 10, top 0, right 60, bottom 30. Hidden elements count too, and an empty list
// gives a default rectangle.
void CGraphicContainer::computeBoundingBox() {
    m_boundingBox = SRect();
    if (!m_elements.empty()) {
        SRect first = m_elements.front()->getBoundingRect();
        double left = first.x, top = first.y;
        double right = first.x + first.width, bottom = first.y + first.height;
        for (const auto& element : m_elements) {
            SRect box = element->getBoundingRect();
            left = std::min(left, box.x);
            top = std::min(top, box.y);
            right = std::max(right, box.x + box.width);
            bottom = std::max(bottom, box.y + box.height);
        }
        m_boundingBox.setCorners(left, top, right, bottom);
    }
    m_boundingBoxValid = true;
}

// Also forgets an explicitly set content box, so getContentBox falls back to the computed box. The
// extra data is left as it is.
void CGraphicContainer::clear() {
    for (const auto& element : m_elements)
        element->removeListener(this);
    m_elements.clear();
    m_boundingBoxValid = false;
    m_hasContentBox = false;
}

void CGraphicContainer::paint(SPaintContext& context) {
    // A copy: painters may not change the list, but a listener might.
    std::vector<peru::P<CGraphicElement>> elements = m_elements;
    for (const auto& element : elements)
        if (element->isVisible())
            element->paint(context);
}

// The element must not be null; add and appendElements filter that out. Registering a listener
// reports nothing by itself, hence the direct call of graphicChanged to drop the cached box.
void CGraphicContainer::append(CGraphicElement* element) {
    m_elements.emplace_back(element);
    element->addListener(this);
    graphicChanged(element);
}

void CGraphicContainer::removeAt(size_t index) {
    // This reference keeps the element alive after the erase, which may have released the last
    // other one.
    peru::P<CGraphicElement> element = m_elements[index];
    m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(index));
    // Has to follow the erase, since it searches the list for a remaining occurrence.
    stopListeningUnlessListed(element);
}

void CGraphicContainer::stopListeningUnlessListed(CGraphicElement* element) {
    // An element may stand in the list twice; listeners are dropped per
    // object, so the container keeps listening while one occurrence stays.
    if (indexOf(element) < 0)
        element->removeListener(this);
}

void CGraphicContainer::add(CGraphicElement* element) {
    if (element)
        append(element);
}

void CGraphicContainer::appendElements(const std::vector<peru::P<CGraphicElement>>& elements) {
    beginUpdate();
    for (const auto& element : elements)
        if (element)
            append(element);
    endUpdate();
}

// Shares the elements instead of cloning them, unlike deepCopyInto. The list is copied first, so a
// container can be appended to itself without iterating over a vector that is growing.
void CGraphicContainer::appendElementsOf(const CGraphicContainer& other) {
    appendElements(std::vector<peru::P<CGraphicElement>>(other.m_elements));
}

peru::P<CGraphicElement> CGraphicContainer::getElement(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned
    // value and throws as well.
    return m_elements.at(static_cast<size_t>(index));
}

// Compares object identity and gives the first occurrence, or -1 when there is none.
int CGraphicContainer::indexOf(const CGraphicElement* element) const {
    for (size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i] == element)
            return static_cast<int>(i);
    return -1;
}

bool CGraphicContainer::hasElementWithTag(const wxString& tag) const {
    return findElementWithTag(tag) != nullptr;
}

peru::P<CGraphicElement> CGraphicContainer::findElementWithTag(const wxString& tag) const {
    for (const auto& element : m_elements)
        if (element->hasTag(tag))
            return element;
    return nullptr;
}

// Removes one occurrence, the last: A, B, A without A becomes A, B, and the container goes on
// listening to A.
bool CGraphicContainer::removeElement(CGraphicElement* element) {
    for (size_t i = m_elements.size(); i-- > 0;)
        if (m_elements[i] == element) {
            removeAt(i);
            return true;
        }
    return false;
}

bool CGraphicContainer::removeElementsWithTag(const wxString& tag) {
    bool removed = false;
    // Running backwards, an erase shifts only elements already visited, so none is skipped. The
    // test comes before the decrement, which lets the unsigned index reach 0 and stop, and an
    // empty list is never entered.
    for (size_t i = m_elements.size(); i-- > 0;)
        if (m_elements[i]->hasTag(tag)) {
            removeAt(i);
            removed = true;
        }
    return removed;
}

bool CGraphicContainer::removeSelectedElements() {
    bool removed = false;
    for (size_t i = m_elements.size(); i-- > 0;)
        if (m_elements[i]->isSelected()) {
            removeAt(i);
            removed = true;
        }
    return removed;
}

void CGraphicContainer::replaceElement(CGraphicElement* oldElement, CGraphicElement* newElement) {
    replaceElement(oldElement, newElement, 0);
}

// The depth limit ends the recursion when mirrored documents lead back to one another. A null
// replacement is refused, so this cannot serve to remove an element.
void CGraphicContainer::replaceElement(CGraphicElement* oldElement, CGraphicElement* newElement,
                                       int depth) {
    if (!newElement || depth > kMaxMirrorDepth)
        return;
    int index = indexOf(oldElement);
    if (index >= 0) {
        // Keeps the old element alive once its slot is overwritten, until its listener entry has
        // been dealt with.
        peru::P<CGraphicElement> replaced = m_elements[static_cast<size_t>(index)];
        m_elements[static_cast<size_t>(index)] = newElement;
        stopListeningUnlessListed(replaced);
        newElement->addListener(this);
    }
    // Mirrored documents are searched even when the element was not found here. The loop runs over
    // a copy because a chain of mirrors can come back to this container and change its list.
    std::vector<peru::P<CGraphicElement>> elements = m_elements;
    for (const auto& element : elements)
        if (auto* mirror = dynamic_cast<CGraphicMirror*>(element.get()))
            if (peru::P<CGraphicDocument> document = mirror->getDocument())
                document->replaceElement(oldElement, newElement, depth + 1);
}

// The target is the index the element has afterwards: moving A to 2 in A, B, C, D first leaves B,
// C, D and then gives B, C, A, D. Targets outside the list change nothing.
void CGraphicContainer::moveElement(CGraphicElement* element, int target) {
    if (m_elements.empty() || target < 0 || target >= getCount())
        return;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i] != element || static_cast<int>(i) == target)
            continue;
        // Holds the element across the gap between erase and insert. It stays in the list in the
        // end, so its listener entry needs no change.
        peru::P<CGraphicElement> moved = m_elements[i];
        m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(i));
        m_elements.insert(m_elements.begin() + target, moved);
        return;
    }
}

void CGraphicContainer::setAllVisible(bool visible) {
    beginUpdate();
    for (const auto& element : m_elements)
        element->setVisible(visible);
    endUpdate();
}

void CGraphicContainer::addTagToAll(const wxString& tag) {
    beginUpdate();
    for (const auto& element : m_elements)
        element->addTag(tag);
    endUpdate();
}

// The set removes duplicates and sorts the tags.
std::vector<wxString> CGraphicContainer::getAllTags() const {
    std::set<wxString> tags;
    for (const auto& element : m_elements)
        for (const wxString& tag : element->getTags())
            tags.insert(tag);
    return {tags.begin(), tags.end()};
}

// Searches from the end, so the element painted last wins. One shared bit with the mask is enough,
// and a mask of 0 finds nothing.
peru::P<CGraphicElement> CGraphicContainer::elementAt(double x, double y,
                                                      const SPaintContext& context,
                                                      int stateMask) {
    for (size_t i = m_elements.size(); i-- > 0;) {
        CGraphicElement* element = m_elements[i];
        if (!element->isVisible() || !(element->getStateFlags() & static_cast<uint32_t>(stateMask)))
            continue;
        if (!element->hitTest({x, y}))
            continue;
        // An element with this tag lets the hit pass to those beneath it where it is transparent.
        // The test comes last, so it runs only for elements that were hit and carry the tag.
        if (element->hasTag("transparent-hit") && element->isTransparentAt(x, y, context))
            continue;
        return element;
    }
    return nullptr;
}

// An element needs kStateEditable as well as a bit of the mask. The result is ordered from the
// topmost down, and visibility is not examined.
std::vector<peru::P<CGraphicElement>> CGraphicContainer::elementsInRect(double x, double y,
                                                                        double width,
                                                                        double height,
                                                                        int stateMask) const {
    SRect query(x, y, width, height);
    bool skipUnderOrigin = (stateMask & kTransparentHitStates) != 0;
    std::vector<peru::P<CGraphicElement>> found;
    for (size_t i = m_elements.size(); i-- > 0;) {
        CGraphicElement* element = m_elements[i];
        uint32_t state = element->getStateFlags();
        if (!(state & kStateEditable) || !(state & static_cast<uint32_t>(stateMask)))
            continue;
        if (!element->getRotatedRectPoints().getBoundingRect().intersects(query))
            continue;
        // With such a mask, elements whose box contains the query's (x, y) corner are left out: a
        // query starting at (10, 10) skips an element covering (0, 0) to (50, 50).
        if (skipUnderOrigin && element->getBoundingRect().containsXY(x, y))
            continue;
        found.emplace_back(element);
    }
    return found;
}

void CGraphicContainer::paintInRect(SPaintContext& context, const SRect& rect) {
    std::vector<peru::P<CGraphicElement>> elements = m_elements;
    for (const auto& element : elements)
        if (element->isVisible() && element->getBoundingRect().intersects(rect))
            element->paint(context);
}

// Not const because it fills the cache when a change has invalidated it.
SRect CGraphicContainer::getBoundingBox() {
    if (!m_boundingBoxValid)
        computeBoundingBox();
    return m_boundingBox;
}

SRect CGraphicContainer::getContentBox() {
    return m_hasContentBox ? m_contentBox : getBoundingBox();
}

// From here on this box takes precedence over the computed one, however the elements change, until
// clear or readXml drops it.
void CGraphicContainer::setContentBox(const SRect& box) {
    m_contentBox = box;
    m_hasContentBox = true;
}

void CGraphicContainer::transformAll(const SMatrix& matrix) {
    beginUpdate();
    for (const auto& element : m_elements)
        element->applyTransform(matrix);
    endUpdate();
}

// Width and height scale independently, so proportions can change: a 100 x 50 box fitted to 200 x
// 200 is scaled by 2 and 4. A side of zero length keeps scale 1, which avoids a division by zero.
void CGraphicContainer::fitToRect(const SRect& target) {
    SRect box = getContentBox();
    double sx = box.width != 0 ? target.width / box.width : 1;
    double sy = box.height != 0 ? target.height / box.height : 1;
    SPoint from = box.getCenter();
    SPoint to = target.getCenter();
    // Read from the inside out: the box centre goes to the origin, scaling happens there, and the
    // result moves to the target's centre. Scaling without the first shift would also displace the
    // content.
    SMatrix matrix = SMatrix::multiply(
        SMatrix::makeTranslation(to.x, to.y),
        SMatrix::multiply(SMatrix::makeScale(sx, sy), SMatrix::makeTranslation(-from.x, -from.y)));
    transformAll(matrix);
}

// Works in two passes: the first clones the elements and records which copy belongs to which
// original, the second points the copied mirrors at the copies. The target is not emptied; the
// copies are appended to what it holds.
void CGraphicContainer::deepCopyInto(CGraphicDocument& target) const {
    target.beginUpdate();
    target.m_hasContentBox = m_hasContentBox;
    target.m_contentBox = m_contentBox;
    target.m_extraData = m_extraData->clone();
    std::map<const CGraphicElement*, peru::P<CGraphicElement>> copies;
    for (const auto& element : m_elements) {
        peru::P<CGraphicElement> copy = element->clone();
        if (!copy)
            continue;
        copies[element.get()] = copy;
        target.append(copy);
    }
    // Has to wait until everything is cloned, because a mirror can show an element that stands
    // later in the list.
    for (const auto& element : target.m_elements) {
        if (element->getType() != kTypeMirror)
            continue;
        auto* mirror = peru::query<CGraphicMirror>(element.get());
        peru::P<CGraphicDocument> reflected = mirror ? mirror->getDocument() : nullptr;
        if (!reflected)
            continue;
        // A new document is built so that the one being reflected stays unchanged. If the list
        // holds A and a mirror showing A and X, the copied mirror shows the copy of A and the
        // original X, which has no copy here.
        peru::P<CGraphicDocument> remapped = CGraphicDocument::create();
        for (const auto& shown : reflected->m_elements) {
            auto found = copies.find(shown.get());
            remapped->add(found != copies.end() ? found->second.get() : shown.get());
        }
        mirror->setDocument(remapped);
    }
    target.endUpdate();
}

void CGraphicContainer::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    // AddAttribute appends without looking for an existing name, so the old version goes first to
    // keep the attribute single when a node is written again.
    node->DeleteAttribute("version");
    node->AddAttribute("version", "1");
    // Written for other readers of the XML: readXml does not take it back but lets the box be
    // computed from the elements.
    writeRect(node, "bounding-box", getBoundingBox());
    if (m_hasContentBox)
        writeRect(node, "content-box", m_contentBox);
    for (const auto& element : m_elements) {
        wxString xmlName = GraphicTypeToXml(element->getType());
        wxXmlNode* child = wxutil::addXmlChild(node, xmlName);
        // An element without a custom type name is stored under its XML name.
        wxString typeName = element->getCustomTypeName();
        store->addUniqueResource(child, typeName.empty() ? xmlName : typeName, element);
    }
    if (!m_extraData->isEmpty())
        m_extraData->writeXml(wxutil::addXmlChild(node, "xdata"), store);
}

void CGraphicContainer::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    // The destructor closes the update on every way out, including an exception from the store or
    // a factory, so the depth cannot stay raised.
    struct SBracket {
        CGraphicContainer& container;
        ~SBracket() { container.endUpdate(); }
    } bracket{*this};
    beginUpdate();
    for (const auto& element : m_elements)
        element->removeListener(this);
    m_elements.clear();
    m_hasContentBox = false;
    // Tested first because setContentBox would otherwise mark a default rectangle as explicitly
    // set and hide the computed box.
    if (wxutil::findChildNode(node, "content-box")) {
        SRect box;
        readRect(node, "content-box", box);
        setContentBox(box);
    }
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (!isElementNode(child))
            continue;
        // The factory name comes from the type-name attribute, or failing that from the store. If
        // it is empty or yields no object, the element name's type decides which prototype is
        // made.
        wxString factoryName;
        int type = kTypeTable;
        if (child->GetName() == kTableContent) {
            factoryName = kTableContent;
        } else {
            type = GraphicTypeFromXml(child->GetName());
            factoryName = child->GetAttribute("type-name");
            if (factoryName.empty())
                factoryName = store->getTypeName(child);
        }
        peru::P<CGraphicElement> prototype;
        if (!factoryName.empty())
            prototype = createGraphicElement(factoryName);
        if (!prototype)
            prototype = createGraphicElementByType(type);
        wxString storeType = store->getTypeName(child);
        if (storeType.empty())
            storeType = child->GetName();
        // What the store returns goes into the list, not the prototype, since the two can be
        // different objects.
        peru::P<IReusableResource> resource =
            store->getUniqueResource(child, storeType, prototype.get());
        // An id may name a resource of another class: it stays out of the list.
        if (auto* element = peru::query<CGraphicElement>(resource.get()))
            append(element);
    }
    if (const wxXmlNode* xdata = wxutil::findChildNode(node, "xdata")) {
        // Starts from fresh extra data so that earlier entries do not mix with those being read.
        m_extraData = CXDatas::create();
        m_extraData->readXml(xdata, store);
    }
}

peru::P<CGraphicDocument> CGraphicDocument::create() { return peru::newObject<CGraphicDocument>(); }

peru::P<CGraphicDocument> CGraphicDocument::clone() const {
    peru::P<CGraphicDocument> copy = create();
    deepCopyInto(*copy);
    return copy;
}

}  // namespace graphics
