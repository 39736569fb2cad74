// DVD menus by the engine: a PAL disc with a main page of three buttons (arrow keys that
// play a title at once among them) and a wide NTSC disc of two pages (an arrow key that
// turns the page), judged by lsdvd, ffprobe, libdvdread's navigation tables and NAV
// packets, dvdunauthor, xmllint and python3-PIL, and played in libdvdnav (the remote's MENU
// and TITLE MENU keys during a title); a disc of 99 titles and one of a 1-second movie;
// faulty menus and an abort during a menu. A spumux wrapper on PATH keeps the pictures and
// control text it is handed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/moviedisc/support/dvd_fixture.h"
#include "platform/moviedisc/support/engine_fixture.h"
#include "support/dvd_judge.h"
#include "support/dvd_menu_check.h"
#include "support/outside_tool.h"

using namespace quorvanetest;

namespace {

namespace fs = std::filesystem;

/// A context holding background, sound and hover descriptions by id; released with it.
class MenuContext {
public:
    MenuContext() : m_context(MovieDisc_createContext(nullptr, 0)) {}
    ~MenuContext() { m_context->vtbl->release(m_context); }
    MenuContext(const MenuContext&) = delete;
    MenuContext& operator=(const MenuContext&) = delete;

    /// A background of `seconds` of one colour, with a silent sound list.
    void addBackground(const std::string& id, double seconds, const std::string& color) {
        const std::string tracks = seconds > 0 ? track(0, seconds, 0, blank(seconds, color)) : "";
        add(id, videoInfile(seconds, tracks));
        m_context->vtbl->registerAudioInfile(
            m_context, id.c_str(),
            ("<infile><audiotracklist duration=\"" + std::to_string(seconds) +
             "\" id=\"a\"></audiotracklist></infile>")
                .c_str());
    }
    void add(const std::string& id, const std::string& videoText) {
        m_context->vtbl->registerInfile(m_context, id.c_str(), videoText.c_str());
    }
    quorvane_context* get() const { return m_context; }

private:
    quorvane_context* m_context;
};

/// A hover rectangle: a blank of `color` placed at the fractions of the frame.
std::string hoverBox(double x, double y, double w, double h, const std::string& color) {
    char place[160];
    std::snprintf(place, sizeof place, "x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\"", x, y, w, h);
    return track(0, 1, 0, blank(1, color), place);
}

std::string rgbEntries(const std::vector<std::string>& colors) {
    std::string s;
    for (const std::string& c : colors)
        s += "<entry rgb=\"" + c + "\"/>";
    return s;
}

std::string scheme(const std::string& alphas) {
    std::string s = "<color-scheme>";
    std::istringstream in(alphas);
    int index = 0;
    for (std::string a; in >> a; ++index)
        s += "<entry index=\"" + std::to_string(index) + "\" alpha=\"" + a + "\"/>";
    return s + "</color-scheme>";
}

/// A button element as the DVD writer makes it; `actions` are "key:child" pairs.
std::string button(const std::string& id, const std::string& rect,
                   const std::vector<std::pair<std::string, std::string>>& actions) {
    std::istringstream in(rect);
    std::string x, y, w, h;
    in >> x >> y >> w >> h;
    std::string s = "<button id=\"" + id + "\"><display-rect x=\"" + x + "\" y=\"" + y +
                    "\" width=\"" + w + "\" height=\"" + h + "\"/><color-scheme index=\"1\"/>";
    for (const auto& [key, child] : actions)
        s += "<action key=\"" + key + "\">" + child + "</action>";
    return s + "</button>";
}

const std::string kIndexMap = rgbEntries({"#ffff0000", "#8000ff00", "#ff0000ff", "#00000000"});

/// A "menu" with the palette red, half-opaque green, blue; `hoverId` empty for none;
/// `actionPalette` the entries that follow for an activated button, if any.
std::string menu(const std::string& id, const std::string& background, const std::string& hoverId,
                 const std::string& defaultButton, const std::string& buttons,
                 const std::string& indexMap = kIndexMap, const std::string& actionPalette = "") {
    const std::string contrast = scheme("11 7 11 0");
    std::string s = "<menu id=\"" + id + "\"><palette>" +
                    rgbEntries({"#ff0000", "#00ff00", "#0000ff", "#000000"}) + actionPalette +
                    "</palette><color-schemes>" + contrast + contrast + contrast +
                    "</color-schemes><background loop=\"true\"><video infile-id=\"" + background +
                    "\"/>";
    if (!hoverId.empty())
        s += "<subpicture infile-id=\"" + hoverId + "\"><rgb-index-map>" + indexMap +
             "</rgb-index-map>" + scheme("0 0 0 0") + "</subpicture>";
    return s + "<audio infile-id=\"" + background + "\"/></background><buttons default=\"" +
           defaultButton + "\">" + buttons + "</buttons></menu>";
}

const std::string kPlayAll = "<play playlist=\"main\"/>";
std::string playTitle(int index) {
    return "<play playlist=\"main\" index=\"" + std::to_string(index) + "\"/>";
}
std::string playMenu(const std::string& id) { return "<play menu=\"" + id + "\"/>"; }
std::string select(const std::string& id) { return "<select button=\"" + id + "\"/>"; }

/// The main page: three buttons one above the other (the first at the writer's 72/114/180/57),
/// the last one's "down" aimed at a button the page lacks, and one wholly outside the frame.
/// "right" on the first two plays the second title (one key action for both), "left" on the
/// last plays everything.
std::string mainPageButtons() {
    return button("main.button0", "72 114 180 57",
                  {{"down", select("main.button1")},
                   {"right", playTitle(1)},
                   {"enter", playTitle(0)}}) +
           button("main.button1", "72 230 180 57",
                  {{"up", select("main.button0")},
                   {"down", select("main.button2")},
                   {"right", playTitle(1)},
                   {"enter", playTitle(1)}}) +
           button("main.button2", "72 345 180 57",
                  {{"up", select("main.button1")},
                   {"down", select("ghost")},
                   {"left", kPlayAll},
                   {"enter", kPlayAll}}) +
           button("main.outside", "800 100 50 50", {{"enter", kPlayAll}});
}

/// The commands dvdunauthor reads back for the first menu, its blanks squeezed: the pre
/// commands, and the post commands, where dvdauthor puts the buttons' commands of more than
/// one instruction.
struct SUnauthoredMenu {
    std::string pre, post;
};
SUnauthoredMenu unauthoredMenu(const std::string& disc, const std::string& folder) {
    auto read = [&](const char* part) {
        std::string text =
            lumi_test::runTool("cd '" + folder + "' && (test -f dvdauthor.xml || dvdunauthor '" +
                               disc +
                               "/VIDEO_TS' >/dev/null 2>&1) && xmlstarlet sel -t -v "
                               "'normalize-space(//vmgm/menus/pgc[1]/" +
                               part + ")' dvdauthor.xml")
                .output;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    };
    return {read("pre"), read("post")};
}

/// The hover picture of the main page: the buttons in the palette's colours (one slightly
/// off red, which maps to red) and a mark outside every button.
std::string mainPageHover() {
    return videoInfile(1, hoverBox(0.1, 0.2, 0.25, 0.1, "#F01010") +
                              hoverBox(0.1, 0.4, 0.25, 0.1, "#00FF00") +
                              hoverBox(0.1, 0.6, 0.25, 0.1, "#0000FF") +
                              hoverBox(0.7, 0.7, 0.1, 0.1, "#FF0000"));
}

/// One line per title of lsdvd's python output: "length format aspect".
std::vector<std::string> lsdvdTitles(const std::string& folder) {
    const std::string script =
        "import sys, ast\n"
        "t = sys.stdin.read(); d = ast.literal_eval(t[t.index('lsdvd = ') + 8:])\n"
        "for tr in d['track']:\n"
        "    print('%.1f %s %s' % (tr['length'], tr['format'], tr['aspect']))\n";
    lumi_test::SToolResult r =
        lumi_test::runTool("lsdvd -x -Oy '" + folder + "' 2>/dev/null | python3 @FILE@", script);
    std::vector<std::string> lines;
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string streamsOf(const std::string& vob) {
    return lumi_test::runTool("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 '" +
                              vob + "'")
        .output;
}

/// The video manager's VOB and IFO files are at the top of `temp`; libdvdread reads a
/// VIDEO_TS folder, so they move into one.
std::string asVideoTsFolder(const std::string& temp) {
    fs::create_directories(temp + "/disc/VIDEO_TS");
    for (const std::string& name : entries(temp))
        if (name.rfind("VTS_", 0) == 0 || name.rfind("VIDEO_", 0) == 0)
            fs::rename(temp + "/" + name, temp + "/disc/VIDEO_TS/" + name);
    return temp + "/disc";
}

/// 0x00YYCrCb of an RGB colour, by the studio-range BT.601 matrix.
uint32_t ycrcb(int r, int g, int b) {
    const int y = int(std::lround(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255));
    const int cb = int(std::lround(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255));
    const int cr = int(std::lround(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255));
    return uint32_t(y << 16 | cr << 8 | cb);
}

/// Plays the disc in libdvdnav: OK on a button that starts a title, then the remote's MENU
/// (root menu) and TITLE MENU keys during the title and the title's end each bring the menu
/// back, with the title's button selected again.
void expectMenuKeysDuringTitle(const std::string& disc) {
    const lumi_test::SDvdMenuCheck played =
        lumi_test::CDvdMenuCheck(disc).withoutHighlights().run();
    std::string failures;
    for (const std::string& failure : played.failures)
        failures += failure + "\n";
    for (const char* passed :
         {"title", "root menu", "title menu", "title end", "return after root menu",
          "return after title menu", "return after title end"})
        EXPECT_NE(played.checked.end(),
                  std::find(played.checked.begin(), played.checked.end(), passed))
            << passed << "\n"
            << failures;
}

bool near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 2)
            return false;
    return true;
}

