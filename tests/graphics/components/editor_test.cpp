// The editor's commands' enable rules, placement of new elements, labels,
// selection and handles, and the order of reactions to an executed change.
#include "graphics/components/editor.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/tooltip.h>
#include <wx/xrc/xmlres.h>

#include "graphics/components/editor_fixture.h"
#include "graphics/components/editor_xml_handler.h"
#include "graphics/components/notify_event.h"
#include "graphics/components/operation_element.h"
#include "graphics/components/operation_guide_line.h"
#include "graphics/animation/i_animation_element.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/i_graphic_listener.h"

namespace graphics::components::test {
namespace {

// Runs one table of selection, element bits, lock and command id against isCommandEnabled. The
// three elements are shared by all rows, so each row has to set up its whole state again.
TEST_F(CEditorTest, CommandRulesFollowLockSelectionAndElementBits) {
    auto a = add(SRect(10, 10, 20, 20));
    auto b = add(SRect(40, 10, 20, 20));
    auto c = add(SRect(70, 10, 20, 20));
    struct SCase {
        // Raw pointers are enough here, since a, b and c keep the elements alive for the whole
        // test.
        std::vector<CGraphicElement*> selected;
        uint32_t extraBits;  // on the first selected element
        bool locked;
        int id;
        bool enabled;
    };
    // Rows mostly come in pairs that differ in one column, so a failure points to one rule.
    // Command 5215, for example, is on with two of the three elements selected, and off with all
    // three or when locked.
    const SCase cases[] = {
        {{a, b}, 0, false, 5215, true},      // send to front: part selected
        {{a, b, c}, 0, false, 5215, false},  // all selected
        {{a, b, c}, 0, false, 5216, false},
        {{a}, 0x200, false, 5221, false},    // no rotation
        {{a}, 0x200, false, 5248, false},
        {{a}, 0x200, false, 5222, true},     // flips stay
        {{a}, 0x200, false, 5223, true},
        {{a}, 0x400, false, 5222, false},    // no mirroring
        {{a}, 0, false, 5203, true},         // edit: exactly one
        {{a, b}, 0, false, 5203, false},
        {{}, 0, false, 5209, false},         // delete needs a selection
        {{}, 0, false, 5200, true},          // select all: not empty
        {{}, 0, false, 5217, true},          // add text: a document
        {{}, 0, false, 5208, false},         // no background element
        {{a}, 0, true, 5203, false},         // locked: everything off
        {{a, b}, 0, true, 5215, false},
        {{}, 0, true, 5200, false},
        {{}, 0, true, 5217, false},
        {{}, 0, false, 5201, false},         // undo has its own rule elsewhere
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& test = cases[i];
        std::vector<peru::P<CGraphicElement>> list(test.selected.begin(), test.selected.end());
        // 0x600 is 0x200 and 0x400 together, the two extra bits used in the table. Clearing them
        // on all three elements keeps one row's bits from reaching the next.
        for (auto* element : {a.get(), b.get(), c.get()})
            element->setStateFlags(element->getStateFlags() & ~0x600u);
        // The rows without a selection have no first element, and front() on an empty vector is
        // undefined.
        if (!list.empty())
            list.front()->addStateFlags(test.extraBits);
        m_editor->setSelection(list, true);
        m_editor->setLocked(test.locked);
        EXPECT_EQ(test.enabled, m_editor->isCommandEnabled(test.id)) << "case " << i;
    }
    m_editor->setLocked(false);
    // Command 5208 was off in the table while no element carried this tag. Tagging c is the one
    // change that turns it on.
    c->addTag("background");
    EXPECT_TRUE(m_editor->isCommandEnabled(5208));
}

TEST_F(CEditorTest, NewElementsStepAlongTheDiagonal) {
    const SPoint p(50, 40);
    for (int i = 0; i < 3; ++i) {
        auto element = rectangleAt(SRect(0, 0, 10, 10));
        // Each element is added before the next search, because a position counts as taken by what
        // the document already holds. The centres become (50, 40), (60, 50) and (70, 60).
        element->setCenter(m_editor->findFreePosition(p, 10));
        m_document->add(element);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SPoint(50 + 10 * i, 40 + 10 * i), m_document->getElement(i)->getCenter());
    // A zero step cannot leave an occupied point; it must still end.
    EXPECT_EQ(p, m_editor->findFreePosition(p, 0));
}

TEST_F(CEditorTest, ElementLabelJoinsIdIndexTagsAndTextId) {
    auto store = peru::newObject<CBase64Resources>();
    auto source = documentOf(SRect(0, 0, 100, 100), {rectangleAt(SRect(0, 0, 10, 10))});
    // The content id is brought in by way of the XML: write a document, add the attribute to the
    // text, and read it back into a new document.
    std::string xml = writeGraphicDocumentText(*source, "graphicdocument", *store);
    const size_t at = xml.find("<rectangle");
    ASSERT_NE(std::string::npos, at) << xml;
    // "<rectangle" is 10 characters long, so the attribute lands right after the element name.
    xml.insert(at + 10, " content-id=\"a\"");
    auto read = CGraphicDocument::create();
    readGraphicDocumentText(*read, xml, *store);
    ASSERT_EQ(1, read->getCount());
    peru::P<CGraphicElement> element = read->getElement(0);
    element->setContentIndex(2);
    // y is added before x, yet the label lists x first: the order of adding does not show in it.
    element->addTag("y");
    element->addTag("x");
    element->setTextId("t");
    EXPECT_EQ("a#2 @ [x,y] _(t)", makeElementLabel(*element));
    // Index 0, an empty text id and no tags each drop their part together with its punctuation,
    // which leaves the bare id.
    element->setContentIndex(0);
    element->setTextId("");
    element->removeTag("x");
    element->removeTag("y");
    EXPECT_EQ("a", makeElementLabel(*element));
}

/// Pixels of the image inside `rect` that are a grey darker than 200.
int greyPixelsIn(const wxImage& image, const wxRect& rect) {
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.GetRight(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // The comparison adds 1 or 0. The tolerance of 12 between channels accepts greys with
            // a slight tint, and the limit of 200 leaves out white paper: (120, 125, 118) counts,
            // (250, 250, 250) does not. `rect` must lie within the image, since the pixels are
            // read without a check here.
            count += std::abs(r - g) < 12 && std::abs(g - b) < 12 && r < 200;
        }
    return count;
}

TEST_F(CEditorTest, ReferenceControlsAreLabelledUnlessBackground) {
    auto references = CGraphicControls::create();
    // Covers x 20 to 140 and y 20 to 100 in the document. The two corners converted below are
    // these same numbers.
    auto spot = peru::newObject<CGraphicHotspot>(SRect(20, 20, 120, 80));
    spot->setLabel("Title area");
    references->add(spot);
    m_editor->setReferenceContainer(references);
    const SPoint topLeft = m_editor->documentToWindow(SPoint(20, 20));
    const SPoint bottomRight = m_editor->documentToWindow(SPoint(140, 100));
    const wxRect device(int(topLeft.x), int(topLeft.y), int(bottomRight.x - topLeft.x),
                        int(bottomRight.y - topLeft.y));
    // The label is recognised by its grey pixels, not by its text, so the check does not depend on
    // the font. More than 20 must appear, and after tagging the spot as background none at all.
    EXPECT_GT(greyPixelsIn(paintedImage(*m_editor), device), 20);
    spot->addTag("background");
    EXPECT_EQ(0, greyPixelsIn(paintedImage(*m_editor), device));
}

TEST_F(CEditorTest, ClearViewLeavesOnlyTheHandlesRecord) {
    m_editor->addLayer(SViewLayer());
    // Nothing has been selected, so no handle layer exists and clearing leaves an empty list.
    m_editor->clearView();
    EXPECT_TRUE(m_editor->getLayers().empty());  // no handles yet
    m_editor->setDocument(m_document);
    // The selection brings the handle layer into being, which gives the second clearView something
    // to keep.
    m_editor->selectElement(add(SRect(0, 0, 10, 10)), true);
    m_editor->addLayer(SViewLayer());
    m_editor->clearView();
    ASSERT_EQ(1u, m_editor->getLayers().size());
    EXPECT_EQ(1, m_editor->getLayers()[0].id);
    // Compares the pointers: the surviving record must hold the editor's own handle container and
    // not a new one.
    EXPECT_EQ(m_editor->getHandleLayer().get(), m_editor->getLayers()[0].controls.get());
}

TEST_F(CEditorTest, ResourceClassMakesAnInitialisedEditor) {
    const std::string resource = std::string(LUMI_TEST_DATA_DIR) + "/editor.xrc";
    // The standard handlers build the frame and the editor's handler builds the control inside it.
    // Both must be registered before LoadFrame creates the windows.
    wxXmlResource::Get()->InitAllHandlers();
    registerEditorXmlHandler();
    ASSERT_TRUE(wxXmlResource::Get()->Load(resource));
    wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, "frame");
    ASSERT_NE(nullptr, frame);
    // The cast gives null when the window is missing and also when it has another class, so one
    // ASSERT covers both.
    auto* editor = dynamic_cast<CEditor*>(frame->FindWindow(XRCID("editor")));
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(wxSize(200, 120), editor->GetSize());
    EXPECT_TRUE(editor->hasStyle(kStyleClickSelection));
    // The history, the hub and the 13 placeholders show that an editor made from a resource has
    // gone through its set-up as well as its construction.
    EXPECT_TRUE(editor->getOperationHistory());
    EXPECT_TRUE(editor->getChangedHub());
    EXPECT_EQ(13u, editor->getContentPlaceholders().size());
    // This frame was loaded without a parent, so the test has to destroy it itself.
    frame->Destroy();
}

TEST_F(CEditorTest, TopLevelParentIsTheDialogOrNothing) {
    auto* dialog = new wxDialog(m_frame, wxID_ANY, "d");
    // Two levels below the dialog, so the search has to climb more than one parent. The dialog
    // owns both windows and takes them along when it is destroyed.
    auto* inner = new wxWindow(new wxWindow(dialog, wxID_ANY), wxID_ANY);
    EXPECT_EQ(dialog, getTopLevelParent(inner));
    EXPECT_EQ(dialog, getTopLevelParent(dialog));
    wxWindow detached;  // never created: no parent at all
    EXPECT_EQ(nullptr, getTopLevelParent(&detached));
    dialog->Destroy();
}

TEST_F(CEditorTest, AddingASelectedElementChangesNothing) {
    auto a = add(SRect(10, 10, 20, 20));
    m_editor->addToSelection(a, true);
    // The counts are taken after the first add. The second add of the same element must leave both
    // alone, so it causes no repaint and no new handles.
    const int repaints = m_editor->repaints, builds = m_editor->handleBuilds;
    m_editor->addToSelection(a, true);
    EXPECT_EQ(repaints, m_editor->repaints);
    EXPECT_EQ(builds, m_editor->handleBuilds);
    EXPECT_EQ(1, m_editor->getSelectionCount());
}

TEST_F(CEditorTest, SelectingAnElementTakesItsGroupPartnersOneLevelDeep) {
    auto a = add(SRect(10, 10, 20, 20));
    auto b = add(SRect(40, 10, 20, 20));
    auto c = add(SRect(70, 10, 20, 20));
    auto lone = add(SRect(100, 10, 20, 20));
    // a and b share group 1, b and c share group 2. Selecting a takes b along, but the search does
    // not go on from b, so c stays out. lone has no group at all.
    a->setGroups({1});
    b->setGroups({1, 2});
    c->setGroups({2});
    m_editor->selectElement(a, true);
    EXPECT_EQ((std::vector<peru::P<CGraphicElement>>{a, b}), selection());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());
    m_editor->clearSelection(true);
    // Clearing must reset the flag on the element itself as well as empty the editor's list.
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(0, m_editor->getSelectionCount());
}

