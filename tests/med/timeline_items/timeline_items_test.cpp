// The timeline's items, rows, buttons and copy holder: their flags, XML
// type names, lane bars, credits pairs, lanes, time scale, paste rules and
// the shipped transitions' pictures on their tiles.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/imagpng.h>

#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/timeline/test_item_host.h"
#include "med/timeline/track_list_box_button.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline/track_list_box_timeline_row.h"
#include "med/timeline/tracklist_box_copy_paste.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/lane_bar.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_missing_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/timeline_test_items.h"
#include "support/gui_app.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using test::CTestItemHost;

// Items are handed the addresses of m_host and of a row, so both must outlive them. The tests keep
// their items in locals of the test body, which are gone before the fixture's members are
// destroyed.
class CTimelineItemsTest : public lumi_test::CGuiTest {
protected:
    // Sets only the display aspect and leaves the other sources as default constructed. The
    // division is done in doubles, since 16 / 9 in integers would give 1.
    static CTrackListBoxVideoItemResolver::SSources idleSources() {
        CTrackListBoxVideoItemResolver::SSources sources;
        sources.displayAspect = [] { return 16.0 / 9.0; };
        return sources;
    }

    // Only bt_transparent is told apart here; any other background value, bt_image included, ends
    // as plain blue.
    peru::P<CCreditsWizardResult> credits(int background, int position) {
        peru::P<CCreditsWizardResult> result;
        CCreditsWizardResult::create(result);
        if (background == bt_transparent)
            result->setTransparent();
        else
            result->setBackgroundColour(*wxBLUE);
        result->setPosition(position);
        return result;
    }

    /// A credits slide on `m_row` paired with its subtitle on `m_subtitles`.
    peru::P<CTrackListBoxCreditsItem> creditsPair(int background, int position) {
        // The two items point at each other, so the pair is built in a fixed order: the slide's
        // constructor needs the subtitle, and the subtitle learns of the slide only once that
        // exists. Tests reach the subtitle again through getCreditsSubtitle().
        auto subtitle =
            peru::newObject<CTrackListBoxSubtitleCreditsItem>(&m_host, &m_subtitles, 0, 4);
        auto slide = peru::newObject<CTrackListBoxCreditsItem>(&m_host, &m_row, subtitle,
                                                               credits(background, position), 0, 4);
        subtitle->setCreditsItem(slide.get());
        return slide;
    }

    // Saves the item into a fresh element and reads back the type it wrote. An item that writes no
    // type gives "(none)", because Attribute() then returns null and a std::string must not be
    // built from null.
    static std::string typeOf(const CDynamicRowListBoxRowItem& item) {
        TiXmlElement element("item");
        item.writeXml(element);
        const char* type = element.Attribute("type");
        return type ? type : "(none)";
    }

    /// What the item paints and frames as the active item, on white.
    static wxImage painted(CDynamicRowListBoxRowItem& item, const SDynamicRowListBoxContext& base) {
        // Works on a copy, so the caller's context keeps its own active item and can be used for
        // several calls.
        SDynamicRowListBoxContext context = base;
        context.activeItem = &item;
        wxBitmap canvas(400, 80);
        {
            // The inner scope ends the device context before the bitmap is converted, as a bitmap
            // still selected into a wxMemoryDC must not be read.
            wxMemoryDC dc(canvas);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            item.paint(dc, context);
            item.paintSelection(dc, context);
        }
        return canvas.ConvertToImage();
    }

    // An RGB image holds three bytes a pixel, and white is 255 in each, so the first other byte
    // settles it. The product is taken in size_t from its first factor on, which keeps it out of
    // int range limits.
    static bool isBlank(const wxImage& image) {
        const unsigned char* p = image.GetData();
        for (size_t i = 0, n = size_t(image.GetWidth()) * image.GetHeight() * 3; i < n; ++i)
            if (p[i] != 255)
                return false;
        return true;
    }

    // Declared before the rows and therefore destroyed after them.
    CTestItemHost m_host{idleSources()};
    CDynamicRowListBoxRowImpl m_row;
    CDynamicRowListBoxRowImpl m_subtitles;
};

