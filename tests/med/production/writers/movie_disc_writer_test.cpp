// The movie description writer from scripted writer calls, over the shipped plug-in
// catalogue: music placement, silence, credits, subtitles and fades, the track lists'
// removal, and the printed texts as xmllint, iconv and a German locale see them.
#include "med/production/writers/movie_disc_writer_base.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_manager.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/credits_filter.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/filter_param.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/string.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/uri.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/cast.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/numeric_locale.h"
#include "support/outside_tool.h"

namespace med {
namespace {

namespace infilexml = moviedisc::infilexml;

/// Adds each picture as one slide track the way the timeline writers do, and
/// clears the silence flag for video clips.
class CTestSlideWriter : public CMovieDiscWriterBase {
public:
    using CMovieDiscWriterBase::CMovieDiscWriterBase;

    // Adds no track, so a clip shows up in two places: the cleared silence flag and the movie's
    // end. The end moves to position + length when that lies later. A clip at 12 s lasting 3 s
    // gives 15 s, while one ending before the current end changes nothing.
    void addVideo(const wxFileName&, const CutList&, double position, double, double length, double,
                  bool, IExtraParams*) override {
        m_silenceWithoutMusic = false;
        m_duration = std::max(m_duration, position + length);
    }
    // Takes the next slide index from the base's counter and then raises it, so slides keep
    // consecutive indices in call order. The first slide of a new writer lands on -100000000, far
    // below the subtitle and credits indices, as the subtitle test's table shows.
    void addPicture(const wxFileName& file, double, double start, double length, double,
                    const wxColour&, bool, bool, bool, IExtraParams*) override {
        peru::P<infilexml::CTrack> track = infilexml::CTrack::create(m_slideIndex++, start, length);
        auto picture = peru::newObject<infilexml::CPicture>();
        // The path becomes a URI before it is stored, because the description names its media by
        // URI and not by file path.
        picture->setUri(peru::pathToURIViaSystem(wxutil::fromWxString(file.GetFullPath())).get());
        track->setItem(picture);
        getInfile()->getVideoTracklist()->addTrack(track);
        m_duration = std::max(m_duration, start + length);
    }
    // Blank slides leave neither a track nor a longer movie here, so a test that needs them has to
    // use another writer.
    void addBlankItem(const CEmptyItemData&, double, double, double, bool) override {}

    // Shorthand for a picture that starts at `start` and ends at `start + length`. The file is
    // never opened by this class; its name is just turned into a URI.
    void picture(double start, double length) {
        addPicture(wxFileName("/p/a.jpg"), length, start, length, 0, *wxBLACK, false, false, false,
                   nullptr);
    }
};

// The three values by which the tests compare a track. Keeping them in a plain struct lets an
// expected list be written as rows of index, start and duration in seconds.
struct STrackFacts {
    int32_t index;
    double start;
    double duration;
};

class CMovieDiscWriterTest : public lumi_test::CGuiTest {
protected:
    // This hides the base's static function of the same name, so the base's has to be called by
    // hand. It comes first because it prepares the GUI test environment, and the image handlers
    // are added on top of it.
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }

    // The services are filled before the writer is made from them, and the tests reuse
    // `m_services` for further writers. If the catalogue does not load, the fatal assertion leaves
    // this function and GoogleTest skips the test body, so no test meets a null writer.
    void SetUp() override {
        const std::string data = LUMI_PROGRAM_DATA_DIR;
        m_services.plugins = CPluginManager::create(wxFileName::DirName(data + "/animations"),
                                                    wxFileName::DirName(data + "/filter"));
        ASSERT_TRUE(m_services.plugins->load());
        m_services.skinFolder = wxFileName::DirName(data + "/skins/default");
        m_writer = peru::newObject<CTestSlideWriter>(m_services);
    }