TEST_F(DvdEncodeTest, PalMainPageLightsItsButtonsAndJumpsToTheTitles) {
    const std::string kept = scratch();
    // The pictures and control text handed to spumux, kept for the judges below.
    FakeProgram keeper(scratch(), "spumux",
                       "cp ./*.png ./*_spumux.xml '" + kept + "'/ && exec /usr/bin/spumux \"$@\"");
    MenuContext context;
    context.addBackground("mainpage", 1.5, "#203040");
    context.add("mainpage_hover", mainPageHover());
    const std::string menus =
        "<menus default=\"main\">" +
        menu("main", "mainpage", "mainpage_hover", "main.button1", mainPageButtons(), kIndexMap,
             rgbEntries({"#c87800", "#00ff00", "#0000ff", "#000000"})) +
        "</menus>";
    const std::string temp = scratch();
    ::testing::internal::CaptureStderr();
    const int result = encode(
        temp,
        authoringOf({blankClip("m0", 1), blankClip("m1", 1, "#C04020")}, "pal", "4:3", "dvd",
                    menus),
        0, nullptr, context.get());
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(1, result) << lastErrorTexts().text;
    EXPECT_NE(std::string::npos, log.find("\"main.outside\"")) << log;

    const std::string streams = streamsOf(temp + "/VIDEO_TS.VOB");
    EXPECT_NE(std::string::npos, streams.find("mpeg2video")) << streams;
    EXPECT_NE(std::string::npos, streams.find("dvd_subtitle")) << streams;

    // The highlight holds only the palette's colours with their contrast as alpha (and
    // transparent black), inside the buttons' areas only.
    lumi_test::SToolResult pixels = lumi_test::runTool(
        "/usr/bin/python3 @FILE@ '" + kept + "/menu_00_hl.png'",
        "import sys\nfrom PIL import Image\n"
        "im = Image.open(sys.argv[1]).convert('RGBA')\n"
        "boxes = [(72, 114, 252, 172), (72, 230, 252, 288), (72, 344, 252, 402)]\n"
        "colors = set(); outside = 0\n"
        "for i, c in enumerate(im.getdata()):\n"
        "    x, y = i % im.width, i // im.width\n"
        "    colors.add('%02x%02x%02x%02x' % c)\n"
        "    if c[3] and not any(a <= x < b and t <= y < u for a, t, b, u in boxes):\n"
        "        outside += 1\n"
        "print(im.size, sorted(colors), outside)\n");
    EXPECT_EQ("(720, 576) ['00000000', '0000ffbb', '00ff0077', 'ff0000bb'] 0\n", pixels.output);
    // An activated button's picture: the same pixels in the action colours.
    pixels =
        lumi_test::runTool("/usr/bin/python3 @FILE@ '" + kept + "/menu_00_act.png'",
                           "import sys\nfrom PIL import Image\n"
                           "im = Image.open(sys.argv[1]).convert('RGBA')\n"
                           "print(sorted(set('%02x%02x%02x%02x' % c for c in im.getdata())))\n");
    EXPECT_EQ("['00000000', '0000ffbb', '00ff0077', 'c87800bb']\n", pixels.output);

    // spumux's text is well-formed and holds the writer's rectangle (lines made even) and the
    // neighbours of the "select" actions; a key aimed at a missing button stays put.
    const std::string control = kept + "/menu_00_spumux.xml";
    EXPECT_EQ(0, lumi_test::runTool("xmllint --noout '" + control + "'").exitCode);
    std::ifstream in(control);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos,
              xml.find("name=\"main.button0\" x0=\"72\" y0=\"114\" x1=\"252\" y1=\"172\" "
                       "up=\"main.button0\" down=\"main.button1\""))
        << xml;
    EXPECT_NE(std::string::npos, xml.find("up=\"main.button1\" down=\"main.button2\"")) << xml;
    EXPECT_EQ(std::string::npos, xml.find("main.outside")) << xml;
    // The arrow keys' play commands: two action buttons after the three.
    const size_t firstAction = xml.find("<action name=\"key.action1\"");
    EXPECT_LT(xml.rfind("<button"), firstAction) << xml;
    EXPECT_NE(std::string::npos, xml.find("<action name=\"key.action2\"", firstAction)) << xml;
    EXPECT_NE(std::string::npos, xml.find("left=\"main.button0\" right=\"key.action1\"")) << xml;

    const std::string disc = asVideoTsFolder(temp);
    EXPECT_EQ((std::vector<std::string>{"1.0 PAL 4/3", "1.0 PAL 4/3"}), lsdvdTitles(disc));
    lumi_test::SDvdNavigation navigation;
    ASSERT_TRUE(lumi_test::readDvdNavigation(disc, navigation));
    std::vector<lumi_test::SDvdMenu> menusRead;
    ASSERT_TRUE(lumi_test::readDvdMenus(disc, menusRead));
    ASSERT_EQ(1u, menusRead.size());
    const lumi_test::SDvdMenu& main = menusRead[0];
    struct Expected {
        const char* what;
        std::vector<std::string> actual, expected;
    } table[] = {
        {"first play", navigation.firstPlay, {"JumpSS VMGM pgc 1"}},
        {"after the last title", navigation.titles.at(1).post, {"CallSS VMGM pgc 1"}},
    };
    for (const Expected& e : table)
        EXPECT_EQ(e.expected, e.actual) << e.what;
    // The menu loops where no button's commands come first.
    EXPECT_NE(main.post.end(), std::find(main.post.begin(), main.post.end(), "JumpSS VMGM pgc 1"));
    // Three buttons, then the key actions, which run as soon as a key moves to them.
    ASSERT_EQ(5u, main.buttons.size());
    const int ups[] = {1, 1, 2}, downs[] = {2, 3, 3}, lefts[] = {1, 2, 5}, rights[] = {4, 4, 3};
    for (size_t b = 0; b < 5; ++b) {
        EXPECT_EQ(b >= 3, main.buttons[b].autoAction) << b;
        if (b >= 3)
            continue;
        EXPECT_EQ(ups[b], main.buttons[b].up) << b;
        EXPECT_EQ(downs[b], main.buttons[b].down) << b;
        EXPECT_EQ(lefts[b], main.buttons[b].left) << b;
        EXPECT_EQ(rights[b], main.buttons[b].right) << b;
    }
    // Before its title each button leaves itself and its menu in g0 (button x 1024 + menu 1);
    // the key actions leave the menu's default button 2. The menu's entry selects the
    // default, or the button g0 names for it, and forgets g0.
    const SUnauthoredMenu unauthored = unauthoredMenu(disc, scratch());
    for (const char* started : {"g0 = 1025; jump title 1;", "g0 = 2049; jump title 2;",
                                "g0 = 3073; jump title 1;", "g0 = 2049; jump title 1;"})
        EXPECT_NE(std::string::npos, unauthored.post.find(started)) << started << "\n"
                                                                    << unauthored.post;
    EXPECT_NE(std::string::npos, unauthored.pre.find("button = 2k;")) << unauthored.pre;
    EXPECT_NE(std::string::npos, unauthored.pre.find("button = g0;")) << unauthored.pre;
    EXPECT_EQ(0u, unauthored.pre.rfind("g0 = 0;") + 7 - unauthored.pre.size()) << unauthored.pre;
    expectMenuKeysDuringTitle(disc);
    EXPECT_EQ(72, main.buttons[0].x0);
    EXPECT_EQ(114, main.buttons[0].y0);
    EXPECT_NEAR(1.5, main.seconds, 0.5);
    EXPECT_TRUE(near(ycrcb(255, 0, 0), main.palette[0])) << std::hex << main.palette[0];
    EXPECT_TRUE(near(ycrcb(0, 255, 0), main.palette[1])) << std::hex << main.palette[1];
    EXPECT_TRUE(near(ycrcb(0, 0, 255), main.palette[2])) << std::hex << main.palette[2];
    // The players light a selected button red where an activated one turns orange; the
    // other colours and every contrast stay.
    ASSERT_EQ(4u, main.selectColours.colours.size());
    ASSERT_EQ(4u, main.actionColours.colours.size());
    EXPECT_EQ(main.selectColours.contrasts, main.actionColours.contrasts);
    int changed = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (main.selectColours.colours[i] == main.actionColours.colours[i])
            continue;
        ++changed;
        EXPECT_TRUE(near(ycrcb(255, 0, 0), main.selectColours.colours[i]))
            << std::hex << main.selectColours.colours[i];
        EXPECT_TRUE(near(ycrcb(200, 120, 0), main.actionColours.colours[i]))
            << std::hex << main.actionColours.colours[i];
    }
    EXPECT_EQ(1, changed);
}

