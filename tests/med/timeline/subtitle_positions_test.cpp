// Subtitle anchors and the picture-information text effect on a real track
// list box under Xvfb: anchors taken and applied as a resize does, the
// search near a subtitle, the one-second minimum, items of no length; the
// picture information of pictures whose dates exiftool stamped, its box and
// paragraphs, the refresh and its cancelling.
#include "med/timeline/subtitle_position.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/toplevel.h>

#include "common/dialog/wx/status_dialog.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/effects/text_effect.h"
#include "med/timeline/track_list_box_fixture.h"
#include "med/timeline/track_list_box_lane_row.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "peru/i_signal.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros, so 8.0 prints
// as "8" and the rounding noise of a ratio such as 0.8 * 10 doesn't reach the text. Expected
// values can therefore be plain strings like "[4,8]".
std::string spanOf(const CDynamicRowListBoxRowItem& item) {
    std::ostringstream text;
    text << "[" << item.getFrom() << "," << item.getTo() << "]";
    return text.str();
}

class CSubtitlePositionTest : public test::CTrackListBoxTest {
protected:
    /// A subtitle of exactly [from, to] (not cut at the show's end).
    peru::P<CTrackListBoxSubtitleItem> subtitle(double from, double to, bool inserted = false) {
        // Builds the item by hand and attaches it, so the box takes the times as given: [3,8.2]
        // over a picture that ends at 5 stays that long, which the search cases below need.
        auto item = peru::newObject<CTrackListBoxSubtitleItem>(m_box, &m_box->getSubtitleRow(),
                                                               graphics::CGraphicDocument::create(),
                                                               from, to, inserted);
        m_box->attachSubtitle(item.get());
        return item;
    }
    /// What a resize does: anchors, the change, the anchors applied.
    template <class Change> void reanchor(bool keepDuration, Change change) {
        // The anchors must be taken before the change runs, because they hold ratios of the
        // picture's old span. Collected afterwards they would describe the new span, and applying
        // them would move nothing.
        const auto positions = m_box->collectSubtitlePositions();
        change();
        m_box->restoreSubtitlePositions(positions, keepDuration);
    }
    // Takes start and end like the rest of this fixture, while addPicture wants the length first
    // and then the start: picture(2, 7) passes 5 and 2.
    peru::P<CTrackListBoxPictureItem> picture(double from, double to) {
        return m_box->addPicture(wxFileName("/pictures/p.jpg"), to - from, from, false);
    }
};

TEST_F(CSubtitlePositionTest, SubtitlesKeepTheirPlaceOnTheirPicture) {
    const auto slide = picture(0, 5);
    const auto text = subtitle(2, 4);
    const auto positions = m_box->collectSubtitlePositions();
    ASSERT_EQ(positions.size(), 1u);
    // The subtitle [2,4] lies on the picture [0,5], so its edges are 2/5 = 0.4 and 4/5 = 0.8 of
    // it. The limit is the show's end at this moment, here the picture's own end. Once the picture
    // is [0,10], the same ratios give 4 and 8.
    EXPECT_DOUBLE_EQ(positions[0]->getStartRatio(), 0.4);
    EXPECT_DOUBLE_EQ(positions[0]->getEndRatio(), 0.8);
    EXPECT_EQ(positions[0]->getLimit(), 5);
    slide->setTo(10);
    m_box->restoreSubtitlePositions(positions, false);
    EXPECT_EQ(spanOf(*text), "[4,8]");

    // Keeping the length: up to the show's length when the anchor was taken.
    struct SCase {
        double showEnd;
        // In both cases the start goes to 0.4 * 10 = 4 and the old length of 2 asks for an end at
        // 6. With a show of 5 seconds the limit cuts that to 5; with 8 seconds 6 fits. The limit
        // stays the old one although the picture itself now reaches 10.
        const char* expected;
    } const cases[] = {{5, "[4,5]"}, {8, "[4,6]"}};
    for (const SCase& c : cases) {
        m_box->clear();
        const auto first = picture(0, 5);
        // With a show end of 5 the second picture would have no length, so it is left out and the
        // first picture alone sets the limit.
        if (c.showEnd > 5)
            picture(5, c.showEnd);
        const auto kept = subtitle(2, 4);
        reanchor(true, [&] { first->setTo(10); });
        EXPECT_EQ(spanOf(*kept), c.expected) << c.showEnd;
    }
}