// One table row per kind of item. The type names are not unique: a missing picture saves itself as
// a picture and a recording as a music effect, while the credits subtitle saves no type.
// Transitions (-10) and credits slides (-100) have negative layers; the other kinds are on layer
// 0.
TEST_F(CTimelineItemsTest, FlagsAndTypeNamesPerKind) {
    const wxFileName file("/pictures/beach.jpg");
    auto empty = peru::newObject<CEmptyItemData>();
    struct SCase {
        const char* name;
        peru::P<CTrackListBoxCommonItem> item;
        int layer;
        bool resizable;
        int edges;
        bool draggable;
        bool autoresizable;
        const char* type;
    } cases[] = {
        {"picture", peru::newObject<CTrackListBoxPictureItem>(&m_host, &m_row, file, 0, 4, false),
         0, true, 2, true, true, "CTrackListBoxPictureItem"},
        {"missing",
         peru::newObject<CTrackListBoxPictureMissingItem>(&m_host, &m_row, file, 0, 4, false), 0,
         true, 2, true, true, "CTrackListBoxPictureItem"},
        {"transition", peru::newObject<CTrackListBoxVideoTransitionItem>(&m_host, &m_row, 0, 1),
         -10, true, 2, false, true, "CTrackListBoxVideoTransitionItem"},
        {"blank", peru::newObject<CTrackListBoxBlankItem>(&m_host, &m_row, empty, 0, 4), 0, true, 2,
         true, true, "CTrackListBoxBlankItem"},
        {"credits", creditsPair(bt_singlecolor, cp_begin), -100, true, 2, false, false,
         "CTrackListBoxCreditsItem"},
        {"transparent credits at a time", creditsPair(bt_transparent, cp_timestamp), -100, false, 2,
         true, false, "CTrackListBoxCreditsItem"},
        {"music effect",
         peru::newObject<CTrackListBoxMusicEffectItem>(&m_host, file, &m_row, 0, 4, "med.x",
                                                       "Bell"),
         0, true, 3, true, true, "CTrackListBoxMusicEffectItem"},
        {"recording", peru::newObject<CTrackListBoxRecordingItem>(&m_host, file, &m_row, 0, 4), 0,
         true, 3, true, false, "CTrackListBoxMusicEffectItem"},
        {"subtitle",
         peru::newObject<CTrackListBoxSubtitleItem>(
             &m_host, &m_row, graphics::CGraphicDocument::create(), 0, 4, false),
         0, true, 3, true, true, "CTrackListBoxSubtitleItem"},
        {"credits subtitle",
         peru::newObject<CTrackListBoxSubtitleCreditsItem>(&m_host, &m_row, 0, 4), 0, true, 3,
         false, false, "(none)"},
    };
    // The trace names the failing kind. Being selectable has no column in the table because it is
    // expected of every kind.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->getLayer(), c.layer);
        EXPECT_EQ(c.item->isResizable(), c.resizable);
        EXPECT_EQ(c.item->getResizeEdges(), c.edges);
        EXPECT_EQ(c.item->isDraggable(), c.draggable);
        EXPECT_EQ(c.item->isAutoresizable(), c.autoresizable);
        EXPECT_TRUE(c.item->isSelectable());
        EXPECT_EQ(typeOf(*c.item), c.type);
    }
    // The missing picture shows the dummy but saves the real reference.
    TiXmlElement element("item");
    // The index relies on the missing picture being the second row of the table, so a new case
    // must not go in before it.
    cases[1].item->writeXml(element);
    EXPECT_STREQ(element.Attribute("filename"), "/pictures/beach.jpg");
    EXPECT_STREQ(element.Attribute("rotation"), "0.000000");
    // The cast is unchecked and is valid only while cases[1] really is the missing picture.
    auto* missing = static_cast<CTrackListBoxPictureMissingItem*>(cases[1].item.get());
    EXPECT_EQ(missing->getFileName().GetFullName(), "PictureDummy.png");
}