TEST_F(CEditorTest, SelectionGroupsListAllOrCommonNumbers) {
    auto a = add(SRect(10, 10, 20, 20));
    auto b = add(SRect(40, 10, 20, 20));
    struct SCase {
        std::vector<int> groupsA, groupsB;
        bool commonOnly;
        std::vector<int> expected;
    };
    // Without commonOnly the result is the sorted union, with it the intersection: {3} and {1, 3}
    // give {1, 3} and {3}. No shared number, or no groups at all, gives an empty list.
    const SCase cases[] = {
        {{3}, {1, 3}, false, {1, 3}},
        {{3}, {1, 3}, true, {3}},
        {{1}, {2}, true, {}},
        {{}, {}, false, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        a->setGroups(cases[i].groupsA);
        b->setGroups(cases[i].groupsB);
        m_editor->setSelection({a, b}, false);
        EXPECT_EQ(cases[i].expected, m_editor->getSelectionGroups(cases[i].commonOnly))
            << "case " << i;
    }
}

TEST_F(CEditorTest, HandlesFollowTheSelectionsBitsAndRotation) {
    auto a = add(SRect(20, 20, 100, 40));
    m_editor->selectElement(a, true);
    auto handles = m_editor->getResizeHandles();
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(handles[i]) << i;
    // The rectangle spans 20 to 120 across and 20 to 60 down, with its centre at (70, 40). Handle
    // 0 is its top left corner and handle 8 the middle of its lower edge.
    EXPECT_EQ(SPoint(20, 20), handles[0]->getCenter());
    EXPECT_EQ(SPoint(70, 60), handles[8]->getCenter());
    // The rotate handle sits 0.6 * 40 * sqrt(2) / 2 right of the centre.
    ASSERT_TRUE(m_editor->getRotateHandle());
    // 40 is the shorter side: 0.6 * 40 = 24, and 24 * 0.7071 = 16.97. The handle stays level with
    // the centre, at y = 40.
    EXPECT_NEAR(70 + 16.97, m_editor->getRotateHandle()->getCenter().x, 0.01);
    EXPECT_NEAR(40, m_editor->getRotateHandle()->getCenter().y, 1e-9);
    // Nine resize handles and the rotate handle.
    EXPECT_EQ(10, m_editor->getHandleLayer()->getCount());

    // Corner-and-centre elements: handles 0-4 only.
    m_editor->clearSelection(true);
    // The bit is changed while nothing is selected, so that the selection after it builds the
    // handles from the new flags.
    a->addStateFlags(0x800);
    m_editor->selectElement(a, true);
    EXPECT_EQ(6, m_editor->getHandleLayer()->getCount());  // 0-4 and rotate
    a->setStateFlags(a->getStateFlags() & ~0x800u);

    // 45 degrees: all nine, 5-8 hidden.
    m_editor->clearSelection(true);
    a->setRotation(45);
    m_editor->selectElement(a, true);
    // The handles are fetched again, because the earlier copy still refers to those of the
    // previous selection.
    handles = m_editor->getResizeHandles();
    // Rotation differs from the corner-and-centre bit: all nine handles exist here, and 5 to 8 are
    // merely invisible.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(i <= 4, handles[i]->isVisible()) << i;

    // No selection: no handles left.
    m_editor->clearSelection(true);
    EXPECT_EQ(0, m_editor->getHandleLayer()->getCount());
    EXPECT_FALSE(m_editor->getResizeHandles()[0]);
}

/// A rectangle that claims to play an animation.
class CFakeAnimated : public CGraphicRectangle, public animation::IAnimationElement {
public:
    explicit CFakeAnimated(const SRect& rect) : CGraphicRectangle(rect, *wxBLACK_PEN, *wxRED_BRUSH) {
        // This element is made without the fixture's add helper, so it has to allow selection
        // itself.
        addStateFlags(kStateSelectable);
    }
    void stopAnimation() override { running = false; }
    void startAnimation() override { running = true; }
    bool isAnimationRunning() override { return running; }
    bool hasAnimation() override { return true; }
    bool isHover() override { return false; }
    peru::P<animation::IAnimation> getAnimation() override { return nullptr; }
    bool running = false;
};

TEST_F(CEditorTest, SingleAnimationKeepsTheMoveHandleAndGetsAPlayHandle) {
    auto plain = add(SRect(10, 10, 20, 20));
    auto animated = peru::newObject<CFakeAnimated>(SRect(60, 10, 40, 40));
    m_document->add(animated);
    m_editor->selectElement(plain, true);
    // Keeps handle 4 alive across the change of selection, so that the pointer comparison below is
    // meaningful.
    const peru::P<CGraphicHandleMoveResize> before = m_editor->getResizeHandles()[4];
    m_editor->clearSelection(false);
    m_editor->selectElement(animated, true);
    EXPECT_EQ(before.get(), m_editor->getResizeHandles()[4].get());
    // Two separate facts: handle 4 is still the same object, but it is not in the layer, for which
    // indexOf gives a negative number. The play handle is the one that is in the layer.
    EXPECT_LT(m_editor->getHandleLayer()->indexOf(before), 0);
    ASSERT_EQ(1u, m_editor->getAnimationHandles().size());
    EXPECT_GE(m_editor->getHandleLayer()->indexOf(m_editor->getAnimationHandles()[0]), 0);

    // A playing animation keeps the canvas repainting; changing the
    // selection stops it.
    animated->startAnimation();
    // The timer is checked after a paint, since painting a running animation is what keeps the
    // canvas repainting.
    paintedImage(*m_editor);
    EXPECT_TRUE(m_editor->isAnimationTimerRunning());
    m_editor->clearSelection(true);
    EXPECT_FALSE(animated->running);
}

TEST_F(CEditorTest, ZeroSizeSelectionLaysOutWithoutNonsense) {
    auto dot = add(SRect(30, 30, 0, 0));
    m_editor->selectElement(dot, true);
    // With width and height 0 all offsets from the centre vanish, so each handle must sit exactly
    // on (30, 30). A division by the size would show up here as a wrong or undefined coordinate.
    for (const auto& handle : m_editor->getResizeHandles())
        EXPECT_EQ(SPoint(30, 30), handle->getCenter());
    EXPECT_EQ(SPoint(30, 30), m_editor->getRotateHandle()->getCenter());
}

/// Records every reaction to an executed operation in one journal.
/// The elements' own listener, writing into the same journal.
class CElementJournal : public peru::CObject, public IGraphicListener {
public:
    // Keeps a reference, so the journal has to outlive this listener.
    explicit CElementJournal(std::vector<std::string>& journal) : m_journal(journal) {}
    void graphicChanged(CGraphicBase*) override { m_journal.push_back("element"); }

private:
    std::vector<std::string>& m_journal;
};

// Joins two roles: the editor calls it through IEditorListener, and as a wxEvtHandler it can also
// be registered with the hubs. All calls go into one journal, so their order across both routes
// can be compared.
class CRecordingListener : public IEditorListener, public wxEvtHandler {
public:
    explicit CRecordingListener(std::vector<std::string>& journal) : m_journal(journal) {}
    void extendMenu(wxMenu*) override {}
    void extendElementMenu(wxMenu*) override {}
    void elementAdded(CGraphicElement*) override {}
    // Notes the question before answering it, so a vetoed operation still leaves "allow" in the
    // journal.
    bool allowOperation(COperation*, bool, bool) override {
        m_journal.push_back("allow");
        return allow;
    }
    void operationDone(COperation*, bool, bool) override { m_journal.push_back("done"); }
    void editElement(peru::P<COperation>&, CGraphicElement*, bool&) override {}
    void selectionChanged() override {}
    void dragStarted() override {}
    void folderChosen(int32_t, const wxFileName&) override {}
    // These three are not overrides. They are reached because the fixture registers each of them
    // with a hub.
    void onChanged(CNotifyEvent&) { m_journal.push_back("changed hub"); }
    void onHistory(CNotifyEvent&) { m_journal.push_back("history hub"); }
    void onSelection(CNotifyEvent&) { m_journal.push_back("selection hub"); }
    bool allow = true;

private:
    std::vector<std::string>& m_journal;
};

/// Moves its element by 1 unless told to fail or throw.
class CNudge : public COperationElement {
public:
    enum EOutcome { kDone, kFails, kThrows };
    CNudge(CGraphicContainer* container, CGraphicElement* element, EOutcome outcome,
           bool clears)
        : COperationElement(container, "Nudge"), m_outcome(outcome), m_clears(clears) {
        // The element becomes number 0 of the operation, which is how doing and undoing find it.
        addElement(element);
    }
    bool doOperation() override {
        // Both bad outcomes leave before the element is touched, so a failed nudge needs no
        // undoing.
        if (m_outcome == kThrows)
            throw std::runtime_error("broken");
        if (m_outcome == kFails)
            return false;
        const SPoint c = getElement(0)->getCenter();
        getElement(0)->setCenter(SPoint(c.x + 1, c.y));
        return true;
    }
    void undoOperation() override {
        // Reads the current centre and takes 1 off again, the exact reverse of doing, with no
        // stored position.
        const SPoint c = getElement(0)->getCenter();
        getElement(0)->setCenter(SPoint(c.x - 1, c.y));
    }
    bool clearsSelection() const override { return m_clears; }

private:
    EOutcome m_outcome;
    bool m_clears;
};

class CEditorOperationTest : public CEditorTest {
protected:
    void SetUp() override {
        CEditorTest::SetUp();
        m_element = add(SRect(10, 10, 20, 20));
        m_element->addListener(m_elementJournal);
        m_editor->setListener(&m_listener);
        m_editor->getChangedHub()->add(
            &m_listener, static_cast<NotifyHandler>(&CRecordingListener::onChanged));
        m_editor->getHubForTesting(kHubHistory)
            ->add(&m_listener, static_cast<NotifyHandler>(&CRecordingListener::onHistory));
        // A notice from the selection hub would appear in the journal too. The expected lists have
        // none, even where the operation clears the selection.
        m_editor->getHubForTesting(kHubSelection)
            ->add(&m_listener, static_cast<NotifyHandler>(&CRecordingListener::onSelection));
        m_editor->selectElement(m_element, true);
        // Attached last, so the repaints caused by selecting the element above are not written
        // into the journal a test starts with.
        m_editor->journal = &m_journal;
    }
    void TearDown() override {
        // The editor and the element hold pointers to objects of this fixture. They are taken back
        // before the base teardown, so that nothing done there writes into the journal or calls
        // the listener.
        m_editor->journal = nullptr;
        m_element->removeListener(m_elementJournal);
        m_editor->setListener(nullptr);
        CEditorTest::TearDown();
    }
    peru::P<CNudge> nudge(CNudge::EOutcome outcome, bool clears = false) {
        // A new operation for each call, since the history may keep the one that was executed.
        return peru::newObject<CNudge>(m_document, m_element, outcome, clears);
    }
    // Declared before the two listeners, because members are built in this order and both bind a
    // reference to the journal in their initialisers. It is also destroyed after them.
    std::vector<std::string> m_journal;
    CRecordingListener m_listener{m_journal};
    peru::P<CElementJournal> m_elementJournal = peru::newObject<CElementJournal>(m_journal);
    peru::P<CGraphicRectangle> m_element;
};

TEST_F(CEditorOperationTest, ReactionsComeInOrderWithTheRepaintLast) {
    // The nudge is told to clear the selection. The listener is asked first, then the element
    // moves, the hubs hear of the change and of the history, the selection is cleared, and the
    // listener learns the outcome before the last repaint.
    EXPECT_TRUE(m_editor->executeOperation(nudge(CNudge::kDone, true)));
    const std::vector<std::string> expected = {
        "allow", "element", "changed hub", "history hub", "repaint", "done", "repaint"};
    EXPECT_EQ(expected, m_journal);  // the clearing of the selection repaints once itself
    EXPECT_TRUE(m_editor->isModified());
    EXPECT_EQ(0, m_editor->getSelectionCount());
    EXPECT_EQ(1, m_editor->getOperationHistory()->getCount());
}

TEST_F(CEditorOperationTest, VetoFailureAndErrorLeaveEverythingAsItWas) {
    m_listener.allow = false;
    EXPECT_FALSE(m_editor->executeOperation(nudge(CNudge::kDone)));
    // A veto stops everything after the question: the operation is not run and nothing is
    // repainted.
    EXPECT_EQ(std::vector<std::string>{"allow"}, m_journal);

    m_listener.allow = true;
    m_journal.clear();
    EXPECT_FALSE(m_editor->executeOperation(nudge(CNudge::kFails)));
    // A refused operation was still attempted, so the listener gets "done" and the view is
    // repainted, but neither hub is told and no history entry is made.
    EXPECT_EQ((std::vector<std::string>{"allow", "done", "repaint"}), m_journal);

    m_journal.clear();
    // The exception passes through to the caller, and neither "done" nor a repaint follows it.
    EXPECT_THROW(m_editor->executeOperation(nudge(CNudge::kThrows)), std::runtime_error);
    EXPECT_EQ(std::vector<std::string>{"allow"}, m_journal);

    EXPECT_FALSE(m_editor->isModified());
    EXPECT_EQ(0, m_editor->getOperationHistory()->getCount());
    EXPECT_EQ(1, m_editor->getSelectionCount());
    // The rectangle (10, 10, 20, 20) has its centre at (20, 20). A nudge that had gone through
    // would have left it at x = 21.
    EXPECT_EQ(SPoint(20, 20), m_element->getCenter());
}

TEST_F(CEditorOperationTest, GuideLineStepsSendNoElementNotifications) {
    auto add = peru::newObject<COperationAddGuideline>("Guide", CGuideLine::create(1));
    EXPECT_TRUE(m_editor->executeOperation(add));
    // No "element" entry and no hub entry appear, although the step is recorded in the history and
    // can be counted there. The first repaint comes before "done", the second closes the
    // execution.
    EXPECT_EQ((std::vector<std::string>{"allow", "repaint", "done", "repaint"}), m_journal);
    EXPECT_EQ(1, m_editor->getGuideLineCount());
    EXPECT_EQ(1, m_editor->getOperationHistory()->getCount());
}

}  // namespace
}  // namespace graphics::components::test