    // Copies the facts out in list order, which is the order in which the expected rows must be
    // written; nothing is sorted by index or start.
    static std::vector<STrackFacts> facts(const infilexml::CTracklistBase& list) {
        std::vector<STrackFacts> out;
        for (int32_t i = 0; i < list.getTrackCount(); ++i) {
            peru::P<infilexml::CTrack> track = list.getTrack(i);
            out.push_back({track->getIndex(), track->getStart(), track->getDuration()});
        }
        return out;
    }
    // Indices must match exactly, but times may differ by 1e-9 because they can be sums and
    // differences of doubles. The size check protects `actual[i]` in the loop. Being fatal, it
    // leaves just this helper, and the calling test goes on with its next line.
    static void expectTracks(const std::vector<STrackFacts>& expected,
                             const infilexml::CTracklistBase& list) {
        std::vector<STrackFacts> actual = facts(list);
        ASSERT_EQ(expected.size(), actual.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(expected[i].index, actual[i].index) << "track " << i;
            EXPECT_NEAR(expected[i].start, actual[i].start, 1e-9) << "track " << i;
            EXPECT_NEAR(expected[i].duration, actual[i].duration, 1e-9) << "track " << i;
        }
    }
    /// The video tracks from `first` on.
    std::vector<peru::P<infilexml::CTrack>> videoTracks(int32_t first = 0) const {
        // Tests pass `first` to step over what they wrote earlier. After one picture, 1 starts at
        // the first overlay, and 2 starts one track later. A `first` at or past the end gives an
        // empty vector.
        std::vector<peru::P<infilexml::CTrack>> out;
        peru::P<infilexml::CVideoTracklist> video = m_writer->getInfile()->getVideoTracklist();
        for (int32_t i = first; i < video->getTrackCount(); ++i)
            out.push_back(video->getTrack(i));
        return out;
    }
    static std::string paramText(const infilexml::CFilter& filter, const char* name) {
        for (int32_t i = 0; i < filter.getParameterCount(); ++i) {
            peru::P<infilexml::CFilterParam> param = filter.getParameter(i);
            if (param->getName() != peru::String(name))
                continue;
            if (auto text = peru::query<infilexml::CString>(param.get()))
                return wxutil::toWxString(text->getValue()).utf8_string();
            if (auto uri = peru::query<infilexml::CUri>(param.get()))
                return wxutil::toWxString(uri->getValue()).utf8_string();
            return "<other>";
        }
        return "<none>";
    }
    // Builds the smallest document a subtitle or a credits page can be made of: one text element
    // holding one paragraph. The round trip in the printing test counts on this single element.
    static peru::P<graphics::CGraphicDocument> textDocument(const wxString& text) {
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        auto element = peru::newObject<graphics::CGraphicText>();
        wxRichTextBuffer buffer;
        buffer.AddParagraph(text);
        element->setRichTextBuffer(&buffer);
        document->add(element);
        return document;
    }
    // Searches depth first: a node is tested, then its children, then its next sibling. The first
    // match in document order wins. A null node ends the recursion, so a leaf without children
    // needs no check of its own.
    static const wxXmlNode* findPassthrough(const wxXmlNode* node, const char* name) {
        for (; node; node = node->GetNext()) {
            if (node->GetName() == "passthrough" && node->GetAttribute("name") == name)
                return node;
            if (const wxXmlNode* inner = findPassthrough(node->GetChildren(), name))
                return inner;
        }
        return nullptr;
    }
    // Printing is more than reading: it also places the music or the silent track in the audio
    // list. Tests that look at the audio list therefore print first, even when they ignore the
    // text.
    std::string infileBytes() { return m_writer->getInfileText().utf8_string(); }
    // The expression is put between single quotes for the shell, so it must use double quotes for
    // its own strings. Error output is merged into the answer, which makes a failed query show its
    // reason in the comparison. The trailing newline is trimmed so results compare equal to plain
    // literals.
    static std::string xpath(const std::string& bytes, const std::string& expression) {
        std::string out =
            lumi_test::runTool("xmllint --xpath '" + expression + "' @FILE@ 2>&1", bytes).output;
        // The cast matters because std::isspace is undefined for negative values, and a byte of a
        // UTF-8 character can be negative in a plain char.
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back())))
            out.pop_back();
        return out;
    }

    SMovieDiscWriterServices m_services;
    peru::P<CTestSlideWriter> m_writer;
};