// Checks the bar's geometry first, then which part of it a mouse position grabs: 1 for the end, -1
// for the start and 0 for neither.
TEST_F(CTimelineItemsTest, LaneBarsHaveAMinimumWidthAndGrabTheirEndFirst) {
    auto effect = peru::newObject<CTrackListBoxMusicEffectItem>(&m_host, wxFileName("a.wav"),
                                                                &m_row, 0, 0.05, "k", "x");
    // The effect is never added to a row, so no layout gives it a lane and the test sets one
    // itself.
    effect->setLane(1);
    const SDynamicRowListBoxContext context = test::rowContext(10);
    const wxRect bar = laneBarRect(*effect, 1, context);
    // At 10 pixels per second 0.05 s is half a pixel, which is widened to 3. Lanes are 16 pixels
    // high, so lane 1 starts at y = 16.
    EXPECT_EQ(bar, wxRect(0, 16, 3, 16));
    EXPECT_TRUE(effect->hitTest(1, 20, context));
    EXPECT_FALSE(effect->hitTest(1, 10, context));  // lane 0 is another item's
    struct SCase {
        double to;
        int x;
        int y;
        int expected;
    } const cases[] = {
        {0.05, 1, 20, 1},  // both edges within 8 pixels: the end wins
        {10, 95, 20, 1},  {10, 100, 20, 1}, {10, 8, 20, -1}, {10, 0, 20, -1},
        {10, 50, 20, 0},  {10, 95, 40, 0},  {10, 95, 8, 0},
    };
    // With an end at 10 s the bar reaches x = 100. So x = 95 is 5 pixels from the end and gives 1,
    // x = 8 still counts as the start and gives -1, and x = 50 is in the middle. At y = 40 and y =
    // 8 the mouse is outside lane 1 (16 to 31), so even x = 95 gives 0.
    for (size_t i = 0; i < std::size(cases); ++i) {
        effect->setTo(cases[i].to);
        EXPECT_EQ(effect->hitArea(cases[i].x, cases[i].y, 10, context), cases[i].expected)
            << "case " << i;
    }
}

// Each blank result has a visible counterpart painted the same way, so a helper that saw every
// picture as blank would fail the test too.
TEST_F(CTimelineItemsTest, HiddenSubtitlesAreNeitherPaintedNorFramed) {
    auto subtitle = peru::newObject<CTrackListBoxSubtitleItem>(
        &m_host, &m_row, graphics::CGraphicDocument::create(), 0, 4, false);
    const SDynamicRowListBoxContext context = test::rowContext(50);
    EXPECT_FALSE(isBlank(painted(*subtitle, context)));
    EXPECT_EQ(subtitle->getInfoText(), "");
    // The same item is painted before and after this call, so nothing but the special use can
    // account for the change.
    subtitle->setSpecialUse(kPictureInformationSubtitle);
    EXPECT_TRUE(isBlank(painted(*subtitle, context)));
    auto transparent = creditsPair(bt_transparent, cp_end);
    EXPECT_TRUE(isBlank(painted(*transparent, context)));
    // The temporary pointer returned by creditsPair() lives until the end of the full expression,
    // which keeps the slide alive while it is painted.
    EXPECT_FALSE(isBlank(painted(*creditsPair(bt_singlecolor, cp_end), context)));
}