TEST_F(DvdEncodeTest, WideNtscPagesJumpToEachOther) {
    // The chapter page has no highlight layer (its button is still reachable) and a
    // background of no length: a one-second still.
    MenuContext context;
    context.addBackground("mainpage", 1, "#405060");
    context.addBackground("page1", 0, "#604050");
    context.add("mainpage_hover", videoInfile(1, hoverBox(0.1, 0.8, 0.2, 0.1, "#FF0000")));
    const std::string menus =
        "<menus default=\"main\">" +
        menu("main", "mainpage", "mainpage_hover", "main.next",
             button("main.next", "72 384 144 48",
                    {{"up", playMenu("page1")}, {"enter", playMenu("page1")}})) +
        menu("page1", "page1", "", "page1.back",
             button("page1.back", "72 384 144 48", {{"enter", playMenu("main")}}) +
                 button("page1.play", "360 384 144 48", {{"enter", playTitle(0)}})) +
        "</menus>";
    const std::string temp = scratch();
    Recorder recorder;
    ASSERT_EQ(1, encode(temp,
                        authoringOf({blankClip("m0", 1)}, "ntsc", "16:9", "dvd", menus), 0,
                        &recorder, context.get()))
        << lastErrorTexts().text;
    const std::string streams = streamsOf(temp + "/VIDEO_TS.VOB");
    EXPECT_NE(std::string::npos, streams.find("mpeg2video")) << streams;
    EXPECT_NE(std::string::npos, streams.find("dvd_subtitle")) << streams;

    // Each menu's streams start and finish under its own name; menus come first, so that
    // spumux works on them while the titles encode.
    std::vector<std::string> streamRecords;
    for (const Record& r : recorder.records)
        if ((r.type == 2 || r.type == 3) && r.kind == "video")
            streamRecords.push_back(std::to_string(r.type) + " " + r.name + " " +
                                    std::to_string(r.value1) + "/" + std::to_string(r.value2));
    EXPECT_EQ((std::vector<std::string>{"2 main 0/2", "3 main 0/2", "2 page1 1/2", "3 page1 1/2",
                                        "2 m0 0/1", "3 m0 0/1"}),
              streamRecords);

    const std::string disc = asVideoTsFolder(temp);
    EXPECT_EQ((std::vector<std::string>{"1.0 NTSC 16/9"}), lsdvdTitles(disc));
    std::vector<lumi_test::SDvdMenu> read;
    ASSERT_TRUE(lumi_test::readDvdMenus(disc, read));
    ASSERT_EQ(2u, read.size());
    // "up" on the main page's button turns the page at once.
    ASSERT_EQ(2u, read[0].buttons.size());
    ASSERT_EQ(2u, read[1].buttons.size());
    EXPECT_EQ("JumpSS VMGM pgc 2", read[0].buttons[0].command);
    EXPECT_EQ(2, read[0].buttons[0].up);
    EXPECT_EQ(1, read[0].buttons[0].down);
    EXPECT_EQ("JumpSS VMGM pgc 2", read[0].buttons[1].command);
    EXPECT_TRUE(read[0].buttons[1].autoAction);
    EXPECT_EQ("JumpSS VMGM pgc 1", read[1].buttons[0].command);
    // The second page loops where no button's commands come first.
    EXPECT_NE(read[1].post.end(),
              std::find(read[1].post.begin(), read[1].post.end(), "JumpSS VMGM pgc 2"));
    EXPECT_NEAR(1.0, read[0].seconds, 0.5);
    EXPECT_NEAR(1.0, read[1].seconds, 0.5);

    // In libdvdnav a title started from the second page's second button comes back to that
    // page with the button selected, after the remote's MENU key and after the title's end.
    lumi_test::CDvdPlayer player(disc);
    ASSERT_TRUE(player.opened()) << player.error();
    auto waitPage = [&](bool second) {
        const uint64_t seen = player.navPackets();
        // The main page's second button is the key action; the second page has none.
        return player.runUntil(
            [&] {
                return player.inVideoManagerMenu() && player.navPackets() > seen &&
                       player.buttonCount() == 2 &&
                       bool(player.pci()->hli.btnit[1].auto_action_mode) != second;
            },
            20000);
    };
    auto press = [&](int button) {
        dvdnav_button_select_and_activate(player.handle(), player.pci(), button);
    };
    auto highlighted = [&] {
        int32_t button = 0;
        dvdnav_get_current_highlight(player.handle(), &button);
        return button;
    };
    ASSERT_TRUE(waitPage(false));
    press(1);
    ASSERT_TRUE(waitPage(true));
    EXPECT_EQ(1, highlighted());
    for (const char* after : {"the MENU key", "the title's end"}) {
        SCOPED_TRACE(after);
        press(2);
        ASSERT_TRUE(player.runUntil([&] { return player.inTitle(); }, 20000));
        if (std::string(after) == "the MENU key") {
            ASSERT_EQ(DVDNAV_STATUS_OK, dvdnav_menu_call(player.handle(), DVD_MENU_Root));
        }
        ASSERT_TRUE(waitPage(true));
        EXPECT_EQ(2, highlighted());
    }
    // A page opened by its button starts on its default button again.
    press(1);
    ASSERT_TRUE(waitPage(false));
    press(1);
    ASSERT_TRUE(waitPage(true));
    EXPECT_EQ(1, highlighted());
}

