// Every element operation on one real document, as a table: each do changes
// the document's XML, its undo gives back the XML from before byte for
// byte, and its redo the XML after the do (a regrouping gets a new number).
#include <functional>
#include <regex>
#include <string>

#include <wx/richtext/richtextbuffer.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/graphic_animation_image.h"
#include "graphics/base64_resources.h"
#include "graphics/components/operation_element_list.h"
#include "graphics/components/operation_geometry.h"
#include "graphics/components/operation_groups.h"
#include "graphics/components/operation_history.h"
#include "graphics/components/operation_image.h"
#include "graphics/components/operation_properties.h"
#include "graphics/components/operation_text.h"
#include "graphics/components/view_fixture.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text_circle.h"

namespace graphics::components::test {
namespace {

/// The elements every case works on, in document order.
struct SOperationScene {
    peru::P<CGraphicDocument> document;
    peru::P<CGraphicShape> shape;
    peru::P<CGraphicText> text;
    peru::P<CGraphicImage> image;
    peru::P<CGraphicTextCircle> circle;
    peru::P<animation::CGraphicAnimationImage> animated;
    peru::P<CGraphicShape> other;
};

SOperationScene makeScene() {
    SOperationScene s;
    s.shape = peru::newObject<CGraphicShape>(SRect(10, 10, 20, 20), *wxBLACK_PEN, *wxRED_BRUSH);
    s.shape->addToGroup(3);
    s.text = peru::newObject<CGraphicText>();
    s.text->setPlainText("Words", false);
    s.text->setSize(SPoint(200, 80));
    s.text->setCenter(SPoint(150, 60));
    s.image = peru::newObject<CGraphicImage>(SRect(40, 40, 20, 20), wxBitmap(wxImage(4, 4, true)));
    s.image->setFileName(wxFileName("picture.png"));
    s.circle = peru::newObject<CGraphicTextCircle>();
    s.circle->setSize(SPoint(50, 50));
    s.animated = peru::newObject<animation::CGraphicAnimationImage>();
    s.animated->setSize(SPoint(30, 30));
    s.animated->setAnimation(peru::newObject<animation::CAnimation>(100));
    s.other = peru::newObject<CGraphicShape>(SRect(70, 10, 20, 20), *wxBLACK_PEN, *wxBLUE_BRUSH);
    s.document = documentOf(SRect(0, 0, 300, 200),
                            {s.shape, s.text, s.image, s.circle, s.animated, s.other});
    return s;
}

/// The document's XML without the identities that new objects get.
std::string stateOf(CGraphicDocument& document) {
    auto store = peru::newObject<CBase64Resources>();
    const std::string xml = writeGraphicDocumentText(document, "graphicdocument", *store);
    return std::regex_replace(xml, std::regex(" unique=\"[0-9]+\""), "");
}

using TOperationMaker = std::function<peru::P<COperationElement>(SOperationScene&)>;

template <class T, class... TArgs>
peru::P<T> operationOn(SOperationScene& s, std::initializer_list<CGraphicElement*> elements,
                       TArgs&&... args) {
    auto operation = peru::newObject<T>(s.document.get(), "Step", std::forward<TArgs>(args)...);
    for (CGraphicElement* element : elements)
        operation->addElement(element);
    return operation;
}

class OperationsTableTest : public CViewTest {};

TEST_F(OperationsTableTest, EveryOperationUndoesAndRedoesExactly) {
    const std::pair<const char*, TOperationMaker> cases[] = {
        {"new",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationNewElement>(
                 s,
                 {peru::newObject<CGraphicShape>(SRect(1, 1, 5, 5), *wxBLACK_PEN, *wxWHITE_BRUSH)});
         }},
        {"delete",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationDeleteElement>(s, {s.other, s.text});
         }},
        {"circular text",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationConvertToTextCircle>(s, {s.text});
         }},
        {"to front",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationFrontBack>(s, {s.shape, s.image}, true);
         }},
        {"to back",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationFrontBack>(s, {s.other, s.circle}, false);
         }},
        {"composite",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto stack = operationOn<COperationStackElement>(s, {s.shape, s.other});
             auto move = peru::newObject<COperationMove>(s.document.get(), "Move");
             move->setDelta(SPoint(3, 4));
             stack->add(move, true);
             stack->add(peru::newObject<COperationRotate>(s.document.get(), "Rotate", 45), true);
             return stack;
         }},
        {"move",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto move = operationOn<COperationMove>(s, {s.shape, s.image});
             move->setDelta(SPoint(10, -5));
             return move;
         }},
        {"resize",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto resize = operationOn<COperationResize>(s, {s.shape}, 1);
             resize->setDelta(SPoint(6, -25));  // the height would vanish: kept
             return resize;
         }},
        {"scale margins",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto margins = operationOn<COperationSetScaleMargins>(s, {s.image});
             margins->setMargins(SMargins(1, 2, 3, 4));
             return margins;
         }},
        {"group",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationGroupElements>(s, {s.shape, s.text, s.other});
         }},
        {"ungroup",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto ungroup = operationOn<COperationUngroupElements>(s, {s.shape});
             ungroup->addGroup(3);
             return ungroup;
         }},
        {"animation",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto change = operationOn<COperationChangeAnimation>(s, {s.animated});
             auto frames = peru::newObject<animation::CAnimation>(40);
             frames->addFrame(new wxBitmap(wxImage(2, 2, true)), true);
             change->setAnimation(frames);
             return change;
         }},
        {"modified",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationSetModified>(s, {s.shape, s.image}, true);
         }},
        {"picture",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto picture = operationOn<COperationImageChangeBitmap>(s, {s.image});
             picture->setOldBitmap(*s.image->getBitmap());
             picture->setOldFileName(s.image->getFileName());
             picture->setNewBitmap(wxBitmap(wxImage(6, 6, true)));
             picture->setNewName("new");
             picture->setNewFileName(wxFileName("new.png"));
             return picture;
         }},
        {"assign",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationAssignElement>(s, {s.shape}, s.other.get());
         }},
        {"rich text",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto change = operationOn<COperationSetRichTextBuffer>(s, {s.text});
             wxRichTextBuffer buffer;
             buffer.AddParagraph("Other words");
             change->setBuffer(buffer);
             return change;
         }},
        {"circle type",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto type = operationOn<COperationSetCircleType>(s, {s.circle});
             type->setCircleType(CGraphicTextCircle::kConcave);
             return type;
         }},
        {"rotate",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationRotate>(s, {s.shape, s.text}, 30.0);
         }},
        {"mirror",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             auto mirror = operationOn<COperationMirror>(s, {s.shape});
             mirror->setAxis(1, true);
             return mirror;
         }},
        {"clear",
         [](SOperationScene& s) -> peru::P<COperationElement> {
             return operationOn<COperationClearElement>(s, {s.image, s.text});
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        SOperationScene scene = makeScene();
        auto history = peru::newObject<COperationHistory>();
        const std::string before = stateOf(*scene.document);
        ASSERT_TRUE(history->execute(make(scene)));
        const std::string done = stateOf(*scene.document);
        EXPECT_NE(done, before);
        history->undo();
        EXPECT_EQ(stateOf(*scene.document), before);
        history->redo();
        // A regrouping takes a fresh number from the clock.
        if (std::string(name) != "group")
            EXPECT_EQ(stateOf(*scene.document), done);
        else
            EXPECT_NE(stateOf(*scene.document), before);
        history->undo();
        EXPECT_EQ(stateOf(*scene.document), before);
    }
}

}  // namespace
}  // namespace graphics::components::test
