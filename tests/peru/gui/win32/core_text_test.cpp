// The text field's alignment and size request, and the text area's line
// count, size requests and layout cache.
#include "peru/gui/win32/core_text_area.h"

#include <string>

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "peru/gui/win32/core_text_field.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestTextField;

class CCoreTextTest : public testing::CControlFixture {
protected:
    P<CTestTextField> makeField(bool area, const char* text = "", int32_t alignment = 0) {
        P<CTestTextField> field = newObject<CTestTextField>();
        field->area = area;
        field->alignment = alignment;
        field->setText(String(text));
        return add(field);
    }
    static DWORD styleOf(CCoreWindow* core) {
        return DWORD(GetWindowLongW(core->getHWND(), GWL_STYLE));
    }
};

TEST_F(CCoreTextTest, AlignmentMapsToStyleBitsAndLeftNeverWraps) {
    struct SCase {
        int32_t set;
        int32_t read;
        DWORD bits;
    };
    P<CTestTextField> field = makeField(false, "x", 2);
    EXPECT_EQ(2, field->core()->getAlignment());  // the owner's, at construction
    for (SCase entry : {SCase{1, 1, SS_CENTER}, SCase{2, 2, SS_RIGHT},
                        SCase{0, 0, SS_LEFTNOWORDWRAP}, SCase{7, 0, SS_LEFTNOWORDWRAP}}) {
        field->core()->setAlignment(entry.set);
        EXPECT_EQ(entry.read, field->core()->getAlignment()) << entry.set;
        EXPECT_EQ(entry.bits, styleOf(field->core()) & 0xF) << entry.set;
    }
    EXPECT_TRUE(styleOf(field->core()) & SS_NOPREFIX);
    EXPECT_TRUE(styleOf(field->core()) & SS_NOTIFY);
    // The text area wraps in every alignment.
    P<CTestTextField> area = makeField(true, "x", 7);
    EXPECT_EQ(0u, styleOf(area->areaCore()) & 0xF);
    area->areaCore()->setAlignment(1);
    EXPECT_EQ(1, area->areaCore()->getAlignment());
}

TEST_F(CCoreTextTest, TextFieldShowsAmpersandsAsTheyAreAndMeasuresWithoutFrame) {
    P<CTestTextField> field = makeField(false, "A&B");
    EXPECT_EQ(L"A&B", nativeText(field->core()->getHWND()));
    CSize text = field->core()->measureText(String("A&B"), nullptr);
    EXPECT_EQ((SLayoutSize{text.width, text.height, true, true}),
              field->core()->computeSizeRequest(1));
    P<CTestTextField> empty = makeField(false);
    EXPECT_EQ(0, empty->core()->computeSizeRequest(0).width);
    EXPECT_EQ(0, empty->core()->computeSizeRequest(1).width);
    EXPECT_EQ((SLayoutSize{-1, -1, true, true}), empty->core()->computeSizeRequest(2));
}

TEST_F(CCoreTextTest, LineCountTable) {
    P<CTestTextField> area = makeField(true);
    CCoreTextArea* core = area->areaCore();
    HFONT font = core->getHFONT();
    int32_t word = core->measureText(String("aaa"), nullptr).width;
    int32_t pair = core->measureText(String("aaa bbb"), nullptr).width;
    ASSERT_LT(word, pair);
    struct SCase {
        const wchar_t* text;
        int32_t width;
        int32_t lines;
    };
    const SCase cases[] = {
        {L"aaa bbb", 0, 1},  // no width yet
        {L"", 50, 1},
        {L"Supercalifragilistic", 3, 1},  // one over-wide word
        {L"aaa bbb", word + 1, 2},        // the space goes with the first line
        {L"aaa bbb", pair, 1},
        {L"aaa bbb ccc", pair, 2},
        {L"a\r\nb", 500, 2},   // CR LF counts once
        {L"a\rb\nc", 500, 3},  // a lone CR and a lone LF break too
        {L"a\r\n", 500, 1},    // a final break adds no line
        {L"\r\n\r\n", 500, 2},
        {L"aaa\tbbb", word + 1, 2},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].lines, core->countLines(cases[i].text, cases[i].width, font)) << i;
    // Hostile texts: a 64 KiB line of words, and one without any break.
    std::wstring words;
    for (int i = 0; i < 64 * 1024 / 4; ++i)
        words += L"aaa ";
    EXPECT_GT(core->countLines(words, pair, font), 1000);
    EXPECT_EQ(1, core->countLines(std::wstring(64 * 1024, L'w'), pair, font));
}

TEST_F(CCoreTextTest, HeightsFollowTheAssignedWidthAndAreCachedPerKind) {
    P<CTestTextField> area = makeField(true, "aaa bbb");
    CCoreTextArea* core = area->areaCore();
    int32_t line = core->getLineHeight(core->getHFONT(), nullptr);
    int32_t word = core->measureText(String("aaa"), nullptr).width;
    EXPECT_EQ((SLayoutSize{-1, -1, true, true}), core->computeSizeRequest(2));

    core->invalidateSizeRequest();
    core->setSizeRequest(SLayoutSize{word + 1, 0, true, false});
    EXPECT_TRUE(core->updateLayout(false));
    EXPECT_FALSE(core->updateLayout(false));
    EXPECT_EQ(2 * line, core->computeSizeRequest(0).height);
    EXPECT_EQ(0, core->computeSizeRequest(0).width);

    // A new text alone keeps the cached kind 0; kind 1 is computed anew.
    core->setText(String("aaa bbb ccc ddd"));
    EXPECT_EQ(2 * line, core->computeSizeRequest(0).height);
    EXPECT_EQ(4 * line, core->computeSizeRequest(1).height);
    // A new width drops the cache.
    core->setSizeRequest(SLayoutSize{0, 0, true, false});
    core->updateLayout(false);
    EXPECT_EQ(line, core->computeSizeRequest(0).height);
}

}  // namespace
}  // namespace peru::gui::win32