TEST_F(DvdEncodeTest, NinetyNineTitlesOrOneShortMovieKeepTheMenuKeys) {
    // dvdauthor's most titles in one title set with the most buttons it takes on a menu,
    // each starting a title (their commands must fit the menu's program chain), and the
    // shortest movie the wizard makes.
    MenuContext context;
    context.addBackground("mainpage", 1, "#405060");
    struct Case {
        int titles;
        double seconds;
        int buttons;
    } cases[] = {{99, 0.2, 35}, {1, 1, 2}};  // dvdauthor 0.7.2 fails on a 36th button
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles);
        std::vector<Clip> clips;
        for (int i = 0; i < c.titles; ++i)
            clips.push_back(blankClip("m" + std::to_string(i), c.seconds));
        // A grid of six by six; each button's arrows go to the one before and after it, the
        // last plays the last title.
        std::string buttons;
        auto name = [](int b) { return "main.b" + std::to_string(b); };
        for (int b = 0; b < c.buttons; ++b) {
            std::vector<std::pair<std::string, std::string>> actions;
            if (b > 0)
                actions.push_back({"up", select(name(b - 1))});
            if (b + 1 < c.buttons)
                actions.push_back({"down", select(name(b + 1))});
            actions.push_back(
                {"enter", playTitle(b + 1 == c.buttons ? c.titles - 1 : b % c.titles)});
            buttons += button(name(b),
                              std::to_string(20 + b % 6 * 115) + " " +
                                  std::to_string(40 + b / 6 * 84) + " 100 60",
                              actions);
        }
        const std::string menus = "<menus default=\"main\">" +
                                  menu("main", "mainpage", "", name(0), buttons) + "</menus>";
        const std::string temp = scratch();
        ASSERT_EQ(1, encode(temp, authoringOf(clips, "pal", "4:3", "dvd", menus), 0, nullptr,
                            context.get()))
            << lastErrorTexts().text;
        const std::string disc = asVideoTsFolder(temp);
        EXPECT_EQ(size_t(c.titles), lsdvdTitles(disc).size());
        lumi_test::SDvdNavigation navigation;
        ASSERT_TRUE(lumi_test::readDvdNavigation(disc, navigation));
        ASSERT_EQ(size_t(c.titles), navigation.titles.size());
        EXPECT_EQ((std::vector<std::string>{"CallSS VMGM pgc 1"}), navigation.titles.back().post);
        expectMenuKeysDuringTitle(disc);
    }
}