// A 30 s song under a 70 s movie is laid at 0, 30 and 60 s, and the third copy is cut to 70 - 60 =
// 10 s. The 1 s jingle added before it gets no track, so the song still begins at 0.
TEST_F(CMovieDiscWriterTest, MusicRepeatsFromItsStartAndIsCutAtTheMovieEnd) {
    m_writer->picture(0, 70);
    m_writer->addMusic(wxFileName("/m/jingle.mp3"), 1.0, 1.0);
    m_writer->addMusic(wxFileName("/m/song.mp3"), 30.0, 0.5);
    // The call is made for its effect on the audio list; the returned text is not needed.
    m_writer->getInfileText();

    peru::P<infilexml::CAudioTracklist> audio = m_writer->getInfile()->getAudioTracklist();
    expectTracks({{0, 0, 30}, {1, 30, 30}, {2, 60, 10}}, *audio);
    for (int32_t i = 0; i < audio->getTrackCount(); ++i) {
        auto item = peru::query<infilexml::CAudio>(audio->getTrack(i)->getItem().get());
        ASSERT_TRUE(item);
        // Each repetition plays the file from its beginning, the shortened one too, and has its
        // own fades of 1 s. The volume factor is the 0.5 handed to addMusic for the song, not the
        // jingle's 1.0.
        EXPECT_EQ(0.0, item->getStarttime());
        EXPECT_EQ(1.0, item->getFadeIn());
        EXPECT_EQ(1.0, item->getFadeOut());
        EXPECT_EQ(0.5, item->getVolumeFactor());
        EXPECT_EQ("file:///m/song.mp3", wxutil::toWxString(item->getSource()).utf8_string());
    }
    // Both lists end at 70 s, so the repeated music neither falls short of the pictures nor runs
    // past them.
    EXPECT_DOUBLE_EQ(70.0, audio->getDuration());
    EXPECT_DOUBLE_EQ(70.0, m_writer->getInfile()->getVideoTracklist()->getDuration());
}

// Silence depends on two conditions. A 1 s piece is too short to be placed, so it counts as no
// music and the silent track stays. A clip clears the flag, and then the list remains empty
// although no music was added.
TEST_F(CMovieDiscWriterTest, SilenceOnlyWhileNoMusicIsPlacedAndNoClipCleared) {
    struct SCase {
        const char* name;
        bool shortMusic;
        bool videoClip;
        int silentTracks;
    } cases[] = {{"no music", false, false, 1},
                 {"only a 1 s title", true, false, 1},
                 {"a clip cleared the flag", false, true, 0}};
    for (const SCase& c : cases) {
        // Each case needs its own writer, since the flag and the tracks of one case would
        // otherwise carry over into the next.
        peru::P<CTestSlideWriter> writer = peru::newObject<CTestSlideWriter>(m_services);
        writer->picture(0, 12);
        if (c.shortMusic)
            writer->addMusic(wxFileName("/m/blip.wav"), 1.0, 1.0);
        if (c.videoClip)
            writer->addVideo(wxFileName("/v/a.mp4"), {}, 12, 0, 3, 0, true, nullptr);
        writer->getInfileText();
        peru::P<infilexml::CAudioTracklist> audio = writer->getInfile()->getAudioTracklist();
        ASSERT_EQ(c.silentTracks, audio->getTrackCount()) << c.name;
        // The silent track covers the whole movie, here the picture's 12 s. The clip case, which
        // reaches 15 s, expects no track and skips these checks.
        if (c.silentTracks) {
            expectTracks({{0, 0, 12}}, *audio);
            auto item = peru::query<infilexml::CAudio>(audio->getTrack(0)->getItem().get());
            EXPECT_TRUE(item->isSilent()) << c.name;
            EXPECT_DOUBLE_EQ(12.0, item->getDuration()) << c.name;
        }
    }
}