TEST_F(CSubtitlePositionTest, AnchorsFoundNearTheSubtitle) {
    // Sets how far the search may go from a subtitle's edge to find a picture. The table's
    // distances of 1.5 and 3.2 seconds lie on either side of this 2.
    m_app->setSingleTransitionDuration(2);
    struct SCase {
        const char* name;
        double pictureFrom, pictureTo, subtitleFrom, subtitleTo;
        double newFrom, newTo;
        // An edge outside the picture keeps its distance in seconds instead of a ratio. First
        // case: 3/5 of the new 8 seconds is 4.8, and the end, 1.5 past the old end, lands at 8 +
        // 1.5 = 9.5. Second case: the start was 1.5 before 2 and becomes 3 - 1.5 = 1.5, and the
        // end at 0.4 of the picture becomes 3 + 0.4 * 5 = 5. In the third case the start does lie
        // on the picture, yet neither edge moves.
        const char* expected;
    } const cases[] = {
        // Backwards from its end: 6.5, 5.5, then the picture at 4.5.
        {"ends after the picture", 0, 5, 3, 6.5, 0, 8, "[4.8,9.5]"},
        // Forwards from its start: 0.5, 1.5, then the picture at 2.5.
        {"starts before the picture", 2, 7, 0.5, 4, 3, 8, "[1.5,5]"},
        // Three seconds out: beyond a transition's length, so it stays.
        {"too far", 0, 5, 3, 8.2, 0, 8, "[3,8.2]"},
    };
    for (const SCase& c : cases) {
        m_box->clear();
        const auto slide = picture(c.pictureFrom, c.pictureTo);
        const auto text = subtitle(c.subtitleFrom, c.subtitleTo);
        reanchor(false, [&] {
            slide->setFrom(c.newFrom);
            slide->setTo(c.newTo);
        });
        EXPECT_EQ(spanOf(*text), c.expected) << c.name;
    }
}

TEST_F(CSubtitlePositionTest, ShortAndZeroLengthResults) {
    // Shorter than a second: the old length comes back.
    const auto slide = picture(0, 5);
    const auto text = subtitle(2, 4);
    // The ratios 0.4 and 0.8 of a one-second picture would leave [0.4,0.8], only 0.4 seconds long.
    // The start is kept and the old length of 2 is added to it, giving 2.4, even though
    // keepDuration is false and the picture ends at 1.
    reanchor(false, [&] { slide->setTo(1); });
    EXPECT_EQ(spanOf(*text), "[0.4,2.4]");

    // A picture of no length gives no anchor: nothing moves, nothing is NaN.
    m_box->clear();
    const auto empty = m_box->addPicture(wxFileName("/pictures/e.jpg"), 0, -1, false);
    const auto onIt = subtitle(0, 0);
    // A ratio needs the picture's length as its divisor, and here that is 0, so the subtitle must
    // be left out when anchors are collected. Restoring from the empty list then has to leave the
    // item as it was.
    EXPECT_TRUE(m_box->collectSubtitlePositions().empty());
    m_box->restoreSubtitlePositions(m_box->collectSubtitlePositions(), false);
    EXPECT_EQ(spanOf(*onIt), "[0,0]");

    // Picture information follows its picture exactly and goes with a
    // picture that lost its length.
    m_box->clear();
    const auto first = picture(0, 4);
    const auto information = subtitle(0, 4);
    // The mark has to be set before the anchors are taken and applied, since it is what sets this
    // item apart from the ordinary subtitles above, which outlive their picture's changes.
    information->setSpecialUse(kPictureInformationSubtitle);
    reanchor(false, [&] { first->setTo(6); });
    EXPECT_EQ(spanOf(*information), "[0,6]");
    // Gives the picture the span [0,0]. The row is expected to be empty afterwards because the
    // information was the sole item in it; the local handle still holds the object, but the row no
    // longer lists it.
    reanchor(false, [&] { first->setTo(first->getFrom()); });
    EXPECT_EQ(m_box->getSubtitleRow().getItemCount(), 0);
}

