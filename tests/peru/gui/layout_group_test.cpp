// Layout groups: finding, inserting, dissolving and removing children, the
// built-in behaviour without a layout object, and the exact calls a group
// makes to one.
#include "peru/gui/layout_group.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/string_printer.h"

namespace {

using peru::CPoint;
using peru::CRect;
using peru::CSize;
using peru::newObject;
using peru::P;
using peru::String;
using peru::gui::CLayoutGroup;
using peru::gui::ILayout;
using peru::gui::ILayoutClient;
using peru::gui::ILayoutGroup;
using peru::gui::ILayoutItem;
using peru::gui::SLayoutSize;

using CLog = std::vector<std::string>;

// Writes a size with one sign for each flag, width first: 80x30+- has its width set and its height
// not set.
std::string text(const SLayoutSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (s.widthSet ? "+" : "-") +
           (s.heightSet ? "+" : "-");
}

/// A group that logs the calls its parent makes and answers `updateLayout`
/// from a script of answers.
class CProbeItem : public CLayoutGroup {
public:
    // The log is kept by reference and must outlive the item. The tag in the log and the name used
    // for lookups are the same text.
    CProbeItem(const char* name, CLog& log) : m_tag(name), m_log(log) { setName(String(name)); }

    // Takes one answer from the front of the script per call and says false once it is used up,
    // which lets a parent that repeats while something changes come to an end.
    bool updateLayout(bool) override {
        m_log.push_back(m_tag + ".updateLayout");
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void clearParentIf(ILayoutGroup* parent) override {
        m_log.push_back(m_tag + ".clearParentIf");
        // The base must still run after logging, since it does the actual clearing; without it the
        // child would keep pointing at its former parent.
        CLayoutGroup::clearParentIf(parent);
    }
    // Only logs, so the item's own rectangle stays as it was and the log shows the position the
    // parent passed on.
    void placeAt(const CPoint& position) override {
        m_log.push_back(m_tag + ".placeAt " + std::to_string(position.x) + "," +
                        std::to_string(position.y));
    }

    std::vector<bool> answers;

private:
    std::string m_tag;
    CLog& m_log;
};

/// A layout object that logs every call of the contract.
class CRecordingLayout : public peru::CObject, public virtual ILayout {
public:
    explicit CRecordingLayout(CLog& log) : m_log(log) {}

    void setClient(ILayoutClient* client) override {
        m_log.push_back(client ? "setClient group" : "setClient null");
        // A plain pointer without ownership, so the group has to call again with null before the
        // layout may outlive it.
        this->client = client;
    }
    void invalidateSizeRequest() override { m_log.push_back("invalidateSizeRequest"); }
    bool updateLayout(bool force) override {
        m_log.push_back(std::string("updateLayout ") + (force ? "true" : "false"));
        return true;
    }
    void invalidateLayout() override { m_log.push_back("invalidateLayout"); }
    // There are two forms of `arrange`: this one gets an origin only, the one below a full
    // rectangle. The log lines differ by the size at the end, which shows the form the group
    // chose.
    void arrange(const CPoint& origin) override {
        m_log.push_back("arrange " + std::to_string(origin.x) + "," + std::to_string(origin.y));
    }
    void sizeRequestChanged(const SLayoutSize& request) override {
        m_log.push_back("sizeRequestChanged " + text(request));
    }
    SLayoutSize computeSizeRequest(int32_t kind) override {
        m_log.push_back("computeSizeRequest " + std::to_string(kind));
        // One flag is set and the other is not, so a test can see whether the group passes them on
        // unchanged or mixes them up.
        return SLayoutSize{40, 30, true, false};
    }
    bool hasLayoutPreference() override {
        m_log.push_back("hasLayoutPreference");
        return true;
    }
    void adjustSize(SLayoutSize& size) override {
        m_log.push_back("adjustSize " + text(size));
        // The extra pixel makes the layout's answer visible after the group has converted the size
        // back.
        size.width += 1;
    }
    void arrange(const CRect& rect) override {
        m_log.push_back("arrange " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                        std::to_string(rect.width) + "x" + std::to_string(rect.height));
    }