// Pasting keeps the target's start and takes over the source's length and autoresizable flag. The
// holder accepts a target by its kind: a picture goes onto a missing picture but not onto a video,
// and a transition onto a transition.
TEST_F(CTimelineItemsTest, PasteRules) {
    auto source = peru::newObject<CTrackListBoxPictureItem>(&m_host, &m_row, wxFileName("a.jpg"), 0,
                                                            7, false);
    // This flag and the rotation are moved off the values the target has, so that the checks after
    // the paste can tell what was copied and what was not.
    source->setAutoresizable(false);
    source->setRotation(1.5);
    auto target = peru::newObject<CTrackListBoxPictureMissingItem>(
        &m_host, &m_row, wxFileName("b.jpg"), 10, 12, false);
    auto video =
        peru::newObject<CTrackListBoxVideoItem>(&m_host, &m_row, wxFileName("c.mp4"), 20, 30);
    auto holder = peru::newObject<CTracklistBoxCopyPaste>();
    // An empty holder can paste onto nothing.
    EXPECT_FALSE(holder->canPaste(*target));
    // The holder gets a raw pointer but must take a reference of its own, since the test drops the
    // last other one on the next line.
    holder->setItem(source.get());
    source = nullptr;  // deleted from the timeline: the holder keeps it
    ASSERT_TRUE(holder->canPaste(*target));
    holder->paste(*target);
    EXPECT_DOUBLE_EQ(target->getFrom(), 10);
    // The source lasts 7 s and the target starts at 10, so it ends at 17 instead of 12.
    EXPECT_DOUBLE_EQ(target->getTo(), 17);
    EXPECT_FALSE(target->isAutoresizable());
    // The source's rotation of 1.5 stays behind; it is not part of a paste.
    EXPECT_EQ(target->getRotation(), 0);
    EXPECT_FALSE(holder->canPaste(*video));

    auto plugin = CAnimationItem::create();
    auto first = peru::newObject<CTrackListBoxVideoTransitionItem>(&m_host, &m_row, 0, 1.5);
    first->setTransition(plugin);
    first->setManualTransition(true);
    first->setAutoresizable(false);
    auto second = peru::newObject<CTrackListBoxVideoTransitionItem>(&m_host, &m_row, 5, 6);
    // Replaces the picture held so far, which is why the picture target accepted above is now
    // refused.
    holder->setItem(first.get());
    EXPECT_FALSE(holder->canPaste(*target));
    ASSERT_TRUE(holder->canPaste(*second));
    holder->paste(*second);
    // Compares pointers: both transitions share one plugin object, and the paste makes no copy of
    // it.
    EXPECT_EQ(second->getTransition().get(), plugin.get());
    EXPECT_TRUE(second->isManualTransition());
    EXPECT_FALSE(second->isAutoresizable());
    // 5 plus the source's length of 1.5 s.
    EXPECT_DOUBLE_EQ(second->getTo(), 6.5);
    auto blank = peru::newObject<CTrackListBoxBlankItem>(&m_host, &m_row,
                                                         peru::newObject<CEmptyItemData>(), 0, 1);
    EXPECT_FALSE(holder->canPaste(*blank));
    EXPECT_FALSE(holder->canPaste(*creditsPair(bt_image, cp_begin)));
}

// Follows a credits slide and its subtitle through changes of time from either side, then through
// removal from either side.
TEST_F(CTimelineItemsTest, CreditsPairMovesAndGoesTogether) {
    auto slide = creditsPair(bt_singlecolor, cp_end);
    // A reference of its own keeps the subtitle alive past the slide's removal, as it is still
    // examined afterwards.
    peru::P<CTrackListBoxSubtitleCreditsItem> subtitle = slide->getCreditsSubtitle();
    subtitle->setFrom(2);
    subtitle->setTo(9);
    EXPECT_DOUBLE_EQ(slide->getFrom(), 2);
    EXPECT_DOUBLE_EQ(slide->getTo(), 9);
    // The credits' duration follows the pair: 9 - 2 = 7 here, and 5 - 2 = 3 once the slide's end
    // is moved to 5.
    EXPECT_DOUBLE_EQ(slide->getCreditsResult()->getDuration(), 7);
    slide->setTo(5);
    EXPECT_DOUBLE_EQ(subtitle->getTo(), 5);
    EXPECT_DOUBLE_EQ(slide->getCreditsResult()->getDuration(), 3);

    // Removing the slide removes its subtitle, once.
    slide->onRemoved();
    ASSERT_EQ(m_host.removed.size(), 1u);
    EXPECT_EQ(m_host.removed[0], subtitle.get());
    // The link back is cleared with the removal, so the calls on the orphaned subtitle below must
    // cope with having no slide.
    EXPECT_EQ(subtitle->getCreditsItem(), nullptr);
    EXPECT_EQ(subtitle->hitArea(0, 0, 10, test::rowContext(50)), 0);
    EXPECT_FALSE(subtitle->isResizable());

    // From the subtitle side the box marks the slide, which then leaves its partner alone.
    auto other = creditsPair(bt_transparent, cp_end);
    // The host's list still holds the subtitle of the first pair, which would hide what this
    // removal does.
    m_host.removed.clear();
    // The mark must be set before onRemoved(), which otherwise removes the partner as in the first
    // half of the test.
    other->setRemoving(true);
    other->onRemoved();
    EXPECT_TRUE(m_host.removed.empty());
    // Transparent credits at the end resize at their subtitle's start.
    other->getCreditsSubtitle()->hitArea(0, 0, 10, test::rowContext(50));
    EXPECT_EQ(other->getCreditsSubtitle()->getResizeEdges(), CDynamicRowListBoxRowItem::kStartEdge);
    EXPECT_FALSE(other->isResizable());
}