TEST_F(CSubtitlePositionTest, InsertedSubtitlesAnchorToInsertedPictures) {
    picture(0, 10);
    // The length is 4 and the start 2, so this picture covers [2,6] on top of [0,10]. Both lie
    // under the subtitle [3,5], and the inserted mark decides which one it belongs to.
    const auto inserted = m_box->addPicture(wxFileName("/pictures/i.jpg"), 4, 2, false);
    ASSERT_TRUE(inserted->isInserted());
    const auto text = subtitle(3, 5, true);
    // On [2,6] the ratios are (3 - 2) / 4 = 0.25 and (5 - 2) / 4 = 0.75, and the new span [2,10]
    // is 8 long, which gives 2 + 2 = 4 and 2 + 6 = 8. Anchored to the unchanged [0,10] the
    // subtitle would have stayed at [3,5].
    reanchor(false, [&] { inserted->setTo(10); });
    // Anchored to [2,6] (not to [0,10]): 0.25 and 0.75 of [2,10].
    EXPECT_EQ(spanOf(*text), "[4,8]");
    // The subtitle was created with the mark set, so this pins that the mark is gone by the end of
    // the round.
    EXPECT_FALSE(text->isInserted());
}

class CPictureInformationTest : public CSubtitlePositionTest {
protected:
    // A static function of this name hides the base's, so the base's setup has to be called by
    // hand. The pictures are made once for the suite and shared by its tests, which must therefore
    // leave the files as they are.
    static void SetUpTestSuite() {
        CSubtitlePositionTest::SetUpTestSuite();
        s_files = new lumi_test::CTempFolder;
        // The commands are chained with &&, so a missing tool or a failed step shows up as a
        // non-zero exit code here. The PNG is stripped of metadata so that its file time is the
        // date left to show, and touch comes last because writing the picture again would reset
        // that time.
        ASSERT_EQ(lumi_test::runTool("cd '" + s_files->path() +
                                     "' && convert -size 640x480 xc:'#3366cc' exif.jpg"
                                     " && exiftool -q -overwrite_original"
                                     " -DateTimeOriginal='2019:07:14 10:20:30' exif.jpg"
                                     " && convert -size 320x200 xc:'#cc6633' -strip plain.png"
                                     " && touch -d '2020-02-03 04:05:06' plain.png")
                      .exitCode,
                  0);
    }
    static void TearDownTestSuite() {
        delete s_files;
        s_files = nullptr;
    }

    // Reads the first element of the item's document and returns one UTF-8 string per paragraph,
    // blank ones included, so an empty line in a template shows up as "". An element that isn't
    // text, or has no buffer, gives an empty list, which then fails the comparison with the
    // expected lines.
    static std::vector<std::string> paragraphs(const CTrackListBoxSubtitleItem& item) {
        auto* text = dynamic_cast<graphics::CGraphicText*>(item.getDocument()->getElement(0).get());
        std::vector<std::string> found;
        if (!text || !text->getRichTextBuffer())
            return found;
        const wxRichTextBuffer& buffer = *text->getRichTextBuffer();
        for (size_t i = 0; i < buffer.GetChildCount(); ++i) {
            auto* paragraph = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(i));
            if (paragraph)
                found.push_back(paragraph->GetTextForRange(paragraph->GetRange()).utf8_string());
        }
        return found;
    }
    static graphics::CGraphicElement& element(const CTrackListBoxSubtitleItem& item) {
        return *item.getDocument()->getElement(0);
    }
    // Takes the final item of the row for the one just added, and null for an empty row. The tests
    // below don't clear the row between cases, so this relies on new information landing last; the
    // table of templates also runs its cases for the earlier picture before those for the later
    // one.
    peru::P<CTrackListBoxSubtitleItem> lastSubtitle() const {
        const int count = m_box->getSubtitleRow().getItemCount();
        return count ? m_box->getSubtitleRow().getSubtitleItem(count - 1) : nullptr;
    }
    /// The slides the information is written for, with their dates resolved.
    void addResolvedPictures() {
        m_exif = m_box->addPicture(wxFileName(s_files->path("exif.jpg")), 4, -1, false);
        m_box->addTransition(nullptr, 1);
        m_plain = m_box->addPicture(wxFileName(s_files->path("plain.png")), 4, -1, false);
        // Something in the slides row that is neither a picture nor a transition. The refresh test
        // counts on it getting no information.
        m_box->addBlankItem(peru::newObject<CEmptyItemData>(), 2, -1);
        m_box->getItemResolver()->restart();
        // Resolving runs in the background and reports through events, so the toolkit must be
        // pumped until both pictures have a thumbnail. Adding information sooner could find the
        // picture's date and size still unknown.
        ASSERT_TRUE(pumpUntil([this] {
            return m_exif->getThumbnailCount() >= 1 && m_plain->getThumbnailCount() >= 1;
        }));
    }

    static lumi_test::CTempFolder* s_files;
    peru::P<CTrackListBoxPictureItem> m_exif;
    peru::P<CTrackListBoxPictureItem> m_plain;
};
lumi_test::CTempFolder* CPictureInformationTest::s_files = nullptr;