// The opening credits fill 0 to 8 s and must stay without music, so the song starts at 8. Its
// repetitions follow at 8 + 30 = 38 and 38 + 30 = 68, and the last is cut to 70 - 68 = 2 s. There
// are no closing credits, hence the null second item.
TEST_F(CMovieDiscWriterTest, MusicLeavesOutCreditsItMustNotPlayUnder) {
    m_writer->picture(0, 70);
    m_writer->addMusic(wxFileName("/m/song.mp3"), 30.0, 1.0);
    auto opening = peru::newObject<CDynamicRowListBoxRowItem>(nullptr, 0.0, 8.0);
    m_writer->setCreditsItems(opening, nullptr);
    m_writer->setMusicUnderCredits(false, true);
    m_writer->getInfileText();
    expectTracks({{0, 8, 30}, {1, 38, 30}, {2, 68, 2}},
                 *m_writer->getInfile()->getAudioTracklist());
}

// Subtitle n owns the indices from 10000000 + 3n on: two full-length overlays at +0 and +2, with
// the fades between them at +1. The first fades in at 2 s and out at 2 + 5 - 0.5 = 6.5 s. The
// second has no fade, so 10000004 stays unused, but its overlays keep their places at 10000003 and
// 10000005.
TEST_F(CMovieDiscWriterTest, SubtitlesTakeThreeOverlayIndicesAndFadeOnlyWithAFade) {
    m_writer->picture(0, 20);
    m_writer->addSubtitle(0, *textDocument("one"), 2.0, 5.0, 0.5, 0);
    m_writer->addSubtitle(1, *textDocument("two"), 10.0, 4.0, 0.0, 0);
    expectTracks({{-100000000, 0, 20},
                  {10000000, 2, 5},
                  {10000001, 2, 0.5},
                  {10000001, 6.5, 0.5},
                  {10000002, 2, 5},
                  {10000003, 10, 4},
                  {10000005, 10, 4}},
                 *m_writer->getInfile()->getVideoTracklist());

    // The expected address is worked out from the same catalogue and folders the writer uses, so
    // the test does not depend on where the program data lies.
    const std::string fade = getPluginSourceUriText(*m_services.plugins->getSpecialFilter100(),
                                                    m_services.plugins->getAnimationsFolder(),
                                                    m_services.plugins->getFilterFolder())
                                 .utf8_string();
    // Starting at 2 skips the slide and the first overlay. What follows is the fade in at 2 s and
    // then the fade out at 6.5 s, both made with the same filter and told apart by their "fadein"
    // parameter.
    std::vector<peru::P<infilexml::CTrack>> tracks = videoTracks(2);
    auto fadeIn = peru::query<infilexml::CFilter>(tracks[0]->getItem().get());
    auto fadeOut = peru::query<infilexml::CFilter>(tracks[1]->getItem().get());
    EXPECT_EQ(fade, wxutil::toWxString(fadeIn->getSource()).utf8_string());
    EXPECT_EQ("true", paramText(*fadeIn, "fadein"));
    EXPECT_EQ("false", paramText(*fadeOut, "fadein"));
    EXPECT_EQ("true", paramText(*fadeOut, "alphafade"));
}