    ILayoutClient* client = nullptr;

private:
    CLog& m_log;
};

/// A group whose children live in a client area inset by 10 pixels on each
/// side, as a window's do.
class CInsetGroup : public CLayoutGroup {
protected:
    void toLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const override {
        // Both sides are inset by 10, so each dimension loses 20 on the way in. The reverse
        // conversion below adds the same 20, and the flags pass through both ways.
        out = SLayoutSize{in.width - 20, in.height - 20, in.widthSet, in.heightSet};
    }
    void fromLayoutSizeRequest(const SLayoutSize& in, SLayoutSize& out) const override {
        out = SLayoutSize{in.width + 20, in.height + 20, in.widthSet, in.heightSet};
    }
    void toLayoutOrigin(const CPoint& position, CPoint& origin) const override {
        // Only the left and top insets move the origin, hence 10 here and not 20.
        origin = CPoint{position.x + 10, position.y + 10};
    }
};

std::vector<String> namesOf(ILayoutGroup* group) {
    std::vector<String> names;
    for (int32_t i = 0; i < group->getItemCount(); ++i)
        names.push_back(group->getItem(i)->getName());
    return names;
}

struct STree {
    // The items keep references to the log, so it comes first and is destroyed last, after `root`
    // has released the children it still holds.
    CLog log;
    P<CLayoutGroup> root = newObject<CLayoutGroup>();
    P<CProbeItem> a = newObject<CProbeItem>("a", log);
    P<CProbeItem> b = newObject<CProbeItem>("b", log);
    P<CProbeItem> c = newObject<CProbeItem>("c", log);