TEST_F(CTimelineItemsTest, LanesAndRowHeights) {
    // A new row has no height until its lanes are laid out; from then on it keeps room for at
    // least one lane of 16 pixels, even when empty.
    auto row = peru::newObject<CTrackListBoxSubtitleRow>();
    EXPECT_EQ(row->getHeight(), 0);
    row->layoutLanes();
    EXPECT_EQ(row->getHeight(), 16);
    std::vector<peru::P<CTrackListBoxSubtitleItem>> items;
    for (auto [from, to] : {std::pair{0.0, 10.0}, {5.0, 8.0}, {10.0, 20.0}}) {
        items.push_back(peru::newObject<CTrackListBoxSubtitleItem>(
            &m_host, row.get(), graphics::CGraphicDocument::create(), from, to, false));
        // No explicit layout follows, so adding an item has to assign the lanes and the row's
        // height by itself.
        row->addItem(items.back().get());
    }
    EXPECT_EQ(items[0]->getLane(), 0);
    EXPECT_EQ(items[1]->getLane(), 1);
    // The third item starts at 10, exactly where the first one ends, and touching counts as
    // overlapping, so lane 0 is still taken. Lane 1 is free since 8.
    EXPECT_EQ(items[2]->getLane(), 1);
    EXPECT_EQ(row->getHeight(), 32);
    // The hidden subtitle goes to lane 4, out of the way of the others. The third item stays in
    // lane 1, as it still touches the first.
    items[1]->setSpecialUse(kPictureInformationSubtitle);
    row->layoutLanes();
    EXPECT_EQ(items[1]->getLane(), 4);
    EXPECT_EQ(items[2]->getLane(), 1);
    row->clearList();
    // Clearing lays the row out again: back to one lane, not to the 0 of a new row.
    EXPECT_EQ(row->getHeight(), 16);

    auto music = peru::newObject<CTrackListBoxMusicEffectRow>();
    EXPECT_EQ(music->getHeight(), 0);
    music->clearList();
    EXPECT_EQ(music->getHeight(), 16);
}

TEST_F(CTimelineItemsTest, TimeScaleMarksThinOutWithTheZoom) {
    // Marks are also computed for seconds before 0, so the helper drops the negative ones and
    // returns those that `select` picks.
    auto collect = [](double pixelsPerSecond, double span, auto select) {
        std::vector<int> seconds;
        for (const STimeScaleMark& mark : computeTimeScaleMarks(0, span, pixelsPerSecond))
            if (mark.second >= 0 && select(mark))
                seconds.push_back(mark.second);
        return seconds;
    };
    // 0.25 pixels per second, an hour: ticks every minute, longer each 5 and
    // 10 minutes; labels only every 10 minutes.
    const auto low = computeTimeScaleMarks(0, 3600, 0.25);
    for (const STimeScaleMark& mark : low) {
        // Multiples of 600 are multiples of 300 as well, so the longer tick must be tested first.
        // Second 900 leaves 300 when divided by 600 but 0 when divided by 300: a tick of 9 and no
        // label. Negative multiples leave 0 in C++ too, so marks before the start follow the same
        // rule.
        const int expected = mark.second % 600 == 0 ? 11 : mark.second % 300 == 0 ? 9 : 7;
        EXPECT_EQ(mark.second % 60, 0) << mark.second;
        EXPECT_EQ(mark.tick, expected) << mark.second;
        EXPECT_EQ(mark.label, mark.second % 600 == 0) << mark.second;
    }
    EXPECT_EQ(collect(0.25, 3600, [](auto& m) { return m.label; }),
              (std::vector<int>{0, 600, 1200, 1800, 2400, 3000, 3600}));
    // 25 pixels per second: a tick every second, a label every 5 seconds.
    const auto high = computeTimeScaleMarks(0, 20, 25);
    // The marks begin ten seconds before the span, so second s is at index s + 10, as used below.
    EXPECT_EQ(high.size(), 40u);  // -10 .. 29
    for (const STimeScaleMark& mark : high) {
        EXPECT_GE(mark.tick, 3) << mark.second;
        EXPECT_EQ(mark.label, mark.second % 5 == 0) << mark.second;
    }
    EXPECT_EQ(high[10 + 7].tick, 3);
    // At this zoom seconds 5 and 10 get the same tick of 4, one more than the plain seconds.
    EXPECT_EQ(high[10 + 5].tick, 4);
    EXPECT_EQ(high[10 + 10].tick, 4);
}