TEST_F(CPictureInformationTest, LinesFromTheTemplate) {
    addResolvedPictures();
    // The expected dates are formatted by the toolkit at run time, so they follow whatever locale
    // the test runs under. A stamped date is shown with its time, a file's date without it, which
    // is why the hours given to touch appear nowhere here.
    const wxString exifDate = wxDateTime(14, wxDateTime::Jul, 2019, 10, 20, 30).Format();
    const wxString fileDate = wxDateTime(3, wxDateTime::Feb, 2020).FormatDate();
    struct SCase {
        const char* name;
        bool date, filename, dimensions;
        const char* text;
        bool exifPicture;
        std::vector<std::string> lines;
        // The width is 6 per character: "640 x 480" has nine, hence 54. The height is 5 for each
        // kind of information switched on, not for each line: the file date case writes four lines
        // but stays at 5, while name and size together make 10. With nothing switched on the
        // placeholder stays in the text as typed and the box is 0 by 0.
        double width, height;
    } const cases[] = {
        {"dimensions", false, false, true, "%DIMENSIONS%", true, {"640 x 480"}, 54, 5},
        {"name and size",
         false,
         true,
         true,
         "%FILENAME%;%DIMENSIONS%",
         true,
         {"exif", "640 x 480"},
         54,
         10},
        {"exif date",
         true,
         false,
         false,
         "%DATE%",
         true,
         {exifDate.utf8_string()},
         6.0 * exifDate.length(),
         5},
        {"file date",
         true,
         false,
         false,
         "%DATE%;;x;y",
         false,
         {fileDate.utf8_string(), "", "x", "y"},
         6.0 * fileDate.length(),
         5},
        {"nothing shown", false, false, false, "%FILENAME%", false, {"%FILENAME%"}, 0, 0},
    };
    for (const SCase& c : cases) {
        CTextEffect effect;
        effect.setDateShown(c.date);
        effect.setFilenameShown(c.filename);
        effect.setDimensionsShown(c.dimensions);
        effect.setText(c.text);
        CTrackListBoxPictureItem& slide = c.exifPicture ? *m_exif : *m_plain;
        m_box->addPictureInformation(effect, slide, false);
        const auto information = lastSubtitle();
        ASSERT_TRUE(information) << c.name;
        EXPECT_EQ(paragraphs(*information), c.lines) << c.name;
        EXPECT_EQ(element(*information).getSize().x, c.width) << c.name;
        EXPECT_EQ(element(*information).getSize().y, c.height) << c.name;
        // The information has to cover its slide to the second, since later resizes treat it as
        // bound to exactly that span.
        EXPECT_EQ(spanOf(*information), spanOf(slide)) << c.name;
    }
}

