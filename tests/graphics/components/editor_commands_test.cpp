// The editor's command table (labels, accelerators, undo texts, the small
// commands that live with it) and its menus: the context menu's contents for
// the selections that decide them, the menu fillers and the tool bar.
#include "graphics/components/editor.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/toolbar.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/graphic_animation_image.h"
#include "graphics/components/dialog_expectations.h"
#include "graphics/components/editor_fixture.h"
#include "graphics/components/graphic_control.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/components/operation_geometry.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"

namespace graphics::components::test {
namespace {

/// A menu as text: ids ("!" when disabled), "-" for separators and "{...}"
/// around submenus.
std::string layoutOf(const wxMenu& menu) {
    // Nested menus are written by recursion, so a menu whose first item is a submenu starts with
    // "{{". An id, a separator and a disabled id give "5201 - 5210!".
    std::string out;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        // The space goes before each item except the first, so the text has none at either end.
        if (!out.empty())
            out += ' ';
        if (item->IsSeparator())
            out += '-';
        else if (item->IsSubMenu())
            out += "{" + layoutOf(*item->GetSubMenu()) + "}";
        else
            out += std::to_string(item->GetId()) + (item->IsEnabled() ? "" : "!");
    }
    return out;
}

std::vector<std::string> tokensOf(const std::string& layout) {
    std::vector<std::string> tokens;
    std::string token;
    // The added space ends the last token, which would otherwise be lost.
    for (char c : layout + " ") {
        // Braces end a token just as spaces do, so ids inside submenus are found too. The "!"
        // stays part of the token: "5210!" is not equal to "5210", so looking for a bare id finds
        // enabled items only, and a disabled item counts as absent.
        if (c == ' ' || c == '{' || c == '}') {
            if (!token.empty())
                tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    return tokens;
}

// Gives the tests text views of the menus, so that a whole layout can be compared at once. Menus
// are built but not shown, and command states are read by sending the update event by hand, so no
// user input or idle time is needed.
class CEditorCommandsTest : public CEditorTest {
protected:
    // The point is in document coordinates and is turned into the pixel a click would report. The
    // menu is gone on return, so tests that look up its items build their own.
    std::string contextMenu(const SPoint& at = SPoint(190, 140)) {
        wxMenu menu;
        const wxPoint pixel = pixelOf(at);
        m_editor->buildContextMenu(&menu, pixel.x, pixel.y);
        return layoutOf(menu);
    }
    peru::P<CGraphicText> addText(const SRect& rect) {
        peru::P<CGraphicText> text = peru::newObject<CGraphicText>();
        text->setSize(rect.getSize());
        text->setTopLeft(rect.getOrigin());
        // A bare text gets these flags here so that it can be selected and edited by the commands
        // under test.
        text->addStateFlags(kStateSelectable | kStateEditable);
        m_document->add(text);
        return text;
    }
    void select(std::vector<peru::P<CGraphicElement>> elements) {
        m_editor->setSelection(elements, true);
    }
    /// The text and state an update-UI pass gives command `id`.
    std::pair<wxString, bool> updateOf(int id) {
        wxUpdateUIEvent event(id);
        // The event is handled before ProcessEvent returns, so the handler's text and state can be
        // read from it directly. If no handler sets a text, it comes back empty.
        event.SetEventObject(m_editor);
        m_editor->GetEventHandler()->ProcessEvent(event);
        return {event.GetText(), event.GetEnabled()};
    }
};

TEST_F(CEditorCommandsTest, LabelsJoinTheAcceleratorAndFallBackToTheView) {
    // A tab between the label and the key is how wxWidgets marks the accelerator part of a menu
    // label. Without a key the tab is left out as well.
    EXPECT_EQ(m_editor->getCommandLabel(5211, "Ctrl+C"), "Copy\tCtrl+C");
    EXPECT_EQ(m_editor->getCommandLabel(5211, ""), "Copy");
    EXPECT_EQ(m_editor->getCommandLabel(5220, ""), "Table");
    EXPECT_EQ(m_editor->getCommandLabel(kIdZoomIn, ""), "Zoom In");
    EXPECT_EQ(m_editor->getCommandLabel(5213, ""), "");  // labelled by its menu

    std::vector<wxAcceleratorEntry> list;
    m_editor->collectAccelerators(list);
    std::vector<std::string> entries;
    // Each entry becomes "flags:key>command". Ctrl+C is 2:67>5211, as wxACCEL_CTRL is 2 and the
    // code of a capital C is 67.
    for (const wxAcceleratorEntry& entry : list)
        entries.push_back(std::to_string(entry.GetFlags()) + ":" +
                          std::to_string(entry.GetKeyCode()) + ">" +
                          std::to_string(entry.GetCommand()));
    const auto ctrl = [](char key, int id) {
        return std::to_string(wxACCEL_CTRL) + ":" + std::to_string(int(key)) + ">" +
               std::to_string(id);
    };
    // The lists are compared as a whole, so a new, missing or moved accelerator fails the test.
    // The first four ids come in the same order as in the menu that appendMenuItems fills.
    const std::vector<std::string> expected = {"0:" + std::to_string(WXK_F8) + ">6101",
                                               ctrl('U', 6099),
                                               ctrl('J', 6100),
                                               "0:" + std::to_string(WXK_F5) + ">5253",
                                               "0:" + std::to_string(WXK_DELETE) + ">5209",
                                               ctrl('Z', 5201),
                                               ctrl('Y', 5202),
                                               ctrl('X', 5210),
                                               ctrl('C', 5211),
                                               ctrl('V', 5212),
                                               ctrl('D', 5214),
                                               ctrl('A', 5200),
                                               ctrl('E', 5203),
                                               ctrl('F', 5215),
                                               ctrl('B', 5216),
                                               ctrl('L', 5221),
                                               ctrl('R', 5248),
                                               ctrl('W', 5223),
                                               ctrl('T', 5217),
                                               ctrl('I', 5249),
                                               std::to_string(wxACCEL_CTRL | wxACCEL_SHIFT) +
                                                   ":" + std::to_string(int('W')) + ">5222"};
    EXPECT_EQ(entries, expected);
}

TEST_F(CEditorCommandsTest, UndoAndRedoNameTheOperationTheyWouldTurnBack) {
    // With an empty history the labels name no operation and both commands are off.
    EXPECT_EQ(updateOf(5201), std::make_pair(wxString("Undo\tCtrl+Z"), false));
    EXPECT_EQ(updateOf(5202), std::make_pair(wxString("Redo\tCtrl+Y"), false));

    auto element = add(SRect(10, 10, 20, 20));
    // The name given here is what the labels show after the colon.
    auto move = peru::newObject<COperationMove>(m_document, "Move");
    move->addElement(element);
    move->setDelta(SPoint(5, 0));
    ASSERT_TRUE(m_editor->executeOperation(move));
    EXPECT_EQ(updateOf(5201), std::make_pair(wxString("Undo: Move\tCtrl+Z"), true));
    m_editor->runCommand(kCmdUndo);
    // Undoing moves the operation from one label to the other: Undo falls back to its plain form
    // and Redo takes the name.
    EXPECT_EQ(updateOf(5201), std::make_pair(wxString("Undo\tCtrl+Z"), false));
    EXPECT_EQ(updateOf(5202), std::make_pair(wxString("Redo: Move\tCtrl+Y"), true));
    m_editor->setLocked(true);
    // The operation can still be redone, but a locked editor switches the command off.
    EXPECT_FALSE(updateOf(5202).second);
}

TEST_F(CEditorCommandsTest, TagTogglesFollowTheFirstSelectedElement) {
    auto a = add(SRect(10, 10, 20, 20));
    auto b = add(SRect(40, 10, 20, 20));
    // The first selected element lacks the tag and the second has it. The first decides, so both
    // end up with it; toggling each by itself would have swapped them.
    b->addTag("transparent-hit");
    select({a, b});
    m_editor->runCommand(kCmdToggleTransparentHit);
    EXPECT_TRUE(a->hasTag("transparent-hit") && b->hasTag("transparent-hit"));
    // Now the first element has the tag, so the same command removes it from both.
    m_editor->runCommand(kCmdToggleTransparentHit);
    EXPECT_FALSE(a->hasTag("transparent-hit") || b->hasTag("transparent-hit"));

    // A reference control's first set tag, by the control's index.
    auto controls = CGraphicControls::create();
    auto spot = peru::newObject<CGraphicHotspot>(SRect(0, 0, 50, 50));
    spot->addTag("zeta");
    // This tag was added last and is still the one that counts as first, so the order of adding
    // does not decide.
    spot->addTag("alpha");
    controls->add(spot);
    m_editor->setReferenceContainer(controls);
    m_editor->runCommand(kCmdFirstReferenceTag);
    EXPECT_TRUE(a->hasTag("alpha") && b->hasTag("alpha"));
    EXPECT_FALSE(a->hasTag("zeta"));
    // There is a single control, at index 0, so index 1 has no tag to give and both elements stay
    // as they are.
    m_editor->runCommand(kCmdFirstReferenceTag + 1);  // no such control: nothing
    // The command is a toggle: a second run takes the tag off again.
    m_editor->runCommand(kCmdFirstReferenceTag);
    EXPECT_FALSE(a->hasTag("alpha") || b->hasTag("alpha"));

    // The offset into the id range is the index into the list of placeholders, counted from 0, so
    // this is the third.
    m_editor->runCommand(kCmdFirstContentPlaceholder + 2);
    EXPECT_EQ(a->getContentId(), "$title.movie");
    // The id range is longer than the list. An id past its end must leave the content id set above
    // alone.
    m_editor->runCommand(kCmdLastContentPlaceholder);  // beyond the list: nothing
    EXPECT_EQ(a->getContentId(), "$title.movie");
}

TEST_F(CEditorCommandsTest, TextIdAndContentIndexPromptsKeepTheValueOnCancel) {
    auto a = add(SRect(10, 10, 20, 20));
    a->setTextId("old");
    a->setContentIndex(4);
    select({a});
    // The macro answers the modal dialog with the given expectation while the command runs;
    // without it the prompt would wait for a user.
    wxTEST_DIALOG(m_editor->runCommand(kCmdInsertTextId), CExpectTextEntry::cancelled());
    EXPECT_EQ(a->getTextId(), "old");
    wxTEST_DIALOG(m_editor->runCommand(kCmdInsertTextId), CExpectTextEntry("new"));
    EXPECT_EQ(a->getTextId(), "new");
    // Accepting an empty entry is not the same as cancelling: it clears the text id.
    wxTEST_DIALOG(m_editor->runCommand(kCmdInsertTextId), CExpectTextEntry(""));
    EXPECT_EQ(a->getTextId(), "");

    wxTEST_DIALOG(m_editor->runCommand(kCmdInsertContentIndex), CExpectTextEntry("12"));
    EXPECT_EQ(a->getContentIndex(), 12);
    // For the index an empty entry changes nothing, unlike for the text id, as an empty text is no
    // number.
    wxTEST_DIALOG(m_editor->runCommand(kCmdInsertContentIndex), CExpectTextEntry(""));
    EXPECT_EQ(a->getContentIndex(), 12);
}

TEST_F(CEditorCommandsTest, RotateByNinetyTurnsToTheNextRightAngleFirst) {
    const struct {
        double start;
        int id;
        double expected;
    } cases[] = {{0, kCmdRotateRight, 90},
                 {30, kCmdRotateRight, 90},
                 {30, kCmdRotateLeft, 270},
                 {90, kCmdRotateLeft, 0},
                 {200, kCmdRotateRight, 270}};
    // An odd angle is first brought to a right angle and then turned. From 30 that is 0, so right
    // gives 90 and left gives -90, which is 270. From 200 it is 180, so right gives 270. A right
    // angle is turned directly: 90 to the left is 0.
    for (const auto& c : cases) {
        auto element = add(SRect(10, 10, 20, 20));
        element->setRotation(c.start);
        select({element});
        m_editor->runCommand(c.id);
        // Adding 360 before fmod brings a negative angle into the range from 0 to 360, since fmod
        // keeps the sign of its first argument: -90 becomes 270 and 360 becomes 0.
        EXPECT_NEAR(std::fmod(element->getRotation() + 360, 360), c.expected, 1e-9)
            << c.start << " by " << c.id;
        m_document->removeElement(element);
    }
}

TEST_F(CEditorCommandsTest, ContextMenuHoldsWhatTheSelectionAllows) {
    auto a = add(SRect(10, 10, 20, 20));
    auto b = add(SRect(40, 10, 20, 20));
    auto c = add(SRect(70, 10, 20, 20));
    auto text1 = addText(SRect(10, 60, 40, 20));
    auto text2 = addText(SRect(60, 60, 40, 20));
    auto picture = peru::newObject<CGraphicImage>(SRect(10, 100, 40, 30), wxBitmap(8, 6));
    picture->addStateFlags(kStateSelectable | kStateEditable);
    // The first picture case needs this tag, and the second one takes it off again.
    picture->addTag("background");
    m_document->add(picture);

    // A case prepares the shared elements and names the ids that must and must not be enabled in
    // the menu. Groups, tags and flags stay set from one case to the next, so the order of the
    // cases matters.
    struct SCase {
        const char* what;
        std::function<void()> setUp;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const SCase cases[] = {
        {"two texts",
         [&] {
             // 5255 needs a selection made of texts alone; the next case swaps one text for a
             // shape and loses it.
             select({text1, text2});
         },
         {"5255"},
         {"5207"}},
        {"text and shape",
         [&] {
             select({text1, a});
         },
         {},
         {"5255"}},
        {"two of one group",
         [&] {
             // Both elements share group 7, so 5256 takes the place of 5254.
             a->setGroups({7});
             b->setGroups({7});
             select({a, b});
         },
         {"5256"},
         {"5254"}},
        {"two of three grouped: no group common to all",
         [&] {
             // One element outside the group is enough: no group holds all three, so 5254 is
             // offered again.
             a->setGroups({7});
             b->setGroups({7});
             c->setGroups({});
             select({a, b, c});
         },
         {"5254"},
         {"5256"}},
        {"three grouped, two also apart",
         [&] {
             // Group 8 holds just two of them, but group 7 holds all three, and one common group
             // is enough for 5256.
             a->setGroups({7, 8});
             b->setGroups({7, 8});
             c->setGroups({7});
             select({a, b, c});
         },
         {"5256"},
         {"5254"}},
        {"no group shared",
         [&] {
             // The third element keeps group 7 from the case before. It is not selected, so it
             // does not count.
             a->setGroups({}), b->setGroups({}), select({a, b});
         },
         {"5254"},
         {"5256"}},
        {"background picture without the background style",
         [&] {
             // The tag on the picture is enough for 5207 and 5208 to appear, even with the style
             // off.
             m_editor->clearStyle(kStyleBackground);
             select({picture});
         },
         {"5207", "5208", "5203", "5224"},
         {"5206"}},
        {"picture with the background style",
         [&] {
             m_editor->setStyle(kStyleBackground);
             // Without the tag the same picture gets 5206 in place of 5207 and 5208.
             picture->removeTag("background");
             select({picture});
         },
         {"5206", "5203", "5224"},
         {"5207", "5208"}},
        {"one element",
         [&] { select({a}); },
         {"5203", "5204", "5215", "5221", "5223", "5210"},
         {"5259", "5260", "5257", "5224"}},
        {"no rotation", [&] { a->addStateFlags(0x200), select({a}); }, {"5222"}, {"5221", "5248"}},
        {"edit, clear and cut switched off",
         [&] { m_editor->clearStyle(kStyleEdit | kStyleClear | kStyleCut), select({b}); },
         {"5211", "5215"},
         {"5203", "5204", "5210"}},
    };
    for (const SCase& test : cases) {
        // Restores the styles an earlier case has cleared. It has to come before setUp, or it
        // would undo what the case itself switches off.
        m_editor->setStyle(kStyleAll);
        test.setUp();
        const std::string layout = contextMenu();
        const std::vector<std::string> tokens = tokensOf(layout);
        auto has = [&](const std::string& token) {
            return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
        };
        for (const std::string& token : test.present)
            EXPECT_TRUE(has(token)) << test.what << ": " << token << " in " << layout;
        for (const std::string& token : test.absent)
            EXPECT_FALSE(has(token)) << test.what << ": " << token << " in " << layout;
    }
}

TEST_F(CEditorCommandsTest, ContextMenuWithoutSelectionOffersInsertsBackgroundAndClipboard) {
    add(SRect(10, 10, 20, 20));
    // With nothing selected, cut, copy, paste and duplicate stay in the menu but are disabled,
    // while 5209 remains enabled. The unselected element on the page changes none of this.
    EXPECT_EQ(contextMenu(), "{5217 5218 5220 5249 5250} - 5207 - 5210! 5211! 5212! 5214! 5209");
    // Building the menu also stores the clicked point, in document coordinates. The way through
    // whole pixels costs up to half a unit.
    EXPECT_NEAR(m_editor->getInsertionPoint().x, 190, 0.5);
    EXPECT_NEAR(m_editor->getInsertionPoint().y, 140, 0.5);

    // setStyle adds to the styles already set: the copy and duplicate items are still listed
    // below, next to the new ones.
    m_editor->setStyle(kStyleAcquire | kStyleInsertAnimation | kStyleInsertMirror);
    EXPECT_EQ(contextMenu(),
              "{5217 5218 5220 5249 5250 5251} {5565 5566} - 5207 - 5210! 5211! 5212! 5214! 5209");
    // Without the insert style the whole insert submenu goes, and the acquire submenu with it,
    // although its own style is still set. The separators go too, so none is left at the start or
    // doubled.
    m_editor->clearStyle(kStyleInsert | kStyleBackground | kStyleCopy | kStyleDuplicate);
    EXPECT_EQ(contextMenu(), "5210! 5212! 5209");

    m_editor->setLocked(true);
    // A locked editor gives an empty menu, without even the disabled items.
    EXPECT_EQ(contextMenu(), "");
}

TEST_F(CEditorCommandsTest, OnlyAContextMenuPlacesInsertsAtItsPointTheMenuBarAtAFreePlace) {
    auto tableAt = [&] {
        m_editor->runCommand(kCmdAddTable);
        // A new element goes to the end of the document, so the last index is the table just
        // added.
        return m_document->getElement(m_document->getCount() - 1)->getBoundingRect();
    };
    // Never a context menu: the corner of the page is no place for a new element.
    const SRect free = tableAt();
    // The free place is given by the table's centre, while a clicked point below becomes its top
    // left corner.
    EXPECT_NEAR(free.getCenter().x, 60, 0.01);
    EXPECT_NEAR(free.getCenter().y, 35, 0.01);

    // Only the side effect is wanted here: the menu text is dropped, and the point it stored is
    // used by the next insert.
    contextMenu(SPoint(120, 90));
    const SRect clicked = tableAt();
    EXPECT_NEAR(clicked.x, 120, 0.5);
    EXPECT_NEAR(clicked.y, 90, 0.5);
}

TEST_F(CEditorCommandsTest, ArrangeSubmenusListTheControlUnderTheClickFirstWithShift) {
    auto a = add(SRect(10, 10, 20, 20));
    select({a});
    auto controls = CGraphicControls::create();
    // The point used below, 120, 60, lies in the second of these only: it spans 100 to 160 and 50
    // to 90.
    const SRect bounds[] = {SRect(0, 0, 50, 50), SRect(100, 50, 60, 40), SRect(0, 100, 50, 50)};
    for (int i = 0; i < 3; ++i) {
        auto spot = peru::newObject<CGraphicHotspot>(bounds[i]);
        spot->setLabel(wxString::Format("control %d", i));
        controls->add(spot);
    }
    m_editor->setReferenceContainer(controls);
    const SPoint inSecond(120, 60);
    // Two braces in a row mean a submenu that begins with a submenu, which is how the arrange
    // entries look in the layout.
    EXPECT_EQ(contextMenu(inSecond).find("{{"), std::string::npos);  // no Shift, no submenu
    EXPECT_TRUE(m_editor->getArrangePresets().empty());

    // The third value is the Shift key, which the menu code asks for while it is being built.
    wxutil::setKeyStatesForTesting(false, false, true);
    // Built here and not through contextMenu, because the items are looked up by id afterwards.
    wxMenu menu;
    const wxPoint pixel = pixelOf(inSecond);
    m_editor->buildContextMenu(&menu, pixel.x, pixel.y);
    const std::string layout = layoutOf(menu);
    // Six submenus with one item per control make 18 ids, 5464 to 5481. In each the clicked
    // control stands alone above the separator and the others follow in their own order.
    EXPECT_NE(layout.find("{{5464 - 5465 5466} {5467 - 5468 5469} {5470 - 5471 5472} "
                          "{5473 - 5474 5475} {5476 - 5477 5478} {5479 - 5480 5481}}"),
              std::string::npos)
        << layout;
    const auto& presets = m_editor->getArrangePresets();
    ASSERT_EQ(presets.size(), 18u);
    // A preset's index is its id minus 5464. The first part is the number of the submenu, 0 to 5,
    // and the second the bounds of the control. Index 17 is therefore the last control in submenu
    // 5.
    EXPECT_EQ(presets[0].first, 0);
    EXPECT_EQ(presets[0].second, bounds[1]);
    EXPECT_EQ(presets[1].second, bounds[0]);
    EXPECT_EQ(presets[17].first, 5);
    // Labels count from 0, so the second control is "control 1".
    EXPECT_EQ(menu.FindItem(5464)->GetItemLabelText(), "control 1");

    // The preset command arranges: centre the selection on the second control.
    m_editor->runCommand(5464);
    // The element's centre moves from 20, 20 to 130, 70, the middle of the control under the
    // click.
    EXPECT_EQ(a->getCenter(), bounds[1].getCenter());
}

TEST_F(CEditorCommandsTest, ArrangeRecordsStopBeforeTheAcquireIds) {
    auto a = add(SRect(10, 10, 20, 20));
    select({a});
    auto controls = CGraphicControls::create();
    // Twenty controls in six submenus would need 120 ids, more than there is room for.
    for (int i = 0; i < 20; ++i)
        controls->add(peru::newObject<CGraphicHotspot>(SRect(i * 5, 0, 5, 5)));
    m_editor->setReferenceContainer(controls);
    wxutil::setKeyStatesForTesting(false, false, true);
    wxMenu menu;
    m_editor->buildContextMenu(&menu, 0, 0);
    // The ids from 5464 to 5564 make 101 places. 5565 already belongs to the acquire commands, so
    // an item with that id would run the wrong command.
    EXPECT_EQ(m_editor->getArrangePresets().size(), 101u);
    EXPECT_TRUE(menu.FindItem(5564));
    EXPECT_FALSE(menu.FindItem(5565));
    // The hotspots have no labels: each item names the control's place.
    ASSERT_TRUE(menu.FindItem(5464));
    EXPECT_EQ(menu.FindItem(5464)->GetItemLabelText(), "0, 0");
}

TEST_F(CEditorCommandsTest, PlayOrStopOnlyForAnAnimationThatHasOne) {
    auto element = peru::newObject<animation::CGraphicAnimationImage>();
    element->setSize(SPoint(40, 40));
    element->setCenter(SPoint(50, 50));
    element->addStateFlags(kStateSelectable | kStateEditable);
    m_document->add(element);
    select({element});
    // The menu is built anew on each call, so the answer follows the element's present state.
    auto has = [&](const char* id) {
        const std::vector<std::string> tokens = tokensOf(contextMenu());
        return std::find(tokens.begin(), tokens.end(), id) != tokens.end();
    };
    // The element is of the animated type but has no animation yet, and that alone must not bring
    // up either item.
    EXPECT_FALSE(has("5259") || has("5260"));
    EXPECT_FALSE(m_editor->isCommandEnabled(kCmdPlay));

    auto frames = peru::newObject<animation::CAnimation>(100);
    frames->addFrame(new wxBitmap(4, 4), true);
    frames->addFrame(new wxBitmap(4, 4), true);
    element->setAnimation(frames);
    // An animation that stands still offers 5259 and not 5260; once it runs, the two change
    // places.
    EXPECT_TRUE(has("5259") && !has("5260"));
    EXPECT_TRUE(m_editor->isCommandEnabled(kCmdPlay));
    m_editor->runCommand(kCmdPlay);
    EXPECT_TRUE(element->isAnimationRunning());
    EXPECT_TRUE(has("5260") && !has("5259"));
    EXPECT_TRUE(m_editor->isCommandEnabled(kCmdStop));
    EXPECT_FALSE(m_editor->isCommandEnabled(kCmdPlay));
    m_editor->runCommand(kCmdStop);
    EXPECT_FALSE(element->isAnimationRunning());
}

TEST_F(CEditorCommandsTest, FillersAndToolBarFollowTheStyle) {
    wxMenu edit, insert, element, zoom;
    m_editor->appendEditMenuItems(&edit);
    // No id carries a "!" although nothing is selected: the fillers leave the items enabled, and
    // the update event sets their state later. The context menu marks them at once.
    EXPECT_EQ(layoutOf(edit), "5201 5202 - 5210 5211 5212 5214 - 5209 - 5200");
    EXPECT_EQ(edit.FindItem(5201)->GetItemLabel(), "Undo\tCtrl+Z");
    m_editor->appendInsertMenuItems(&insert);
    // The same ids as in the context menu's insert submenu, but with 5220 at the end.
    EXPECT_EQ(layoutOf(insert), "5217 5218 5249 5250 5220");
    m_editor->appendElementMenuItems(&element);
    EXPECT_EQ(layoutOf(element), "5203 - 5204 - 5215 5216 - 5221 5248 5222 5223 - 5207 5208");
    m_editor->appendMenuItems(&zoom);
    EXPECT_EQ(layoutOf(zoom), "6101 6099 6100 5253");

    // Since setStyle only adds, the styles are cleared first, so that just the four named next are
    // left.
    m_editor->clearStyle(kStyleAll);
    m_editor->setStyle(kStyleAcquire | kStyleInsert | kStyleInsertAnimation | kStyleCut);
    // The fillers append to what a menu already holds, so the second round needs empty ones.
    wxMenu insert2, edit2, element2;
    m_editor->appendInsertMenuItems(&insert2);
    EXPECT_EQ(layoutOf(insert2), "5217 5218 5249 5220 5251 {5565}");
    m_editor->appendEditMenuItems(&edit2);
    // Of the clipboard items only the cut command is left, and 5209 goes as well. Undo, redo and
    // 5200 do not depend on these styles.
    EXPECT_EQ(layoutOf(edit2), "5201 5202 - 5210 - 5200");
    m_editor->appendElementMenuItems(&element2);
    // An empty menu still gets its leading separator.
    EXPECT_EQ(layoutOf(element2), "- 5259 5260");

    // The frame is the parent and destroys the bar, so the test does not delete it.
    auto* bar = new wxToolBar(m_frame, wxID_ANY);
    m_editor->appendToolBarItems(bar);
    std::string tools;
    for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(int(i));
        tools += (tools.empty() ? "" : " ") +
                 (tool->IsSeparator() ? std::string("-") : std::to_string(tool->GetId()));
    }
    // The bar is filled under the same reduced styles as the second round of menus, yet it still
    // holds 5211, 5212, 5214 and 5209, which the edit menu left out.
    EXPECT_EQ(tools, "5201 5202 - 5210 5211 5212 5214 - 5209 - 6101 6099 6100 5253 - 5215 5216 - "
                     "5221 5248 5222 5223 - 5565");
}

}  // namespace
}  // namespace graphics::components::test