// Needs no toolkit, hence no fixture. Hours appear from 3600 on and are not padded: 3725 = 3600 +
// 2 * 60 + 5 gives "1:02:05". INT_MIN has no positive counterpart in int, so its sign cannot
// simply be flipped; its 2147483648 seconds are 596523 hours and 848 seconds, which is 14:08.
TEST(TimeScaleLabelTest, ShowsHoursFromAnHourOn) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},      {125, "02:05"},      {3599, "59:59"},
                 {3600, "1:00:00"}, {3725, "1:02:05"},   {36000, "10:00:00"},
                 {-5, "-00:05"},    {-3725, "-1:02:05"}, {INT_MIN, "-596523:14:08"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.text, formatTimeScaleLabel(c.seconds)) << c.seconds;
}

TEST_F(CTimelineItemsTest, TimeScaleRowDrawsItsTicksAndHoldsNoItems) {
    auto scale = peru::newObject<CTrackListBoxTimelineRow>(nullptr, m_host.getSkin());
    scale->setLength(30);
    EXPECT_EQ(scale->getEndTime(), 30);
    EXPECT_EQ(scale->getItemCount(), 0);
    EXPECT_FALSE(scale->getItem(0));
    // There is nothing to remove, and the call must simply have no effect.
    scale->removeItemAt(0);
    int offsetX = 0, offsetY = 0, index = 0;
    EXPECT_FALSE(scale->itemAt(test::rowContext(25), 10, 10, offsetX, offsetY, index));
    const int height = scale->getHeight();
    // The probes below go up to 5 pixels above the bottom, so a lower row would have them read
    // outside the picture.
    ASSERT_GT(height, 10);
    SDynamicRowListBoxContext context = test::rowContext(25);
    context.area = wxRect(0, 0, 400, height);
    wxBitmap canvas(400, height);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        scale->paint(dc, context);
    }
    const wxImage painted = canvas.ConvertToImage();
    // Taken from the same skin the row was given, so the expected colour follows the skin.
    const wxColour tick = m_host.getSkin().getColour(25);
    // Smoothing shifts the colours a little, so differences below 8 in red and green still count
    // as the tick.
    auto isTick = [&](int x, int y) {
        return std::abs(painted.GetRed(x, y) - tick.Red()) < 8 &&
               std::abs(painted.GetGreen(x, y) - tick.Green()) < 8;
    };
    // Second 1 at x = 25: a 3-pixel tick up from the bottom line; second 10
    // at x = 250: 4 pixels (the line's last pixel is smoothed).
    EXPECT_TRUE(isTick(25, height - 2));
    EXPECT_FALSE(isTick(25, height - 5));
    EXPECT_TRUE(isTick(250, height - 3));
    // x = 37 is about 1.5 s at 25 pixels per second, between two ticks, and shows that the bottom
    // is not filled throughout.
    EXPECT_FALSE(isTick(37, height - 2));
}

TEST_F(CTimelineItemsTest, ZoomButtonsHitTheirEdgesAndHoverTheFirstHit) {
    wxBitmap normal(20, 20), hover(20, 20);
    wxEvtHandler handler;
    int clicked = 0;
    // Buttons report a click as a menu event carrying their id, and the handler notes the id.
    handler.Bind(wxEVT_MENU, [&](wxCommandEvent& event) { clicked = event.GetId(); });
    auto controls = peru::newObject<CTrackListBoxButtonControls>(nullptr);
    controls->setSpacing(4);
    auto zoomIn = peru::newObject<CTrackListBoxButton>(&handler, 6555, normal, hover);
    auto zoomOut = peru::newObject<CTrackListBoxButton>(&handler, 6556, normal, hover);
    controls->addButton(zoomIn.get());
    controls->addButton(zoomOut.get());
    controls->layout(wxSize(200, 100));
    // Buttons are placed from the bottom right corner to the left: 200 - 20 = 180 for the first,
    // then 180 - 4 - 20 = 156 for the second, both at 100 - 20 = 80.
    EXPECT_EQ(zoomIn->getRect(), wxRect(180, 80, 20, 20));
    EXPECT_EQ(zoomOut->getRect(), wxRect(156, 80, 20, 20));
    EXPECT_TRUE(zoomIn->hitTest({180, 80}));
    // The right and bottom edges count as hits, one pixel beyond what wxRect::Contains() accepts.
    EXPECT_TRUE(zoomIn->hitTest({200, 100}));
    EXPECT_FALSE(zoomIn->hitTest({179, 90}));
    EXPECT_TRUE(controls->onMouseMove({176, 90}));  // zoom out's right edge
    EXPECT_EQ(controls->getHovered(), zoomOut.get());
    EXPECT_FALSE(controls->onMouseMove({178, 90}));  // the gap
    // Moving off the buttons clears the hover, so the click below is placed by its own position
    // and not by a hovered button.
    EXPECT_EQ(controls->getHovered(), nullptr);
    controls->onClick({190, 90});
    // Delivers events that are still queued before the id is checked.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(clicked, 6555);
}