TEST_F(CPictureInformationTest, TheBoxSitsWhereThePositionSaysInThePicture) {
    addResolvedPictures();
    // The 4:3 photo fills the 16:9 frame's height between two bars.
    const wxRect2DDouble frame = m_app->getPreviewSize();
    // For a frame of 160 by 90 the photo would be 90 * 4 / 3 = 120 wide with a bar of (160 - 120)
    // / 2 = 20 on either side. All x values below start from the photo's edge x0, not from the
    // frame's.
    const double width = frame.m_height * 4 / 3, x0 = (frame.m_width - width) / 2;
    const double w = 54, h = 5;
    // Positions run row by row from the top left, so position % 3 is the column and position / 3
    // the row. The gap is 2 at the left, right and top but 1 at the bottom, and the middle places
    // take half of what the far edge leaves. In a 160 by 90 frame position 4 is 20 + (120 - 54 -
    // 2) / 2 = 52 across and (90 - 5 - 1) / 2 = 42 down.
    const double expected[9][2] = {
        {x0 + 2, 2},
        {x0 + (width - w - 2) / 2, 2},
        {x0 + width - w - 2, 2},
        {x0 + 2, (frame.m_height - h - 1) / 2},
        {x0 + (width - w - 2) / 2, (frame.m_height - h - 1) / 2},
        {x0 + width - w - 2, (frame.m_height - h - 1) / 2},
        {x0 + 2, frame.m_height - h - 1},
        {x0 + (width - w - 2) / 2, frame.m_height - h - 1},
        {x0 + width - w - 2, frame.m_height - h - 1},
    };
    // Without bars at the sides x0 would be 0 or negative, and the table couldn't tell the photo's
    // edge from the frame's.
    ASSERT_GT(frame.m_width, width);
    for (int position = 0; position < 9; ++position) {
        CTextEffect effect;
        effect.setDimensionsShown(true);
        effect.setText("%DIMENSIONS%");
        effect.setPosition(position);
        m_box->addPictureInformation(effect, *m_exif, false);
        // The item returned by lastSubtitle is a temporary that lives to the end of this
        // statement, so the point is copied out and no reference to the element is kept.
        const graphics::SPoint topLeft = element(*lastSubtitle()).getTopLeft();
        EXPECT_DOUBLE_EQ(topLeft.x, expected[position][0]) << position;
        EXPECT_DOUBLE_EQ(topLeft.y, expected[position][1]) << position;
    }

    // Turned a quarter, the photo stands upright between wider bars.
    m_exif->setRotation(M_PI / 2);
    CTextEffect effect;
    effect.setDimensionsShown(true);
    effect.setText("%DIMENSIONS%");
    effect.setPosition(8);
    m_box->addPictureInformation(effect, *m_exif, false);
    // The 4:3 photo now has the shape 3:4 and still fills the height. In a 160 by 90 frame it is
    // 67.5 wide with bars of 46.25, so the bottom right box starts at 46.25 + 67.5 - 54 - 2 =
    // 57.75.
    const double upright = frame.m_height * 3 / 4;
    EXPECT_DOUBLE_EQ(element(*lastSubtitle()).getTopLeft().x,
                     (frame.m_width - upright) / 2 + upright - w - 2);
}

TEST_F(CPictureInformationTest, RefreshAddsHiddenSubtitlesUnderEveryPicture) {
    addResolvedPictures();
    peru::P<graphics::CGraphicText> text;
    graphics::CGraphicText::create(text);
    // An ordinary subtitle over the same picture, which the refresh must neither count as
    // information nor remove. It stays at index 0, so the loop below starts at 1.
    const auto ordinary = m_box->addSubtitle(text.get(), 0, 1, false);
    CTextEffect effect;
    effect.setShown(true);
    effect.setFilenameShown(true);
    effect.setText("%FILENAME%");
    m_box->refreshPictureInformation(m_frame, effect);
    // One ordinary subtitle and one item for each of the two pictures; the transition and the
    // blank item add none.
    ASSERT_EQ(m_box->getSubtitleRow().getItemCount(), 3);
    std::vector<std::string> spans;
    for (int i = 1; i < 3; ++i) {
        const auto information = m_box->getSubtitleRow().getSubtitleItem(i);
        spans.push_back(spanOf(*information));
        EXPECT_EQ(information->getSpecialUse(), kPictureInformationSubtitle);
        EXPECT_FALSE(information->isResizable());
        EXPECT_FALSE(information->isDraggable());
        EXPECT_FALSE(information->isVisible());
        EXPECT_EQ(information->getFadeDuration(), 0.5);
        EXPECT_TRUE(element(*information).hasTag(CTrackListBox::kPictureInformationTag));
    }
    EXPECT_EQ(spans, (std::vector<std::string>{spanOf(*m_exif), spanOf(*m_plain)}));
    // A refresh that runs to its end leaves the effect switched on, in contrast to the cancelled
    // one in the next test.
    EXPECT_TRUE(effect.isShown());
    EXPECT_FALSE(m_box->isUpdating());

    // With the effect switched off, only the information goes.
    effect.setShown(false);
    m_box->refreshPictureInformation(m_frame, effect);
    ASSERT_EQ(m_box->getSubtitleRow().getItemCount(), 1);
    EXPECT_EQ(m_box->getSubtitleRow().getItem(0).get(), ordinary.get());
}

