// A document of rectangles on a page with a fake editor, drag infos over a
// selection, fixed modifier keys, and the document's XML for comparing
// states before and after a drag.
#pragma once

#include <string>

#include "graphics/base64_resources.h"
#include "graphics/components/drag_infos.h"
#include "graphics/components/fake_editor.h"
#include "graphics/components/view_fixture.h"
#include "graphics/document_xml_text.h"
#include "peru/wxutil/key_states.h"

namespace graphics::components::test {

class CDragTest : public CViewTest {
protected:
    void SetUp() override {
        CViewTest::SetUp();
        wxutil::setKeyStatesForTesting(false, false, false);
        m_editor.document->setContentBox(SRect(0, 0, 200, 100));
    }
    void TearDown() override {
        wxutil::clearKeyStatesForTesting();
        CViewTest::TearDown();
    }

    peru::P<CGraphicRectangle> add(const SRect& rect, bool selected = false) {
        auto element = rectangleAt(rect);
        element->setSelected(selected);
        m_editor.document->add(element);
        return element;
    }
    /// Fresh infos over the document with the elements dragged.
    peru::P<CDragInfos> infosOf(std::initializer_list<CGraphicBase*> dragged) {
        auto infos = peru::newObject<CDragInfos>();
        infos->setDocument(m_editor.document);
        for (CGraphicBase* element : dragged)
            infos->addElement(element);
        for (const auto& line : m_editor.guideLines)
            infos->addGuideLine(line);
        return infos;
    }
    std::string documentXml() {
        auto store = peru::newObject<CBase64Resources>();
        return writeGraphicDocumentText(*m_editor.document, "graphicdocument", *store);
    }
    static void keys(bool alt, bool control, bool shift) {
        wxutil::setKeyStatesForTesting(alt, control, shift);
    }

    CFakeEditor m_editor;
};

}  // namespace graphics::components::test