// Background, position and fading together decide which tracks follow the credits track.
// Transparent credits get one overlay for their full 8 s. Single-coloured ones at the end get two
// fades of 1 s, the closing one at 92 + 8 - 1 = 99 written before the opening one at 92. The time
// stamp and the unfaded case get none.
TEST_F(CMovieDiscWriterTest, CreditsGetParametersPagesAndTheirClosingOrFades) {
    struct SCase {
        const char* name;
        int background;
        int position;
        bool fade;
        std::vector<STrackFacts> overlays;
    } cases[] = {
        {"transparent", bt_transparent, cp_end, true, {{10000000, 92, 8}}},
        {"fading at the end", bt_singlecolor, cp_end, true, {{10000000, 99, 1}, {10000000, 92, 1}}},
        {"at a time stamp", bt_singlecolor, cp_timestamp, true, {}},
        {"not fading", bt_gradient, cp_begin, false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's writer is replaced in each round, because `videoTracks` reads `m_writer`
        // and would otherwise return the tracks of earlier cases as well.
        m_writer = peru::newObject<CTestSlideWriter>(m_services);
        m_writer->picture(0, 90);
        peru::P<CCreditsWizardResult> credits;
        CCreditsWizardResult::create(credits);
        if (c.background == bt_transparent)
            credits->setTransparent();
        else if (c.background == bt_gradient)
            credits->setGradient(wxColour(1, 2, 3), wxFileName());
        else
            credits->setBackgroundColour(wxColour(0x12, 0xAB, 0xEF));
        credits->setPosition(c.position);
        credits->setFadeInOut(c.fade);
        credits->setType(ct_fading);
        credits->setDirectionTopToBottom();
        credits->addDocument(textDocument("Thanks"));
        credits->addDocument(textDocument("The end"));
        m_writer->addCredits(*credits, 92, 8, 0);

        // The credits move the movie's end to 92 + 8 = 100 s, past the picture's 90.
        EXPECT_DOUBLE_EQ(100.0, m_writer->getDuration());
        std::vector<peru::P<infilexml::CTrack>> tracks = videoTracks(1);
        // The one extra track is the credits filter itself. The check is fatal because the loop
        // below indexes `tracks` by the overlay's number.
        ASSERT_EQ(1 + c.overlays.size(), tracks.size());
        // The credits lie one index below 10000000, the first overlay index, so their fades are
        // numbered above them.
        EXPECT_EQ(9999999, tracks[0]->getIndex());
        auto filter = peru::query<infilexml::CCreditsFilter>(tracks[0]->getItem().get());
        ASSERT_TRUE(filter);
        EXPECT_EQ("ct_fading", paramText(*filter, "type"));
        EXPECT_EQ("cd_topToBottom", paramText(*filter, "direction"));
        EXPECT_EQ(creditsBackgroundTypeName(c.background).utf8_string(),
                  paramText(*filter, "backgroundtype"));
        // The page parameters are looked for by name in the printed node. Two documents were
        // added, so names up to plugindata_1 are expected and a plugindata_2 would mean an extra
        // page. No case sets a picture, the gradient's file name being empty, so "imagepath" must
        // be absent.
        const std::string printed =
            wxutil::toWxString(infilexml::xmlNodeToString(*filter, peru::String("filter")))
                .utf8_string();
        EXPECT_NE(std::string::npos, printed.find("plugindata_1"));
        EXPECT_EQ(std::string::npos, printed.find("plugindata_2"));
        EXPECT_EQ(std::string::npos, printed.find("imagepath"));
        EXPECT_NE(std::string::npos, paramText(*filter, "skinpath").find("skins/default"));
        // The colour is checked just for the single colour. Its parts 0x12, 0xAB and 0xEF must
        // come out as two upper-case hex digits each.
        if (c.background == bt_singlecolor) {
            EXPECT_EQ("#12ABEF", paramText(*filter, "color"));
        }
        for (size_t i = 0; i < c.overlays.size(); ++i) {
            EXPECT_EQ(c.overlays[i].index, tracks[i + 1]->getIndex());
            EXPECT_DOUBLE_EQ(c.overlays[i].start, tracks[i + 1]->getStart());
            EXPECT_DOUBLE_EQ(c.overlays[i].duration, tracks[i + 1]->getDuration());
        }
        // With two overlays the first is the closing one at 99 s, so "fadein" is false. Its
        // "alphafade" is false too, unlike in the subtitle's fade.
        if (c.overlays.size() == 2) {
            auto first = peru::query<infilexml::CFilter>(tracks[1]->getItem().get());
            EXPECT_EQ("false", paramText(*first, "fadein"));
            EXPECT_EQ("false", paramText(*first, "alphafade"));
        }
    }
}

// Three calls leave one track. The first has no item and the second lasts 0.00005 s, which is
// treated as no length at all. The third keeps the index 5 it was given, since transitions do not
// draw on the slide counter.
TEST_F(CMovieDiscWriterTest, TransitionsNeedAnItemAndALength) {
    peru::P<CPluginItem> item = m_services.plugins->getItemAt(0);
    m_writer->addTransition(nullptr, 1.0, 2.0, false, false, 5);
    m_writer->addTransition(item, 1.0, 0.00005, false, false, 5);
    m_writer->addTransition(item, 1.0, 2.0, false, false, 5);
    expectTracks({{5, 1, 2}}, *m_writer->getInfile()->getVideoTracklist());
    auto filter = peru::query<infilexml::CFilter>(videoTracks()[0]->getItem().get());
    EXPECT_EQ(getPluginSourceUriText(*item, m_services.plugins->getAnimationsFolder(),
                                     m_services.plugins->getFilterFolder()),
              wxutil::toWxString(filter->getSource()));
    EXPECT_EQ(2.0, filter->getDuration());
}

// The flag chooses between two results: true takes the list's element out of the description,
// false leaves the element there without its tracks. Both lists are tried both ways, which takes
// two writers.
TEST_F(CMovieDiscWriterTest, ResetDropsOrEmptiesAList) {
    m_writer->picture(0, 5);
    m_writer->addRecording(wxFileName("/r/voice.wav"), 1, 2, false, 1.0);
    m_writer->resetVideo(true);
    m_writer->resetAudio(false);
    const std::string bytes = infileBytes();
    EXPECT_EQ("0", xpath(bytes, "count(/infile/videotracklist)"));
    EXPECT_EQ("1", xpath(bytes, "count(/infile/audiotracklist)"));
    // The emptied audio list gets the silent track again: silence is still wanted.
    EXPECT_EQ("1", xpath(bytes, "count(/infile/audiotracklist/*)"));

    peru::P<CTestSlideWriter> other = peru::newObject<CTestSlideWriter>(m_services);
    other->picture(0, 5);
    other->resetVideo(false);
    other->resetAudio(true);
    const std::string otherBytes = other->getInfileText().utf8_string();
    EXPECT_EQ("1", xpath(otherBytes, "count(/infile/videotracklist)"));
    // An emptied video list stays empty when printed, as nothing is added to it the way silence is
    // to the audio list.
    EXPECT_EQ("0", xpath(otherBytes, "count(/infile/videotracklist/*)"));
    EXPECT_EQ("0", xpath(otherBytes, "count(/infile/audiotracklist)"));
}

TEST_F(CMovieDiscWriterTest, PrintedDescriptionIsWellFormedUtf8WithOneTabPerLevel) {
    m_writer->picture(0, 10);
    m_writer->addSubtitle(0, *textDocument(wxString::FromUTF8("夏の思い出")), 1, 4, 0.5, 0);
    m_writer->addMusic(wxFileName(wxString::FromUTF8("/m/Lied #1 ?50% Ü.mp3")), 20, 1.0);
    std::string bytes;
    {
        // The inner block keeps the German locale to the printing alone. Under it a number printed
        // through the C locale would read 0,5 instead of 0.5, and the checks further down look for
        // both spellings.
        lumi_test::CNumericLocale german;
        bytes = infileBytes();
    }
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@", bytes).exitCode);
    EXPECT_EQ(0, lumi_test::runTool("iconv -f UTF-8 -t UTF-8 @FILE@ >/dev/null", bytes).exitCode);
    // The subtitle with a fade gives four filter tracks, two overlays and two fades. The slide
    // holds a picture element and is not counted. The 20 s song is longer than the 10 s movie and
    // so needs one track.
    EXPECT_EQ("4", xpath(bytes, "count(/infile/videotracklist/track[filter])"));
    EXPECT_EQ("1", xpath(bytes, "count(/infile/audiotracklist/track)"));
    EXPECT_NE(std::string::npos, bytes.find("\"0.5\"")) << bytes.substr(0, 2000);
    EXPECT_EQ(std::string::npos, bytes.find("0,5"));
    // '#', '?' and '%' are escaped, so the file is found again by its name.
    EXPECT_NE(std::string::npos, bytes.find("file:///m/Lied%20%231%20%3F50%25%20%C3%9C.mp3"))
        << xpath(bytes, "string(/infile/audiotracklist/track/audio/@src)");
    // Searching backwards from position 0 can match just at the very start, so this proves that
    // nothing, not even an XML declaration, stands before the element.
    EXPECT_EQ(0u, bytes.rfind("<infile", 0));
    EXPECT_NE(std::string::npos, bytes.find("\n\t<videotracklist"));
    EXPECT_NE(std::string::npos, bytes.find("\n\t\t<track"));
    EXPECT_EQ(std::string::npos, bytes.find("\n    <"));

    // A second output places the music once.
    std::unique_ptr<wxXmlNode> node(m_writer->getInfileXmlNode());
    // The node has no parent that would free it, so it belongs to the caller, and the unique_ptr
    // deletes it with its children.
    ASSERT_TRUE(node);
    EXPECT_EQ("infile", node->GetName());
    EXPECT_FALSE(node->GetParent());
    EXPECT_EQ(1, m_writer->getInfile()->getAudioTracklist()->getTrackCount());

    // The subtitle's text comes back unchanged from the printed description.
    const wxXmlNode* plugindata = findPassthrough(node.get(), "plugindata");
    ASSERT_TRUE(plugindata);
    peru::P<graphics::CGraphicDocument> subtitle = graphics::CGraphicDocument::create();
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    // The reader fills the empty document from the passthrough's text, with a new resource store,
    // so nothing of the original subtitle can help the result along.
    graphics::readGraphicDocumentText(*subtitle, plugindata->GetNodeContent().utf8_string(),
                                      *store);
    ASSERT_EQ(1, subtitle->getCount());
    auto text = peru::query<graphics::CGraphicText>(subtitle->getElement(0).get());
    ASSERT_TRUE(text);
    // Trim cuts white space at the right end, so a line end after the paragraph does not count as
    // a difference.
    EXPECT_EQ(wxString::FromUTF8("夏の思い出"), text->getPlainText().Trim());
}

// The description keeps its own infile element inside the one with the id, hence the doubled step
// in the paths. The display settings are never set here, so "dvd" and "169" are what a new writer
// answers.
TEST_F(CMovieDiscWriterTest, ContentDocumentHoldsTheDescriptionAsTheSlideshow) {
    m_writer->picture(0, 10);
    m_writer->addMusicEffect(wxFileName("/m/bell.wav"), 2, 3, false, "id", "Bell");
    const std::string bytes = m_writer->toXmlText().utf8_string();
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout @FILE@", bytes).exitCode);
    const std::string slideshow = "/content/infiles/infile[@id=\"slideshow\"]";
    EXPECT_EQ("1", xpath(bytes, "count(" + slideshow + ")")) << bytes.substr(0, 1500);
    EXPECT_EQ("1", xpath(bytes, "count(" + slideshow + "/infile/videotracklist)"));
    EXPECT_EQ("1", xpath(bytes, "count(" + slideshow + "/infile/audiotracklist)"));
    EXPECT_EQ("dvd", xpath(bytes, "string(/content/display-settings/@format)"));
    EXPECT_EQ("169", xpath(bytes, "string(/content/display-settings/@aspect)"));
}

}  // namespace
}  // namespace med
