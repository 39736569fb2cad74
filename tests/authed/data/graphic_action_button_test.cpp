// Menu action buttons: the attached element follows the button, the
// description joins both, and the XML form carries action and element.
#include "authed/data/graphic_action_button.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/small_elements.h"
#include "support/gui_app.h"

namespace authed::data {
namespace {

using CGraphicActionButtonTest = lumi_test::CGuiTest;

// Exercises a button that holds an action and an attached element. Centre and size set on the
// button are passed on to the element, its display name is built from both parts, and cloning and
// XML have to carry both. Most tests start from playButton(), whose values they expect to find
// again after the operation.
peru::P<graphics::CGraphicElement> namedLabel(const wxString& name) {
    peru::P<graphics::CGraphicLabel> label = peru::newObject<graphics::CGraphicLabel>();
    label->setName(name);
    return label;
}

// Type 2 is shown as "Play Movie" in display names. Movie 4711, chapter 2 and the name Urlaub are
// repeated in the expectations below, so a change here has to be made there as well.
peru::P<CGraphicActionButton> playButton() {
    peru::P<CGraphicActionButton> button = peru::newObject<CGraphicActionButton>();
    button->getAction()->setType(2);
    button->getAction()->setMovieId(4711);
    button->getAction()->setChapter(2);
    button->setAttachedElement(namedLabel("Urlaub"));
    return button;
}

TEST_F(CGraphicActionButtonTest, AttachedElementFollowsCentreAndSize) {
    peru::P<CGraphicActionButton> button = playButton();
    button->setCenter({300, 200});
    button->setSize({120, 80});
    const peru::P<graphics::CGraphicElement> attached = button->getAttachedElement();
    EXPECT_EQ(attached->getCenter().x, 300);
    EXPECT_EQ(attached->getCenter().y, 200);
    EXPECT_EQ(attached->getSize().x, 120);
    EXPECT_EQ(attached->getSize().y, 80);
    // An element attached after the button was placed takes over the present centre and size, so
    // the order of the calls does not matter.
    peru::P<graphics::CGraphicElement> late = namedLabel("spät");
    button->setAttachedElement(late);
    EXPECT_EQ(late->getCenter().x, 300);
    EXPECT_EQ(late->getSize().y, 80);
}

TEST_F(CGraphicActionButtonTest, DescriptionJoinsElementAndAction) {
    // Element name and action text are joined by a space. Without an element and with an untouched
    // action only "Undefined" is left, with no leading space.
    EXPECT_EQ(playButton()->getDisplayName(), "Urlaub Play Movie");
    EXPECT_EQ(peru::newObject<CGraphicActionButton>()->getDisplayName(), "Undefined");
}

TEST_F(CGraphicActionButtonTest, CloneCopiesTheElementAndCopyFromSharesIt) {
    peru::P<CGraphicActionButton> button = playButton();
    // The cast works on the raw pointer while the temporary result of clone() still holds the
    // object; the new P keeps it after that statement.
    peru::P<CGraphicActionButton> clone = peru::P<CGraphicActionButton>(
        dynamic_cast<CGraphicActionButton*>(button->clone().get()));
    ASSERT_TRUE(clone);
    // A clone has its own element and action, so changing it leaves the original alone. After
    // copyFrom both buttons point to one element, and a change to it shows in both.
    EXPECT_NE(clone->getAttachedElement(), button->getAttachedElement());
    EXPECT_EQ(clone->getAttachedElement()->getName(), "Urlaub");
    EXPECT_EQ(clone->getAction()->getMovieId(), 4711);
    EXPECT_NE(clone->getAction(), button->getAction());
    CGraphicActionButton copy;
    copy.copyFrom(button.get());
    EXPECT_EQ(copy.getAttachedElement(), button->getAttachedElement());
}

TEST_F(CGraphicActionButtonTest, AnimationOperationsNeedAnAnimatedElement) {
    peru::P<CGraphicActionButton> button = playButton();  // a label: no animation element
    // Starting has no effect on a label: nothing runs and no animation object appears. Stopping
    // afterwards must be harmless too.
    button->startAnimation();
    EXPECT_FALSE(button->isAnimationRunning());
    EXPECT_FALSE(button->hasAnimation());
    EXPECT_FALSE(button->getAnimation());
    button->stopAnimation();
    EXPECT_FALSE(button->isHover());
    // The hover state is kept by the button and needs no animated element.
    button->setHover(true);
    EXPECT_TRUE(button->isHover());
}

TEST_F(CGraphicActionButtonTest, RoundTripsActionAndAttachedElement) {
    peru::P<CGraphicActionButton> button = playButton();
    button->setCenter({50, 60});
    button->setSize({40, 30});
    wxXmlNode node(wxXML_ELEMENT_NODE, "state-button");
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    button->writeXml(&node, store);

    CGraphicActionButton read;
    read.readXml(&node, store);
    EXPECT_EQ(read.getAction()->getType(), 2);
    EXPECT_EQ(read.getAction()->getMovieId(), 4711);
    EXPECT_EQ(read.getAction()->getChapter(), 2);
    ASSERT_TRUE(read.getAttachedElement());
    // Reading creates a new element of the same type and does not find the old object again.
    EXPECT_NE(read.getAttachedElement(), button->getAttachedElement());
    EXPECT_EQ(read.getAttachedElement()->getType(), button->getAttachedElement()->getType());
    EXPECT_EQ(read.getAttachedElement()->getName(), "Urlaub");
    EXPECT_EQ(read.getAttachedElement()->getCenter().x, 50);
    EXPECT_EQ(read.getAttachedElement()->getSize().y, 30);

    wxXmlNode badAction(wxXML_ELEMENT_NODE, "state-button");
    // The constructor hangs the new node into badAction, which then owns and deletes it, so no
    // delete follows here.
    wxXmlNode* action = new wxXmlNode(&badAction, wxXML_ELEMENT_NODE, "action");
    action->AddAttribute("change-page", "sideways");
    CGraphicActionButton refused;
    // An unknown change-page value must fail the read and not fall back to a default action.
    EXPECT_ANY_THROW(refused.readXml(&badAction, store));
}

}  // namespace
}  // namespace authed::data
