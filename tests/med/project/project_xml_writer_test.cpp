// The project writer driven through its track-list and settings interfaces;
// xmllint, xmlstarlet and gio judge the text it makes.
#include "med/project/project_xml_writer.h"

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <wx/filename.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/extra_params_impl.h"
#include "med/effects/i_extra_params.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/effects/text_effect.h"
#include "med/project/project_settings.h"
#include "med/timeline_items/empty_item_data.h"
#include "moviedisc/infilexml/filter.h"
#include "peru/cast.h"
#include "peru/object.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"
#include "support/wx_string_printer.h"

namespace med {
namespace {

// Gives the UTF-8 bytes whatever the locale is, in the form the outside tools read and print.
std::string utf8(const wxString& text) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

/// The text of `xmlstarlet sel -t <template>` over `document`.
std::string select(const std::string& document, const std::string& xmlTemplate) {
    // With -T the result is plain text, so entities arrive decoded and a title compares as Tom &
    // Jerry. The template is pasted into a command line, so callers quote it for the shell
    // themselves.
    return lumi_test::runTool("xmlstarlet sel -T -t " + xmlTemplate + " @FILE@", document).output;
}

// Loads the transition straight from its data file, so no plugin manager is needed. A failed load
// is only recorded, because the function has to return a value.
peru::P<CPluginItem> crossfade() {
    peru::P<CAnimationItem> item = CAnimationItem::create();
    EXPECT_TRUE(item->load(LUMI_PROGRAM_DATA_DIR "/animations/transition_crossfade.xml"));
    return item;
}

/// Parameters made of parts, each offered to casts in a chain after the whole,
/// as an effect that bundles its own values with a movement does.
class CCompositeParams : public peru::CObject, public IExtraParams {
public:
    // The chain gets its full size here and must not be resized later, since its entries point at
    // one another inside the vector.
    explicit CCompositeParams(std::vector<peru::P<IExtraParams>> parts)
        : m_parts(std::move(parts)), m_chain(m_parts.size()) {
        // For two parts, entry 0 offers the first part and leads to entry 1, which offers the
        // second and ends the chain with null.
        for (size_t i = 0; i < m_parts.size(); ++i) {
            m_chain[i].candidate = m_parts[i].get();
            m_chain[i].next = i + 1 < m_chain.size() ? &m_chain[i + 1] : nullptr;
        }
    }
    // Offers the same candidates for any requested type and leaves the result argument untouched,
    // so the caller has to try the parts itself. Without parts the candidate list is null.
    bool queryCast(const std::type_info&, peru::IBase*&,
                   peru::SCastCandidate*& candidates) override {
        candidates = m_chain.empty() ? nullptr : m_chain.data();
        return true;
    }
    void addToFilter(moviedisc::infilexml::CFilter& filter) override {
        for (const peru::P<IExtraParams>& part : m_parts)
            part->addToFilter(filter);
    }

private:
    // Holds the references that keep the raw candidate pointers in m_chain valid.
    std::vector<peru::P<IExtraParams>> m_parts;
    std::vector<peru::SCastCandidate> m_chain;
};

class CXmlWriterTest : public lumi_test::CGuiTest {
protected:
    // The log callback captures the fixture, so a writer must not be used after its test. Version
    // 2 is the default because version 1 leaves transitions out.
    peru::P<CXmlWriter> makeWriter(int version = 2) {
        peru::P<CXmlWriter> writer = createXmlWriter(true, version);
        writer->setLog([this](const wxString& line) { m_log.push_back(line); });
        return writer;
    }