    STree() {
        // Inserting before null appends, so the order is a, b, c. The raw pointers only pass
        // through the list; the handles keep their ownership.
        for (CProbeItem* item : {a.get(), b.get(), c.get()})
            root->insertItem(item, nullptr);
    }
};

TEST(CLayoutGroupTest, InsertsBeforeAMemberAndAppendsOtherwise) {
    STree t;
    CLayoutGroup stranger;
    P<CProbeItem> d = newObject<CProbeItem>("d", t.log);
    P<CProbeItem> e = newObject<CProbeItem>("e", t.log);
    t.root->insertItem(d, t.b);
    // `stranger` is not a child of the root, so it cannot mark a place and the item goes to the
    // end.
    t.root->insertItem(e, &stranger);
    EXPECT_EQ(namesOf(t.root), (std::vector<String>{u"a", u"d", u"b", u"c", u"e"}));
    EXPECT_EQ(d->getParent().get(), static_cast<ILayoutGroup*>(t.root.get()));
    // One reference is the local handle's and the other is the group's.
    EXPECT_EQ(d->getReferenceCountForTesting(), 2);
}

TEST(CLayoutGroupTest, FindsDirectChildrenFirstAndDescendsOnlyWhenAsked) {
    STree t;
    // The sub-group goes in front of `a`, so a search that went straight down would meet the
    // deeper "b" before the direct child of that name.
    P<ILayoutGroup> sub = t.root->createGroup(nullptr, nullptr, t.a);
    P<CProbeItem> deepB = newObject<CProbeItem>("b", t.log);
    P<CProbeItem> deepOnly = newObject<CProbeItem>("deep", t.log);
    sub->insertItem(deepB, nullptr);
    sub->insertItem(deepOnly, nullptr);

    EXPECT_EQ(t.root->findItem(u"b", true).get(), static_cast<ILayoutItem*>(t.b.get()));
    EXPECT_EQ(t.root->findItem(u"deep", true).get(), static_cast<ILayoutItem*>(deepOnly.get()));
    EXPECT_EQ(t.root->findItem(u"deep", false).get(), nullptr);
    EXPECT_EQ(t.root->findItem(u"B", true).get(), nullptr);  // names compare exactly
    // The search through a const group must reach the same nested item.
    const CLayoutGroup& constRoot = *t.root;
    EXPECT_EQ(constRoot.findItem(u"deep", true).get(), static_cast<ILayoutItem*>(deepOnly.get()));
}

TEST(CLayoutGroupTest, UpdateLayoutAsksEveryChildEvenAfterATrueAnswer) {
    STree t;
    // Only the first child reports a change. The other two must be asked all the same, so the
    // group cannot stop at the first true answer.
    t.a->answers = {true};
    EXPECT_TRUE(t.root->updateLayout(false));
    EXPECT_EQ(t.log, (CLog{"a.updateLayout", "b.updateLayout", "c.updateLayout"}));
    t.log.clear();
    // The script of `a` is used up, so all three now answer false and so does the group.
    EXPECT_FALSE(t.root->updateLayout(false));
}

TEST(CLayoutGroupTest, DissolvesOnlyMembers) {
    STree t;
    P<ILayoutGroup> sub = t.root->createGroup(nullptr, nullptr, nullptr);
    sub->setName(u"sub");
    P<CProbeItem> x = newObject<CProbeItem>("x", t.log);
    P<CProbeItem> y = newObject<CProbeItem>("y", t.log);
    sub->insertItem(x, nullptr);
    sub->insertItem(y, nullptr);
    P<CLayoutGroup> outsider = newObject<CLayoutGroup>();

    // A group can only be dissolved by the parent that holds it.
    EXPECT_FALSE(outsider->dissolveGroup(sub, nullptr));
    P<ILayoutGroup> inner = sub->createGroup(nullptr, nullptr, nullptr);
    inner->setName(u"inner");
    // The group being dissolved cannot mark the place for its own children, and neither can one of
    // those children, as the next check shows.
    EXPECT_FALSE(t.root->dissolveGroup(sub, sub));
    EXPECT_FALSE(t.root->dissolveGroup(sub, inner));
    // Takes `inner` out again so that only x and y are left to move. The two lists that follow
    // also show that the refused calls changed nothing.
    EXPECT_TRUE(sub->removeItem(inner));
    EXPECT_EQ(namesOf(sub), (std::vector<String>{u"x", u"y"}));
    EXPECT_EQ(namesOf(t.root), (std::vector<String>{u"a", u"b", u"c", u"sub"}));

    // The children move up to the root in their order and get it as their parent. The emptied
    // group loses its own parent but lives on, because `sub` still holds it.
    EXPECT_TRUE(t.root->dissolveGroup(sub, nullptr));
    EXPECT_EQ(namesOf(t.root), (std::vector<String>{u"a", u"b", u"c", u"x", u"y"}));
    EXPECT_EQ(x->getParent().get(), static_cast<ILayoutGroup*>(t.root.get()));
    EXPECT_EQ(sub->getItemCount(), 0);
    EXPECT_EQ(sub->getParent().get(), nullptr);
}

TEST(CLayoutGroupTest, RemovesItemsAndClearsParentsLastFirst) {
    STree t;
    CLayoutGroup stranger;
    EXPECT_FALSE(t.root->removeItem(&stranger));
    // Drops what was logged so far, so that the order below comes from removeAllItems alone.
    t.log.clear();

    t.root->removeAllItems();
    EXPECT_EQ(t.log, (CLog{"c.clearParentIf", "b.clearParentIf", "a.clearParentIf"}));
    EXPECT_EQ(t.root->getItemCount(), 0);
    EXPECT_EQ(t.a->getParent().get(), nullptr);
    // The group has given up its reference, and only the handle in the tree is left.
    EXPECT_EQ(t.a->getReferenceCountForTesting(), 1);
}

TEST(CLayoutGroupTest, DestructionClearsTheParentsOfSurvivingChildren) {
    STree t;
    t.b->removeFromParent();
    EXPECT_EQ(namesOf(t.root), (std::vector<String>{u"a", u"c"}));
    // This is the last reference to the root, so a child's link to its parent cannot be an owning
    // one. The destructor has to clear those links, or the surviving children would point at a
    // dead group.
    t.root = nullptr;
    EXPECT_EQ(t.a->getParent().get(), nullptr);
    EXPECT_EQ(t.a->getReferenceCountForTesting(), 1);
}

TEST(CLayoutGroupTest, BuiltInSizeRulesWithoutALayoutObject) {
    STree t;
    EXPECT_EQ(t.root->getSizeRequest(), (SLayoutSize{0, 0, true, true}));
    EXPECT_EQ(t.root->computeSizeRequest(1), (SLayoutSize{0, 0, true, true}));
    EXPECT_FALSE(t.root->hasLayoutPreference());

    t.root->setSizeRequest(SLayoutSize{120, 80, true, true});
    t.a->setSizeRequest(SLayoutSize{5, 6, true, true});
    // Invalidating keeps the numbers and only takes back the two flags, and it reaches the
    // children as well: 120x80 and 5x6 both remain, marked as not set.
    t.root->invalidateSizeRequest();
    EXPECT_EQ(t.root->getSizeRequest(), (SLayoutSize{120, 80, false, false}));
    EXPECT_EQ(t.a->getSizeRequest(), (SLayoutSize{5, 6, false, false}));

    CSize size{33, 44};
    // With no layout object to consult, the size must come back untouched.
    t.root->adjustSize(size);
    EXPECT_EQ(size, (CSize{33, 44}));
}

TEST(CLayoutGroupTest, RelayoutWithoutALayoutObjectRepeatsUntilSettled) {
    STree t;
    t.root->setRect(CRect{1, 2, 300, 200});
    t.a->setPosition(CPoint{7, 8});
    // Two true answers mean three passes: the third finds nothing changed and ends the loop. Only
    // then are the children placed, once each.
    t.a->answers = {true, true};
    t.root->relayout();
    // The group takes its current size, 300x200, as its size request when it lays itself out
    // again.
    EXPECT_EQ(t.root->getSizeRequest(), (SLayoutSize{300, 200, true, true}));
    EXPECT_EQ(t.root->getRect(), (CRect{1, 2, 300, 200}));
    EXPECT_EQ(t.log, (CLog{"a.updateLayout", "b.updateLayout", "c.updateLayout",  // true
                           "a.updateLayout", "b.updateLayout", "c.updateLayout",  // true
                           "a.updateLayout", "b.updateLayout", "c.updateLayout",  // false
                           "a.placeAt 7,8", "b.placeAt 0,0", "c.placeAt 0,0"}));
}

TEST(CLayoutGroupTest, MakesExactlyTheContractCallsOnItsLayoutObject) {
    CLog log;
    P<CRecordingLayout> layout = newObject<CRecordingLayout>(log);
    P<CInsetGroup> group = newObject<CInsetGroup>();
    group->setLayout(layout);
    EXPECT_EQ(layout->client, static_cast<ILayoutClient*>(group.get()));

    // The inset turns 100x50 into 80x30 for the layout, with the flags unchanged.
    group->setSizeRequest(SLayoutSize{100, 50, true, false});
    // Gives the layout an origin only, moved in by the inset from 3,4 to 13,14.
    group->placeAt(CPoint{3, 4});
    group->setRect(CRect{3, 4, 60, 70});
    // Setting the rectangle and laying out again give a single call between them, with 60x70
    // reduced to 40x50. Unlike the case without a layout object, nothing is repeated here.
    group->relayout();
    SLayoutSize computed = group->computeSizeRequest(2);
    CSize size{50, 60};
    group->adjustSize(size);
    EXPECT_TRUE(group->hasLayoutPreference());
    group->invalidateSizeRequest();
    EXPECT_TRUE(group->updateLayout(true));
    group->invalidateLayout();
    // Tells the old layout that its client is gone, so that it does not keep a pointer to the
    // group.
    group->setLayout(nullptr);

    EXPECT_EQ(log, (CLog{"setClient group", "sizeRequestChanged 80x30+-", "arrange 13,14",
                         "arrange 13,14 40x50", "computeSizeRequest 2", "adjustSize 30x40++",
                         "hasLayoutPreference", "invalidateSizeRequest", "updateLayout true",
                         "invalidateLayout", "setClient null"}));
    // The layout's 40x30 grows by the inset to 60x50 on the way out.
    EXPECT_EQ(computed, (SLayoutSize{60, 50, true, false}));
    // 50x60 goes in as 30x40, comes back from the layout as 31x40 and ends as 51x60.
    EXPECT_EQ(size, (CSize{51, 60}));
    // The stored request is still the 100x50 set at the start, now without its flags; laying out
    // at 60x70 did not replace it.
    EXPECT_EQ(group->getSizeRequest(), (SLayoutSize{100, 50, false, false}));
    EXPECT_EQ(group->getRect(), (CRect{3, 4, 60, 70}));
}

TEST(CLayoutGroupTest, PlaceAtTakesTheSizeOfTheStoredRequest) {
    STree t;
    t.root->setSizeRequest(SLayoutSize{90, 45, true, true});
    t.c->setPosition(CPoint{5, 5});
    // Only a position is given, so the size comes from the request, 90x45. The children get their
    // own stored positions without the group's 2,3 added, which is why `c` is placed at 5,5.
    t.root->placeAt(CPoint{2, 3});
    EXPECT_EQ(t.root->getRect(), (CRect{2, 3, 90, 45}));
    EXPECT_EQ(t.log, (CLog{"a.placeAt 0,0", "b.placeAt 0,0", "c.placeAt 5,5"}));
}

}  // namespace
