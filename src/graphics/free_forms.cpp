#include "graphics/free_forms.h"

#include <wx/xml/xml.h>

#include "graphics/simple_figures.h"
#include "peru/global_obj_factory.h"
#include "peru/wxutil/wx_string.h"

namespace graphics {

CFreeForm::CFreeForm(const wxString& name, CGraphicDocument* points)
    : m_name(name), m_points(points) {
    const SRect box = m_points->getBoundingBox();
    m_points->transformAll(
        SMatrix::makeTranslation(-(box.x + box.width / 2), -(box.y + box.height / 2)));
}

peru::P<CGraphicDocument> CFreeForm::makePoints(const std::vector<SPoint>& points) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    for (const SPoint& point : points) {
        auto element = peru::newObject<CGraphicPoint>(point);
        element->setSize(SPoint(0, 0));
        document->add(element);
    }
    return document;
}

void CFreeForm::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    if (!m_name.empty())
        node->AddAttribute("name", m_name);
    auto* child = new wxXmlNode(node, wxXML_ELEMENT_NODE, "graphic-document");
    m_points->writeXml(child, store);
}

void CFreeForm::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    wxString name;
    if (node->GetAttribute("name", &name))
        m_name = name;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE &&
            child->GetName().IsSameAs("graphic-document", false)) {
            m_points->readXml(child, store);
            break;
        }
    }
}

// --- kinds

CFreeFormStar::CFreeFormStar()
    : CFreeForm("freeform.star",
                makePoints({{0, 117}, {117, 117}, {154, 0}, {191, 117}, {309, 117}, {213, 192},
                            {250, 312}, {154, 239}, {59, 312}, {94, 192}, {0, 117}})) {}
peru::P<CFreeForm> CFreeFormStar::create() { return peru::newObject<CFreeFormStar>(); }
wxString CFreeFormStar::getDisplayName() const {
    return wxutil::localizeWx("CFreeFormStar.Star", "Star");
}

CFreeFormTrapeze::CFreeFormTrapeze()
    : CFreeForm("freeform.trapeze",
                makePoints({{-0.6, -1}, {0.6, -1}, {1, 1}, {-1, 1}, {-0.6, -1}})) {}
peru::P<CFreeForm> CFreeFormTrapeze::create() { return peru::newObject<CFreeFormTrapeze>(); }
wxString CFreeFormTrapeze::getDisplayName() const {
    return wxutil::localizeWx("CFreeFormTrapeze.Trapeze", "Trapeze");
}

CFreeFormTriangle::CFreeFormTriangle()
    : CFreeForm("freeform.triangle", makePoints({{0, -1}, {1, 1}, {-1, 1}, {0, -1}})) {}
peru::P<CFreeForm> CFreeFormTriangle::create() { return peru::newObject<CFreeFormTriangle>(); }
wxString CFreeFormTriangle::getDisplayName() const {
    return wxutil::localizeWx("CFreeFormTriangle.Triangle", "Triangle");
}

CFreeFormParallelogram::CFreeFormParallelogram()
    : CFreeForm("freeform.parallelogram",
                makePoints({{0, 0}, {0.8, 0}, {1, 1}, {0.2, 1}, {0, 0}})) {}
peru::P<CFreeForm> CFreeFormParallelogram::create() {
    return peru::newObject<CFreeFormParallelogram>();
}
wxString CFreeFormParallelogram::getDisplayName() const {
    return wxutil::localizeWx("CFreeFormParallelogram.Parallelogram", "Parallelogram");
}

// --- manager

CFreeFormManager::CFreeFormManager()
    : m_templates{CFreeFormStar::create(), CFreeFormTrapeze::create(), CFreeFormTriangle::create(),
                  CFreeFormParallelogram::create()} {}

peru::P<CFreeFormManager> CFreeFormManager::create() {
    return peru::newObject<CFreeFormManager>();
}

peru::P<CFreeForm> CFreeFormManager::findByName(const wxString& name) const {
    for (const peru::P<CFreeForm>& form : m_templates)
        if (form->getName() == name)
            return form;
    return nullptr;
}

peru::P<CFreeForm> CFreeFormManager::createByName(const wxString& name) const {
    peru::P<CFreeForm> form = findByName(name);
    return form ? form->createNew() : nullptr;
}

peru::P<CFreeFormManager> getFreeFormManager() {
    static char key;
    return peru::getGlobalObject<CFreeFormManager>(&key, CFreeFormManager::create);
}

}  // namespace graphics