TEST_F(DvdEncodeTest, FaultyMenusFailNamingTheMenuAndLeaveNothing) {
    MenuContext context;
    context.addBackground("bg", 1, "#405060");
    context.add("bad_hover", "<infile><videotracklist duration=\"1\"><track");
    const std::string oneButton = button("b", "10 10 50 50", {{"enter", kPlayAll}});
    struct Case {
        const char* name;
        std::string menu;
        const char* text;
    } cases[] = {
        {"background not registered", menu("main", "nowhere", "", "b", oneButton),
         "\"nowhere\" is not among the registered"},
        {"index map of three entries",
         menu("main", "bg", "bg", "b", oneButton, rgbEntries({"#ffff0000", "#ff00ff00", "#00000000"})),
         "\"rgb-index-map\" of 3 entries"},
        {"display-rect not a number", menu("main", "bg", "", "b", button("b", "10 ten 50 50", {})),
         "\"y\" that is not a number"},
        {"hover that does not parse", menu("main", "bg", "bad_hover", "b", oneButton),
         "menu \"main\""},
        {"arrow key to a page the disc lacks",
         menu("main", "bg", "", "b",
              button("b", "10 10 50 50", {{"left", playMenu("nowhere")}, {"enter", kPlayAll}})),
         "jumps to menu \"nowhere\", which the disc lacks"},
    };
    for (const Case& c : cases) {
        const std::string temp = scratch();
        const std::string authoring = authoringOf({blankClip("m0", 0.4)}, "pal", "4:3", "dvd",
                                                  "<menus default=\"main\">" + c.menu + "</menus>");
        EXPECT_EQ(0, encode(temp, authoring, 0, nullptr, context.get())) << c.name;
        const ErrorTexts e = lastErrorTexts();
        EXPECT_NE(std::string::npos, e.text.find(c.text)) << c.name << ": " << e.text;
        EXPECT_NE(std::string::npos, e.text.find("menu \"main\"")) << c.name << ": " << e.text;
        EXPECT_EQ("main", e.what) << c.name;
        EXPECT_EQ(authoring, e.xml) << c.name;
        EXPECT_TRUE(entries(temp).empty()) << c.name;
    }
}