/// Every shipped transition as the editor first shows it: a tile of 2.5 s at
/// the first zoom level (17.5 pixels per second) holds the transition's own
/// picture in its middle, beside its duration.
TEST_F(CTimelineItemsTest, ShippedTransitionsShowTheirPictureOnTheirTile) {
    // Image handlers are global to the process, so another test may have added this one already.
    // wxImage takes ownership of the new handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxArrayString descriptions;
    wxDir::GetAllFiles(LUMI_PROGRAM_DATA_DIR "/animations", &descriptions, "transition_*.xml",
                       wxDIR_FILES);
    // Without a lower bound an empty or wrong folder would let the loop below pass with nothing
    // checked.
    ASSERT_GE(descriptions.size(), 10u);
    const double zoom = 17.5;
    // The slides row's height in the editor.
    m_row.setHeight(65);
    for (const wxString& description : descriptions) {
        SCOPED_TRACE(description.ToStdString());
        auto plugin = CAnimationItem::create();
        ASSERT_TRUE(plugin->load(description));
        ASSERT_NE(plugin->getIcon(), nullptr);
        const wxImage icon = plugin->getIcon()->ConvertToImage();
        auto tile = peru::newObject<CTrackListBoxVideoTransitionItem>(&m_host, &m_row, 0, 2.5);
        tile->setTransition(plugin);
        const SDynamicRowListBoxContext context = test::rowContext(zoom);
        wxBitmap canvas(80, 80);
        {
            wxMemoryDC dc(canvas);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            tile->paint(dc, context);
        }
        const wxImage shown = canvas.ConvertToImage();
        const graphics::SRect rect = tile->getItemRect(context);
        // Centres the icon with whole pixels, rounding the rectangle before halving the rest. A
        // width of 2.5 * 17.5 = 43.75 becomes 44, and an icon 24 wide would then start 10 pixels
        // in.
        const int left =
            int(std::lround(rect.x)) + (int(std::lround(rect.width)) - icon.GetWidth()) / 2;
        const int top =
            int(std::lround(rect.y)) + (int(std::lround(rect.height)) - icon.GetHeight()) / 2;
        // Counts a pixel once when its red or its blue is off by more than 8.
        int differing = 0;
        for (int y = 0; y < icon.GetHeight(); ++y)
            for (int x = 0; x < icon.GetWidth(); ++x)
                differing += std::abs(shown.GetRed(left + x, top + y) - icon.GetRed(x, y)) > 8 ||
                             std::abs(shown.GetBlue(left + x, top + y) - icon.GetBlue(x, y)) > 8;
        // Allows one pixel in fifty to differ: 11 for an icon of 24 by 24.
        EXPECT_LE(differing, icon.GetWidth() * icon.GetHeight() / 50);
    }
}

