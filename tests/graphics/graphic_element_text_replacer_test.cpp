// Word replacement in texts, circular texts, table cells and button
// captions of a document.
#include "graphics/graphic_element_text_replacer.h"

#include <iterator>

#include <wx/richtext/richtextbuffer.h>

#include "graphics/document_fixture.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/small_elements.h"
#include "support/wx_string_printer.h"

namespace graphics::test {
namespace {

// Checks that a replacer's pairs of words reach the text of titles, table cells and buttons, and
// that the element is left consistent afterwards. A replacer is filled first; its pairs then run
// in the order they were added, each on the result of the one before. The tests try this on plain
// strings with apply, on single elements with replace, whose result tells whether something
// changed, and on a whole document with replaceAll.
class TextReplacerTest : public CDocumentTest {
protected:
    static peru::P<CGraphicText> textOf(const wxString& plain, const wxString& name) {
        auto text = peru::newObject<CGraphicText>();
        text->setPlainText(plain, false);
        // Set after the text, so the element starts out with exactly this name and a later
        // renaming can be told apart.
        text->setName(name);
        return text;
    }
};

// "*" stands for the whole text, even an empty one, so "" becomes "Holiday TITLE" and then
// "Holiday 2026". Order counts in "abba" too: the first pair makes "bbbb", the second "cccc".
// Pairs applied side by side would give "bccb".
TEST_F(TextReplacerTest, PairsApplyInOrderOnEarlierResults) {
    auto replacer = peru::newObject<CGraphicElementTextReplacer>();
    replacer->addReplacement("*", "Holiday TITLE");
    replacer->addReplacement("TITLE", "2026");
    auto words = peru::newObject<CGraphicElementTextReplacer>();
    words->addReplacement("a", "b");
    words->addReplacement("b", "c");
    struct Case {
        CGraphicElementTextReplacer* replacer;
        const char* text;
        const char* expected;
    } cases[] = {
        {replacer.get(), "anything", "Holiday 2026"},
        {replacer.get(), "", "Holiday 2026"},
        {words.get(), "abba", "cccc"},
        {words.get(), "xyz", "xyz"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].replacer->apply(cases[i].text), cases[i].expected) << i;
}

TEST_F(TextReplacerTest, ReplacesEveryKindOfElementText) {
    auto replacer = peru::newObject<CGraphicElementTextReplacer>();
    replacer->addReplacement("NAME", "Anna");

    auto document = CGraphicDocument::create();
    auto title = textOf("Hello NAME\nby NAME", "old");
    auto empty = textOf("", "kept");
    auto button = peru::newObject<CGraphicStateButton>();
    button->setLabel("Play NAME");
    auto silent = peru::newObject<CGraphicStateButton>();
    silent->setLabel("");
    auto table = peru::newObject<CGraphicTable>();
    table->reset(2, 1);
    wxRichTextBuffer cell;
    cell.AddParagraph("NAME's table");
    table->getCellAt(1, 0)->setRichTextBuffer(&cell);
    // Clears the mark so that the check below shows the replacement itself asking for a new
    // layout.
    table->setLayoutDirty(false);
    auto rectangle = rectangleAt(0, 0, 10, 10);
    for (CGraphicElement* element :
         {static_cast<CGraphicElement*>(title.get()), static_cast<CGraphicElement*>(empty.get()),
          static_cast<CGraphicElement*>(button.get()), static_cast<CGraphicElement*>(silent.get()),
          static_cast<CGraphicElement*>(table.get()), static_cast<CGraphicElement*>(rectangle.get())})
        document->add(element);

    EXPECT_TRUE(replacer->replace(title.get()));
    // An element without text reports no change, as does one whose kind has no text, like the
    // rectangle.
    EXPECT_FALSE(replacer->replace(empty.get()));
    EXPECT_TRUE(replacer->replace(button.get()));
    EXPECT_FALSE(replacer->replace(silent.get()));
    EXPECT_TRUE(replacer->replace(table.get()));
    EXPECT_FALSE(replacer->replace(rectangle.get()));

    // A two-line title renames its element, the lines joined by a blank.
    EXPECT_EQ(title->getName(), "Hello Anna by Anna");
    // The line break survives in the text itself; the blank is used just for the name.
    EXPECT_EQ(title->getRichTextBuffer()->GetText(), "Hello Anna\nby Anna");
    EXPECT_EQ(empty->getName(), "kept");
    EXPECT_EQ(button->getLabel(), "Play Anna");
    EXPECT_EQ(table->getCellAt(1, 0)->getText()->GetText(), "Anna's table");
    EXPECT_TRUE(table->isLayoutDirty());

    // The whole document: later pairs see the first pair's result; "*" is
    // the whole text of each run, so each line of the title is replaced.
    auto star = peru::newObject<CGraphicElementTextReplacer>();
    star->addReplacement("*", "Welcome WHO");
    star->addReplacement("WHO", "home");
    star->replaceAll(document.get());
    EXPECT_EQ(title->getName(), "Welcome home Welcome home");
    EXPECT_EQ(button->getLabel(), "Welcome home");
    EXPECT_EQ(table->getCellAt(1, 0)->getText()->GetText(), "Welcome home");
    // Though apply turns an empty string into the "*" replacement, an element with no text run has
    // nothing to replace and keeps its name.
    EXPECT_EQ(empty->getName(), "kept");
}

TEST_F(TextReplacerTest, RangesAreRecountedAfterAChange) {
    auto text = textOf("ab\ncd", "");
    auto replacer = peru::newObject<CGraphicElementTextReplacer>();
    replacer->addReplacement("a", "long ");
    ASSERT_TRUE(replacer->replace(text.get()));
    wxRichTextBuffer* buffer = text->getRichTextBuffer();
    // "long b", a break, "cd": the second paragraph starts at 7.
    wxRichTextObject* second = buffer->GetChildren().GetLast()->GetData();
    EXPECT_EQ(second->GetRange().GetStart(), 7);
    // "c" and "d" take 7 and 8, and the closing break of the second paragraph takes 9. Stale
    // ranges would make later edits land at the wrong places.
    EXPECT_EQ(buffer->GetOwnRange().GetEnd(), 9);
}

}  // namespace
}  // namespace graphics::test