TEST_F(DvdEncodeTest, SpumuxFailingOrAnAbortLeavesNoFileAndNoChild) {
    MenuContext context;
    context.addBackground("mainpage", 1.2, "#405060");
    const std::string authoring = authoringOf(
        {blankClip("m0", 0.4)}, "pal", "4:3", "dvd",
        "<menus default=\"main\">" +
            menu("main", "mainpage", "", "b", button("b", "10 10 50 50", {{"enter", kPlayAll}})) +
            "</menus>");
    auto titleDone = [](const Recorder& rec, const Record& r) {
        bool done = false;
        for (const Record& seen : rec.records)
            done = done || (seen.type == 3 && seen.name == "m0" && seen.kind == "audio");
        return done && r.type == 1;
    };
    struct Case {
        const char* name;
        std::string spumux;  // a stand-in's shell body; empty: the real one
        std::function<bool(const Recorder&, const Record&)> stopAt;
        std::string text, what, xml;
    } cases[] = {
        {"abort while the menu encodes",
         "",
         [](const Recorder&, const Record& r) {
             return r.type == 5 && r.name == "main" && r.time >= 1;
         },
         "aborted", "main", authoring},
        {"spumux fails", "echo 'ERR: no buttons' >&2; exit 1", {},
         "spumux failed with exit status 1 for menu \"main\"", "spumux", "ERR: no buttons\n"},
        {"abort while spumux works", "sleep 60", titleDone, "aborted", "spumux", authoring},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FakeProgram> fake;
        if (!c.spumux.empty())
            fake = std::make_unique<FakeProgram>(scratch(), "spumux", c.spumux);
        Recorder recorder;
        recorder.stopAt = c.stopAt;
        const std::string temp = scratch();
        EXPECT_EQ(0, encode(temp, authoring, 0, &recorder, context.get())) << c.name;
        const ErrorTexts e = lastErrorTexts();
        EXPECT_EQ(c.text, e.text) << c.name;
        EXPECT_EQ(c.what, e.what) << c.name;
        EXPECT_EQ(c.xml, e.xml) << c.name;
        EXPECT_TRUE(entries(temp).empty()) << c.name;
        EXPECT_TRUE(noChildLeft()) << c.name;
    }
}

}  // namespace