/// One item of each kind, each on its own band, active, as the timeline
/// paints them at 20 and at 60 pixels per second, compared with reviewed
/// pictures. LUMI_WRITE_REFERENCE=1 writes the pictures instead.
TEST_F(CTimelineItemsTest, EachKindAtTwoZoomsLooksAsReviewed) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    m_host.engine = peru::newObject<CMovieDiscHandler>();
    // Declared before the items, so the clip's folder is still there when the video item is
    // destroyed.
    lumi_test::CTempFolder folder;
    // Needs ffmpeg on the machine. The generated clip lasts 4 s, the same as the item that shows
    // it, and without it the test stops here.
    ASSERT_EQ(
        lumi_test::run("ffmpeg -v error -y -f lavfi -i testsrc=duration=4:size=320x240:rate=25"
                       " -pix_fmt yuv420p '" +
                       folder.path("clip.mp4") + "'"),
        0);
    auto plugin = CAnimationItem::create();
    auto blankData = peru::newObject<CEmptyItemData>();
    blankData->setColour(wxColour(200, 120, 40));
    auto transition = peru::newObject<CTrackListBoxVideoTransitionItem>(&m_host, &m_row, 0, 1.2);
    transition->setTransition(plugin);
    auto recording = peru::newObject<CTrackListBoxRecordingItem>(
        &m_host, wxFileName("/sound/voice.wav"), &m_subtitles, 0, 3);
    // Puts the recording in the lower half of the 32-pixel row, where the other items of that row
    // stay in the upper one.
    recording->setLane(1);
    // The position in this list decides the item's band in the picture, so reordering, adding or
    // dropping an item makes the stored pictures invalid.
    std::vector<peru::P<CTrackListBoxCommonItem>> items = {
        peru::newObject<CTrackListBoxPictureItem>(&m_host, &m_row, wxFileName("/p/a.jpg"), 0, 4,
                                                  false),
        peru::newObject<CTrackListBoxPictureMissingItem>(&m_host, &m_row, wxFileName("/p/b.jpg"), 0,
                                                         4, false),
        peru::newObject<CTrackListBoxVideoClipItem>(&m_host, &m_row,
                                                    wxFileName(folder.path("clip.mp4")), 0, 4),
        transition,
        peru::newObject<CTrackListBoxBlankItem>(&m_host, &m_row, blankData, 0, 4),
        creditsPair(bt_singlecolor, cp_end),
        peru::newObject<CTrackListBoxMusicEffectItem>(&m_host, wxFileName("/fx/bell.wav"),
                                                      &m_subtitles, 0, 3, "med.bell", "Bell"),
        recording,
        peru::newObject<CTrackListBoxSubtitleItem>(
            &m_host, &m_subtitles, graphics::CGraphicDocument::create(), 0, 3, false),
        peru::newObject<CTrackListBoxSubtitleCreditsItem>(&m_host, &m_subtitles, 0, 3),
    };
    m_row.setHeight(50);
    m_subtitles.setHeight(32);
    for (int zoom : {20, 60}) {
        SCOPED_TRACE(zoom);
        // The track list box drops every cached strip when the zoom changes.
        for (const auto& item : items)
            item->dropCachedBitmap();
        // The taller row has 50 pixels and starts 2 below the top of its band, which leaves 4 free
        // before the next one.
        const int band = 56;
        // The longest items last 4 s, so the width is 4 * zoom plus 20 for the margins: 100 pixels
        // at 20 and 260 at 60.
        wxBitmap canvas(zoom * 4 + 20, band * int(items.size()));
        {
            wxMemoryDC dc(canvas);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            for (size_t i = 0; i < items.size(); ++i) {
                SDynamicRowListBoxContext context = test::rowContext(zoom, double(i * band) + 2);
                // Time runs along x, so only x is scaled by the zoom; y is in pixels already and
                // keeps the factor 1. The fourth item, for example, is moved down by 3 * 56 + 2 =
                // 170.
                context.transform = graphics::SMatrix::multiply(
                    graphics::SMatrix::makeTranslation(4, double(i * band) + 2),
                    graphics::SMatrix::makeScale(zoom, 1));
                context.activeItem = items[i].get();
                items[i]->paint(dc, context);
                items[i]->paintSelection(dc, context);
            }
        }
        const std::string reference =
            std::string(LUMI_MED_DATA_DIR) + "/timeline_items_" + std::to_string(zoom) + ".png";
        // Any value of the variable counts, even 0, since only its presence is tested. When it is
        // set both paths are the same, so the comparison below sets a file against itself and says
        // nothing about the look.
        const std::string shown = std::getenv("LUMI_WRITE_REFERENCE")
                                      ? reference
                                      : folder.path("shown" + std::to_string(zoom) + ".png");
        ASSERT_TRUE(canvas.ConvertToImage().SaveFile(shown, wxBITMAP_TYPE_PNG));
        const long differing = lumi_test::differingPixels(shown, reference, "3%");
        // A negative count would slip through the upper limit alone, so it is ruled out
        // separately.
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, 40);
    }
}

}  // namespace
}  // namespace med