    // Collects one entry per message, including the line break that the writer puts at its end.
    std::vector<wxString> m_log;
};

TEST_F(CXmlWriterTest, ExampleShowIsWellFormedWithItsSectionsAndRunningIndex) {
    // The calls are deliberately not in the order of the sections in the text, because the writer
    // has to sort them into place.
    peru::P<CXmlWriter> writer = makeWriter();
    writeProjectSettings(*writer, SProjectSettings());
    writer->addTextEffect(CTextEffect());
    writer->writeDefaultSubtitleFont(wxRichTextAttr());
    const wxColour black(0, 0, 0);
    writer->addPicture(wxFileName("/pictures/a.jpg"), 4, 0, 5, 0, black, false, false, true,
                       nullptr);
    // Placed between a picture and a transition to show that a music effect uses up no index: the
    // transition after it still gets 1.
    writer->addMusicEffect(wxFileName("/sounds/bell.wav"), 1, 2, true, "med.bell", "Bell");
    writer->addTransition(crossfade(), 4, 1, true, false, 0);
    writer->addPicture(wxFileName("/pictures/b.jpg"), 4, 4, 5, 0, black, false, false, true,
                       nullptr);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    writer->addSubtitle(0, *document, 0, 3, -1, 0);
    // Shares the running index with the track items although it is stored in another section, so
    // it follows the second picture with 3.
    writer->addMusic(wxFileName("/music/song.mp3"), 120, 1);
    // Set last, yet its section has to come before the title.
    writer->setDescriptionNode(new wxXmlNode(wxXML_ELEMENT_NODE, "infile"));
    const std::string text = utf8(writer->toXmlText());

    // Checked first, because the queries below mean little on a text that doesn't parse.
    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@", text).exitCode, 0) << text;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The title element is expected even though no title was set.
    EXPECT_EQ(select(text, "-m '/movieeditor/*' -v 'name()' -n"),
              "tracks\nsettings\neffects\ndefaultSubtitleFont\nmusicitems\nsubtitles\n"
              "display-system\nmoviedisc-xml\ntitle\n");
    EXPECT_EQ(select(text, "-v 'concat(/movieeditor/@slideshow,\" \",/movieeditor/@version)'"),
              "true 2");
    EXPECT_EQ(select(text, "-m '//*[@index]' -v \"concat(name(),' ',@index)\" -n"),
              "picture 0\ntransition 1\npicture 2\nmusic 3\n");
    // Music effects and subtitles must carry no index at all; a number there would also have
    // pushed the others up.
    EXPECT_EQ(select(text, "-v 'count(//musicEffect[@index])+count(//subtitle[@index])'"), "0");
    EXPECT_EQ(select(text, "-v '//transition/@name'"), "med.plugins.transition.crossfade");
    EXPECT_EQ(select(text, "-v '//settings/setting[1]/@key'"), "pictureduration");
    EXPECT_EQ(select(text, "-v 'count(//subtitle/documentdata)'"), "1");
    EXPECT_EQ(select(text, "-v 'concat(//display-system/@norm,\" \",//display-system/@aspect-ratio)'"),
              "pal 16:9");
    EXPECT_EQ(select(text, "-v 'name(//moviedisc-xml/*)'"), "infile");
}

TEST_F(CXmlWriterTest, SettingsEntriesFollowTheirConditions) {
    // A row holds the switches and the keys they must produce, in file order. Automatic length
    // adds transitionproportion, an enabled background adds its keys, and background.color shows
    // up where the colour is not automatic. A named transition writes transition, and an empty one
    // writes randomplugins. The spelling kennburnseffecttype is the stored key and has to stay as
    // it is.
    struct Case {
        bool autoLength, background, automaticColour;
        wxString transition;
        std::string keys;
    } cases[] = {
        {false, false, true, "", "pictureduration transitionduration autolengthenabled "
                                 "credits.music.musicallowedonstartcredits "
                                 "credits.music.musicallowedonendcredits globalfadeinout "
                                 "kenburnseffect kennburnseffecttype randomplugins "},
        {true, true, false, "med.x", "pictureduration transitionduration autolengthenabled "
                                     "transitionproportion background.enabled "
                                     "background.castshadows background.automaticcolor "
                                     "background.color "
                                     "credits.music.musicallowedonstartcredits "
                                     "credits.music.musicallowedonendcredits globalfadeinout "
                                     "kenburnseffect kennburnseffecttype transition "},
        {false, true, true, "", "pictureduration transitionduration autolengthenabled "
                                "background.enabled background.castshadows "
                                "background.automaticcolor "
                                "credits.music.musicallowedonstartcredits "
                                "credits.music.musicallowedonendcredits globalfadeinout "
                                "kenburnseffect kennburnseffecttype randomplugins "},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SProjectSettings settings;
        settings.autoLengthEnabled = cases[i].autoLength;
        settings.backgroundEnabled = cases[i].background;
        settings.backgroundAutomaticColour = cases[i].automaticColour;
        // Set in every row but written only in the second, where the components 0x12, 0xab and
        // 0xef must come out as #12ABEF in capital letters.
        settings.backgroundColour = wxColour(0x12, 0xab, 0xef);
        settings.transition = cases[i].transition;
        settings.kenBurnsEffectType = kKenBurnsZoomSomeBorder;
        peru::P<CXmlWriter> writer = makeWriter();
        writeProjectSettings(*writer, settings);
        const std::string text = utf8(writer->toXmlText());
        // The query prints a blank after each key, which is why the expected lists end with one.
        EXPECT_EQ(select(text, "-m '//settings/setting' -v '@key' -o ' '"), cases[i].keys) << i;
        EXPECT_EQ(select(text, "-v '//setting[@key=\"kennburnseffecttype\"]/@value'"),
                  "kbet_zoomsomeborder") << i;
        // The first digit is the count attribute and the second the number of item children, so 00
        // means an empty plugin list that agrees with its own count.
        if (cases[i].transition.empty()) {
            EXPECT_EQ(select(text, "-v 'concat(//setting[@key=\"randomplugins\"]/@count,"
                                   "count(//setting[@key=\"randomplugins\"]/item))'"),
                      "00") << i;
        }
        if (!cases[i].automaticColour) {
            EXPECT_EQ(select(text, "-v '//setting[@key=\"background.color\"]/@value'"),
                      "#12ABEF") << i;
        }
    }
}

TEST_F(CXmlWriterTest, VersionOneWritesNoTransitionAndSkipsNoIndex) {
    peru::P<CXmlWriter> writer = makeWriter(1);
    writer->addPicture(wxFileName("/p/a.jpg"), 4, 0, 4, 0, *wxBLACK, false, false, true, nullptr);
    // In version 1 this call must neither write an element nor advance the index. The next picture
    // therefore gets 1, where version 2 would give it 2.
    writer->addTransition(crossfade(), 4, 1, true, true, 0);
    writer->addPicture(wxFileName("/p/b.jpg"), 4, 4, 4, 0, *wxBLACK, false, false, true, nullptr);
    const std::string text = utf8(writer->toXmlText());
    EXPECT_EQ(select(text, "-m '//*[@index]' -v \"concat(name(),' ',@index)\" -n"),
              "picture 0\npicture 1\n");
    EXPECT_EQ(select(text, "-v /movieeditor/@version"), "1");
}

TEST_F(CXmlWriterTest, KenBurnsOnlyForCustomMovementsAndValuesKeepTheirForms) {
    peru::P<CXmlWriter> writer = makeWriter();
    // Only this kind of movement is stored with its values. The zoom passed to the second picture
    // must leave that element without children.
    peru::P<CKenBurnsParams> custom = createKenBurnsParams(kKenBurnsCustom);
    custom->setStart(0.25, -0.5, 0.1);
    custom->setEnd(0, 0, 0.5);
    peru::P<CKenBurnsParams> zoom = createKenBurnsParams(kKenBurnsZoomNoBorder);
    writer->addPicture(wxFileName("/p/a.jpg"), 4, 0, 4, 1.5, *wxBLACK, true, false, false,
                       custom.get());
    writer->addPicture(wxFileName("/p/b.jpg"), 4, 4, 4, 0, *wxBLACK, true, false, true,
                       zoom.get());
    CEmptyItemData blank;
    blank.setKind(kEmptyItemGradient);
    // The small components check the padding: 1, 2 and 255 have to give #0102FF.
    blank.setColour(wxColour(1, 2, 255));
    writer->addBlankItem(blank, 3, 8, 3, false);
    // The fifth element to be added and the fourth to take an index, 3, so the recording after it
    // gets 4.
    writer->addVideo(wxFileName("/v/c.mp4"), {{1, 2}, {5, 6.5}}, 11, 0.5, 10, 0, true, nullptr);
    // The position of -3.5 must be stored as 0, and of the path only the file name is kept, blank
    // included.
    writer->addRecording(wxFileName("/home/u/Show/rec 1.wav"), -3.5, 2, true, 0.8);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    // A duration of -2 can't be used. The writer has to store 1 second instead and report it
    // through the log.
    writer->addSubtitle(3, *document, 1, -2, 0.5, 1);
    const std::string text = utf8(writer->toXmlText());

    EXPECT_EQ(lumi_test::runTool("xmllint --noout @FILE@", text).exitCode, 0) << text;
    // Three start and three end values are written, including the two end values that are zero.
    EXPECT_EQ(select(text, "-v 'count(//picture[1]/kenburns/*)'"), "6");
    EXPECT_EQ(select(text, "-v 'count(//picture[2]/*)'"), "0");
    // Compares names, values and order of the attributes in one string. The attribute numbers have
    // six decimals, unlike the values inside the kenburns element.
    EXPECT_EQ(select(text, "-m '//picture[1]/@*' -v 'concat(name(),\"=\",.)' -o ' '"),
              "filename=file:///p/a.jpg duration=4.000000 index=0 rotation=1.500000 "
              "autoresizable=false ");
    EXPECT_EQ(select(text, "-m '//emptyitem/@*' -v 'concat(name(),\"=\",.)' -o ' '"),
              "duration=3.000000 type=bt_gradient color=#0102FF index=2 autoresizable=false ");
    EXPECT_EQ(select(text, "-m '//video/cuts/cut' -v 'concat(@from,\"-\",@to)' -o ' '"),
              "1.000000-2.000000 5.000000-6.500000 ");
    EXPECT_EQ(select(text, "-m '//recording/@*' -v 'concat(name(),\"=\",.)' -o ' '"),
              "filename=rec 1.wav fromposition=0.000000 duration=2.000000 index=4 "
              "volumeFactor=0.800000 autoresizable=true ");
    EXPECT_EQ(select(text, "-v 'concat(//subtitle/@duration,\" \",//subtitle/@order,\" \","
                           "//subtitle/@specialuse)'"),
              "1.000000 3 1");
    // Ends the test if the count is wrong, since the next line reads the first entry. One message
    // also means that the recording's corrected position went unreported.
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "Subtitle duration is back to normal(1.0s)\n");
}

TEST_F(CXmlWriterTest, AMovementInsideCompositeParametersIsFoundDepthFirst) {
    // Uses values that differ from one another where possible, so a swapped start and end would
    // show in the printed floats.
    peru::P<CKenBurnsParams> custom = createKenBurnsParams(kKenBurnsCustom);
    custom->setStart(0.25, -0.5, 0.1);
    custom->setEnd(0, 0, 0.5);
    // The movement sits one level down, after a part that is none.
    auto inner = peru::newObject<CCompositeParams>(
        std::vector<peru::P<IExtraParams>>{CExtraParamsImpl::create(), custom});
    // The search has to pass over the plain first part, enter the second, pass over another plain
    // part there and then reach the movement. Looking only at direct parts would find none.
    auto outer = peru::newObject<CCompositeParams>(
        std::vector<peru::P<IExtraParams>>{CExtraParamsImpl::create(), inner});
    // A composite without any movement: the search must come to an end and write no kenburns
    // element.
    auto plain = peru::newObject<CCompositeParams>(
        std::vector<peru::P<IExtraParams>>{CExtraParamsImpl::create()});
    peru::P<CXmlWriter> writer = makeWriter();
    writer->addPicture(wxFileName("/p/a.jpg"), 4, 0, 4, 0, *wxBLACK, true, false, true,
                       outer.get());
    writer->addPicture(wxFileName("/p/b.jpg"), 4, 4, 4, 0, *wxBLACK, true, false, true,
                       plain.get());
    const std::string text = utf8(writer->toXmlText());
    // These values appear in short form, 0.25 and not 0.250000, in the order start x, y, z and
    // then end x, y, z.
    EXPECT_EQ(select(text, "-m '//picture[1]/kenburns/float' -v 'concat(@name,\"=\",@value)' "
                           "-o ' '"),
              "startx=0.25 starty=-0.5 startz=0.1 endx=0 endy=0 endz=0.5 ");
    EXPECT_EQ(select(text, "-v 'count(//picture[2]/*)'"), "0");
}

TEST_F(CXmlWriterTest, CustomKenBurnsValuesAreTheTextsTheirFilterPrints) {
    // The second row strains the number formatting with a tiny and a huge value, a negative zero,
    // a repeating fraction and a nine digit integer.
    const double cases[][6] = {{0.25, -0.5, 0.1, 0, 0, 0.5},
                               {1e-7, 123456789, -0.0, 1.0 / 3, 2e300, 0.000123456}};
    for (const auto& values : cases) {
        peru::P<CKenBurnsParams> custom = createKenBurnsParams(kKenBurnsCustom);
        custom->setStart(values[0], values[1], values[2]);
        custom->setEnd(values[3], values[4], values[5]);
        peru::P<CXmlWriter> writer = makeWriter();
        writer->addPicture(wxFileName("/p/a.jpg"), 4, 0, 4, 0, *wxBLACK, true, false, true,
                           custom.get());
        // The expected text is made by the filter itself and printed by TinyXML, so the test needs
        // no number literals and follows the filter if its format changes.
        moviedisc::infilexml::CFilter filter;
        custom->addToFilter(filter);
        // The element has to bear this name so that one query fits both texts.
        TiXmlElement element("kenburns");
        filter.writeXml(element);
        TiXmlPrinter printer;
        element.Accept(&printer);
        const std::string floats =
            "-m '//kenburns/float' -v 'concat(@name,\"=\",@value)' -o ' '";
        EXPECT_EQ(select(utf8(writer->toXmlText()), floats), select(printer.CStr(), floats));
    }
}

TEST_F(CXmlWriterTest, EscapedTitleAndCyrillicFileNameResolveBack) {
    lumi_test::CTempFolder folder;
    // The name combines Cyrillic letters and a blank, which a URI must encode, with characters
    // that XML must escape.
    const wxString path = wxString::FromUTF8(folder.path() + "/Фото & <1>.jpg");
    // The file has to exist, since gio info reports only on files it can find.
    lumi_test::writeBytes(utf8(path), "x");
    peru::P<CXmlWriter> writer = makeWriter();
    writer->setTitle("Tom & Jerry <live>");
    writer->addPicture(wxFileName(path), 4, 0, 4, 0, *wxBLACK, false, false, true, nullptr);
    const std::string text = utf8(writer->toXmlText());

    EXPECT_EQ(select(text, "-v '//title/@name'"), "Tom & Jerry <live>");
    const std::string uri = select(text, "-v '//picture/@filename'");
    // The bytes are read as unsigned so that one above 0x7f is seen as too large and not as
    // negative. Each must be printable ASCII without blanks, so the Cyrillic letters have to be
    // percent-encoded.
    for (unsigned char c : uri)
        EXPECT_TRUE(c > ' ' && c < 0x7f) << uri;
    // An outside program decodes the URI, so a mistake shared by the project's own writer and
    // reader would still show.
    const std::string info = lumi_test::runTool("gio info '" + uri + "'").output;
    // The line break at the end makes the whole path count; a longer path with the same beginning
    // would not match.
    EXPECT_NE(info.find("local path: " + utf8(path) + "\n"), std::string::npos) << info;
}

/// Clip settings of text values, as a filter holds them.
class CTextParams : public IExtraParams, public peru::CObject {
public:
    explicit CTextParams(std::vector<wxString> values) : m_values(std::move(values)) {}
    // Names the parameters k0, k1 and so on by position, which lets the test find each value again
    // through its index.
    void addToFilter(moviedisc::infilexml::CFilter& filter) override {
        for (size_t i = 0; i < m_values.size(); ++i)
            filter.addStringParameter(peru::String("k") + peru::String::fromInt(int32_t(i)),
                                      wxutil::fromWxString(m_values[i]));
    }

private:
    std::vector<wxString> m_values;
};

TEST_F(CXmlWriterTest, FilterValuesAreStoredAsTheirPrintedTextReadsBack) {
    // Both columns are equal in every row because the values must come back unchanged. That
    // includes the last one, which has to remain the six typed characters and must not turn into
    // the letter A.
    struct SCase {
        const char* value;
        const char* stored;
    };
    // A character reference goes the long way, printed and re-parsed.
    const SCase cases[] = {
        {"plain", "plain"},
        {"a<b & \"c\" 'd'", "a<b & \"c\" 'd'"},
        {"two\nlines\tand  spaces ", "two\nlines\tand  spaces "},
        {"\xD0\x96", "\xD0\x96"},
        {"&#x41;", "&#x41;"},
    };
    std::vector<wxString> values;
    for (const SCase& c : cases)
        values.push_back(wxString::FromUTF8(c.value));
    peru::P<CXmlWriter> writer = makeWriter();
    auto params = peru::newObject<CTextParams>(values);
    // All values go into one clip, so those with special characters are written side by side with
    // the plain one.
    writer->addVideo(wxFileName("/v/c.mp4"), {}, 10, 0, 10, 0, true, params.get());
    // A clip without any character reference, to cover the writer's other route separately.
    auto plain = peru::newObject<CTextParams>(std::vector<wxString>{"x"});
    writer->addVideo(wxFileName("/v/d.mp4"), {}, 10, 0, 10, 0, true, plain.get());
    const std::string text = utf8(writer->toXmlText());

    // An XML parser turns raw line breaks and tabs in an attribute into blanks. The third value
    // therefore survives only if the writer stores them as character references.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(select(text, "-v \"//video[1]/string[@name='k" + std::to_string(i) +
                                   "']/@value\""),
                  cases[i].stored)
            << cases[i].value;
    // One child per value and nothing more; with an empty list of cuts no cuts element may appear.
    EXPECT_EQ(select(text, "-v 'count(//video[1]/*)'"), std::to_string(std::size(cases)));
    // The parameter stands directly below the clip, without an element around it.
    EXPECT_EQ(select(text, "-m '//video[2]/*' -v 'concat(name(),\" \",@name,\"=\",@value)'"),
              "string k0=x");
}

}  // namespace
}  // namespace med
