// Element operations on content: circular texts, rich text, scale margins,
// animations and pictures, and wrong element classes refused with the
// document's XML unchanged.
#include "graphics/components/operation_image.h"
#include "graphics/components/operation_text.h"

#include <functional>
#include <string>

#include <wx/richtext/richtextbuffer.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/graphic_animation_image.h"
#include "graphics/base64_resources.h"
#include "graphics/components/operation_history.h"
#include "graphics/components/operation_properties.h"
#include "graphics/components/view_fixture.h"
#include "graphics/document_xml_text.h"
#include "graphics/element_casts.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text_circle.h"
#include "peru/object_error.h"

namespace graphics::components::test {
namespace {

peru::P<CGraphicText> textOf(const wxString& words, const SRect& box) {
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText(words, false);
    text->setSize(box.getSize());
    text->setCenter(box.getCenter());
    return text;
}

peru::P<CGraphicImage> imageOf(int width, const wxString& file) {
    auto image =
        peru::newObject<CGraphicImage>(SRect(0, 0, 20, 20), wxBitmap(wxImage(width, width, true)));
    image->setFileName(wxFileName(file));
    image->setName(file);
    return image;
}

std::string xmlOf(CGraphicContainer& document) {
    auto store = peru::newObject<CBase64Resources>();
    return writeGraphicDocumentText(document, "graphicdocument", *store);
}

class ContentOperationsTest : public CViewTest {
protected:
    peru::P<COperationHistory> m_history = peru::newObject<COperationHistory>();
};

TEST_F(ContentOperationsTest, TextBecomesACircularTextInItsPlaceAndBack) {
    auto text = textOf("Round", SRect(50, 60, 200, 80));
    auto document = documentOf(SRect(0, 0, 400, 300), {rectangleAt(SRect(0, 0, 5, 5)), text,
                                                       rectangleAt(SRect(1, 1, 5, 5))});
    auto convert = peru::newObject<COperationConvertToTextCircle>(document, "Circular Text");
    convert->addElement(text);
    EXPECT_EQ(convert->getType(), kOperationConvertToTextCircle);
    EXPECT_TRUE(convert->clearsSelection());
    ASSERT_TRUE(m_history->execute(convert));

    peru::P<CGraphicTextCircle> circle =
        dynamic_cast<CGraphicTextCircle*>(document->getElement(1).get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getSize(), SPoint(100, 100));
    EXPECT_EQ(circle->getCenter(), SPoint(150, 100));
    EXPECT_EQ(circle->getPlainText(), "Round");
    ASSERT_EQ(convert->getReplacements().size(), 1u);
    EXPECT_EQ(convert->getReplacements().at(text), circle);

    m_history->undo();
    EXPECT_EQ(document->getElement(1).get(), text.get());
    EXPECT_EQ(document->getCount(), 3);
    m_history->redo();
    auto* again = dynamic_cast<CGraphicTextCircle*>(document->getElement(1).get());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, circle.get()) << "a redo makes a new circular text";
    EXPECT_EQ(convert->getReplacements().at(text).get(), again);
}

TEST_F(ContentOperationsTest, RichTextUndoAlwaysReturnsToTheTextBeforeTheFirstDo) {
    auto text = textOf("Before", SRect(0, 0, 100, 20));
    auto change = peru::newObject<COperationSetRichTextBuffer>(nullptr, "Text");
    change->addElement(text);
    EXPECT_FALSE(m_history->execute(change)) << "no new buffer: no step";

    wxRichTextBuffer buffer;
    buffer.AddParagraph("After");
    change->setBuffer(buffer);
    buffer.Clear();  // the operation keeps its own copy
    ASSERT_TRUE(m_history->execute(change));
    EXPECT_EQ(text->getPlainText(), "After");
    text->setPlainText("Edited in between", false);
    m_history->undo();
    EXPECT_EQ(text->getPlainText(), "Before");
    m_history->redo();
    EXPECT_EQ(text->getPlainText(), "After");
    m_history->undo();
    EXPECT_EQ(text->getPlainText(), "Before");

    // A text that had no buffer is emptied again.
    auto empty = peru::newObject<CGraphicText>();
    auto fill = peru::newObject<COperationSetRichTextBuffer>(nullptr, "Text");
    fill->addElement(empty);
    buffer.AddParagraph("New");
    fill->setBuffer(buffer);
    ASSERT_TRUE(m_history->execute(fill));
    EXPECT_FALSE(empty->isEmpty());
    m_history->undo();
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(ContentOperationsTest, MarginsAnimationAndPictureDoUndoRedo) {
    auto image = imageOf(4, "old.png");
    image->setScaleMargins(SMargins(1, 2, 3, 4));
    auto margins = peru::newObject<COperationSetScaleMargins>(nullptr, "Margins");
    margins->addElement(image);
    margins->setMargins(SMargins(5, 6, 7, 8));
    ASSERT_TRUE(m_history->execute(margins));
    EXPECT_EQ(image->getScaleMargins().bottom, 8);
    m_history->undo();
    EXPECT_EQ(image->getScaleMargins().left, 1);
    EXPECT_EQ(image->getScaleMargins().bottom, 4);
    m_history->redo();
    EXPECT_EQ(image->getScaleMargins().top, 6);

    auto first = peru::newObject<animation::CAnimation>(100);
    auto second = peru::newObject<animation::CAnimation>(50);
    auto animated = peru::newObject<animation::CGraphicAnimationImage>();
    animated->setAnimation(first);
    auto change = peru::newObject<COperationChangeAnimation>(nullptr, "Animation");
    change->addElement(animated);
    change->setAnimation(second);
    ASSERT_TRUE(m_history->execute(change));
    EXPECT_EQ(animated->getAnimation().get(), second.get());
    m_history->undo();
    EXPECT_EQ(animated->getAnimation().get(), first.get());
    m_history->redo();
    EXPECT_EQ(animated->getAnimation().get(), second.get());

    auto picture = peru::newObject<COperationImageChangeBitmap>(nullptr, "Picture");
    picture->addElement(image);
    picture->setOldBitmap(*image->getBitmap());
    picture->setOldName("old.png");
    picture->setOldFileName(wxFileName("old.png"));
    picture->setNewBitmap(wxBitmap(8, 8, 24));
    picture->setNewName("new.png");
    picture->setNewFileName(wxFileName("new.png"));
    ASSERT_TRUE(m_history->execute(picture));
    EXPECT_EQ(image->getBitmap()->GetWidth(), 8);
    EXPECT_EQ(image->getName(), "new.png");
    EXPECT_EQ(image->getFileName().GetFullName(), "new.png");
    m_history->undo();
    EXPECT_EQ(image->getBitmap()->GetWidth(), 4);
    EXPECT_EQ(image->getName(), "old.png");
    EXPECT_EQ(image->getFileName().GetFullName(), "old.png");

    // Without an old picture the undo empties the image.
    auto fresh = peru::newObject<COperationImageChangeBitmap>(nullptr, "Picture");
    fresh->addElement(image);
    fresh->setNewBitmap(wxBitmap(6, 6, 24));
    ASSERT_TRUE(m_history->execute(fresh));
    m_history->undo();
    EXPECT_TRUE(image->isEmpty());
}

TEST_F(ContentOperationsTest, AWrongElementClassChangesNothingInTheDocument) {
    using TMaker = std::function<peru::P<COperationElement>(CGraphicDocument*)>;
    const struct {
        const char* name;
        TMaker make;
    } cases[] = {
        {"circular text",
         [](CGraphicDocument* d) -> peru::P<COperationElement> {
             return peru::newObject<COperationConvertToTextCircle>(d, "Circular");
         }},
        {"scale margins",
         [](CGraphicDocument* d) -> peru::P<COperationElement> {
             auto op = peru::newObject<COperationSetScaleMargins>(d, "Margins");
             op->setMargins(SMargins(9, 9, 9, 9));
             return op;
         }},
        {"picture",
         [](CGraphicDocument* d) -> peru::P<COperationElement> {
             auto op = peru::newObject<COperationImageChangeBitmap>(d, "Picture");
             op->setNewBitmap(wxBitmap(2, 2, 24));
             op->setNewName("changed");
             return op;
         }},
        {"animation",
         [](CGraphicDocument* d) -> peru::P<COperationElement> {
             auto op = peru::newObject<COperationChangeAnimation>(d, "Animation");
             op->setAnimation(peru::newObject<animation::CAnimation>(10));
             return op;
         }},
        {"circle type",
         [](CGraphicDocument* d) -> peru::P<COperationElement> {
             auto op = peru::newObject<COperationSetCircleType>(d, "Circle");
             op->setCircleType(1);
             return op;
         }},
        {"rich text",
         [](CGraphicDocument* d) -> peru::P<COperationElement> {
             auto op = peru::newObject<COperationSetRichTextBuffer>(d, "Text");
             wxRichTextBuffer buffer;
             buffer.AddParagraph("changed");
             op->setBuffer(buffer);
             return op;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The right class first (for each operation), then a shape.
        auto text = textOf("Words", SRect(0, 0, 80, 20));
        auto image = imageOf(4, "kept.png");
        auto circle = peru::newObject<CGraphicTextCircle>();
        auto shape = rectangleAt(SRect(10, 10, 30, 30));
        auto document = documentOf(SRect(0, 0, 200, 200), {text, image, circle, shape});
        peru::P<COperationElement> operation = c.make(document);
        const std::string name = c.name;
        if (name == "circular text")
            operation->addElement(text);
        else if (name == "scale margins" || name == "picture")
            operation->addElement(image);
        else if (name == "circle type")
            operation->addElement(circle);
        operation->addElement(shape);
        const std::string before = xmlOf(*document);
        EXPECT_THROW(m_history->execute(operation), peru::CCastError);
        EXPECT_EQ(xmlOf(*document), before);
        EXPECT_FALSE(m_history->canUndo());
    }
}

TEST_F(ContentOperationsTest, TextRefFindsTextsOnly) {
    auto text = textOf("Words", SRect(0, 0, 80, 20));
    auto circle = peru::newObject<CGraphicTextCircle>();
    EXPECT_EQ(toGraphicTextRef(text).get(), text.get());
    EXPECT_EQ(toGraphicTextRef(circle).get(), circle.get());
    EXPECT_EQ(toGraphicTextRef(rectangleAt(SRect(0, 0, 1, 1))), nullptr);
    EXPECT_EQ(toGraphicTextRef(nullptr), nullptr);
}

}  // namespace
}  // namespace graphics::components::test