TEST_F(CPictureInformationTest, CancellingTheRefreshResetsTheEffect) {
    addResolvedPictures();
    CTextEffect effect;
    effect.setShown(true);
    effect.setDateShown(true);
    effect.setPosition(3);
    effect.setText("%DATE%");
    // The user's Abort, once the dialog shows.
    bool pressed = false;
    // Queued before the refresh because that call doesn't return until it is finished or
    // cancelled. The queued function runs when the refresh lets the toolkit handle pending events,
    // by which time its dialog is among the top-level windows. It captures a local by reference,
    // so it has to run before the test returns.
    wxTheApp->CallAfter([&pressed] {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<common::dialog::wx::CStatusDialog*>(window)) {
                dialog->getAbortSignal()->set();
                pressed = true;
            }
        }
    });
    m_box->refreshPictureInformation(m_frame, effect);
    // Shows that the dialog was really found and told to abort; without this, an empty subtitle
    // row alone wouldn't prove that cancelling caused it.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(m_box->getSubtitleRow().getItemCount(), 0);
    // Cancelling clears the switches for showing but keeps the position and the template, so the
    // user's choices are still there for another try.
    EXPECT_FALSE(effect.isShown());
    EXPECT_FALSE(effect.isDateShown());
    EXPECT_EQ(effect.getPosition(), 3);
    EXPECT_EQ(effect.getText(), "%DATE%");
    EXPECT_FALSE(m_box->isUpdating());
}

}  // namespace
}  // namespace med

namespace med {
namespace {

// Fonts need a running toolkit but no track list box, so this fixture takes the plain GUI base.
class CTextEffectTest : public lumi_test::CGuiTest {};

TEST_F(CTextEffectTest, PositionNamesAndStoredFonts) {
    struct SCase {
        const char* name;
        // Names are matched with their case, so "TP_CENTER" counts as unknown. Unknown and empty
        // names both give 8, the bottom right, and a number outside 0 to 8 is named the same way
        // in the other direction.
        int position;
    } const names[] = {{"tp_topLeft", 0},     {"tp_center", 4}, {"tp_bottomCenter", 7},
                       {"tp_bottomRight", 8}, {"TP_CENTER", 8}, {"", 8}};
    for (const SCase& c : names)
        EXPECT_EQ(textPositionFromName(c.name), c.position) << c.name;
    EXPECT_EQ(textPositionName(2), "tp_topRight");
    EXPECT_EQ(textPositionName(9), "tp_bottomRight");
    EXPECT_EQ(textPositionName(-1), "tp_bottomRight");

    // A description written on Windows falls back to the default face and
    // then takes what was stored beside it.
    const wxFont windows = CTextEffect::fontFromDescription(
        "0;-16;0;0;0;400;0;0;0;0;3;2;1;34;Arial", wxFONTFAMILY_SWISS, 20, wxFONTSTYLE_ITALIC, 700);
    EXPECT_TRUE(windows.IsOk());
    EXPECT_EQ(windows.GetFaceName(), CTextEffect::defaultFont().GetFaceName());
    EXPECT_EQ(windows.GetPointSize(), 20);
    EXPECT_EQ(windows.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(windows.GetNumericWeight(), 700);
    // One of this toolkit keeps its face.
    wxFont own(wxFontInfo(9).FaceName("Liberation Serif"));
    // The values passed beside the description agree with it, so the face name is the one thing
    // that would show a fall back to the default font.
    const wxFont read = CTextEffect::fontFromDescription(
        own.GetNativeFontInfoDesc(), wxFONTFAMILY_ROMAN, 9, wxFONTSTYLE_NORMAL, 400);
    EXPECT_EQ(read.GetFaceName(), "Liberation Serif");
    // The default effect's font: 12-point Arial (fontconfig finds a substitute).
    CTextEffect effect;
    EXPECT_EQ(effect.getFont().GetPointSize(), 12);
    EXPECT_EQ(effect.getFont().GetFaceName(), "Arial");
}

}  // namespace
}  // namespace med
