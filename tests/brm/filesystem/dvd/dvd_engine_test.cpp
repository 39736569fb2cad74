// The DVD creator driving the real movie engine: discs of photos, crossfades and music, and
// one that opens on a menu page, judged by lsdvd (read by python3), ffprobe, dvdbackup,
// libdvdread's navigation tables and NAV packets and a frame decoded by ffmpeg against the
// engine's own render; and an abort on the way.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "brm/filesystem/dvd/disc_creator.h"
#include "brm/filesystem/dvd/disc_fixture.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/recording_listener.h"
#include "peru/array.h"
#include "quorvane.h"
#include "support/dvd_judge.h"
#include "support/dvd_menu_check.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace lumi_test {
namespace {

namespace fs = std::filesystem;

// std::to_string writes six decimals, so 1.5 becomes "1.500000".
std::string num(double v) { return std::to_string(v); }

// Start and duration are seconds on the timeline of the whole list. Tracks may overlap in time, as
// the two photos and their crossfade do, and then take different index values where they must be
// told apart.
std::string trackOf(double start, double duration, int index, const std::string& item) {
    return "<track duration=\"" + num(duration) + "\" start=\"" + num(start) + "\" index=\"" +
           std::to_string(index) + "\" enabled=\"1\">" + item + "</track>";
}

std::string photo(const std::string& path, double duration) {
    return "<filter duration=\"" + num(duration) +
           "\" src=\"kenburns/anim_kenburns.seq\"><boolean name=\"enableshadow\" value=\"0\"/>"
           "<float name=\"rotation\" value=\"0\"/><string name=\"color\" value=\"#000000\"/>"
           "<uri name=\"first\" value=\"file://" +
           path + "\"/></filter>";
}

// Names no pictures of its own: it sits in a track that covers the time in which two photo tracks
// overlap.
std::string crossfade(double duration) {
    return "<filter duration=\"" + num(duration) +
           "\" src=\"transitions/transition_crossfade.seq\"/>";
}

// Already wrapped in its track, unlike photo and crossfade, so the result can be passed directly
// as a movie's audio tracks.
std::string music(const std::string& path, double duration) {
    return trackOf(0, duration, 0,
                   "<audio duration=\"" + num(duration) + "\" starttime=\"0\" src=\"file://" +
                       path + "\"/>");
}

/// A movie description of the given lists.
peru::P<moviedisc::infilexml::CInfile> movie(const char* id, double seconds,
                                             const std::string& videoTracks,
                                             const std::string& audioTracks) {
    // Both texts are set even when a track list is empty. A movie without music thus still has an
    // audio list of full length, and its title on the disc still gets an AC-3 stream.
    peru::P<moviedisc::infilexml::CInfile> d =
        moviedisc::infilexml::CInfile::create(peru::String(id));
    d->setVideoXml(peru::String(("<infile><videotracklist duration=\"" + num(seconds) +
                                 "\" id=\"v\">" + videoTracks + "</videotracklist></infile>")
                                    .c_str()));
    d->setAudioXml(peru::String(("<infile><audiotracklist duration=\"" + num(seconds) +
                                 "\" id=\"a\">" + audioTracks + "</audiotracklist></infile>")
                                    .c_str()));
    return d;
}

// Differs from addInfile of the fixture in taking the caller's description, which here has to be
// one the real engine can render.
void addMovie(CContent& content, const char* id,
              const peru::P<moviedisc::infilexml::CInfile>& description) {
    peru::P<brm::discmenuxml::CInfile> infile = peru::newObject<brm::discmenuxml::CInfile>();
    infile->setId(peru::String(id));
    infile->setType(brm::discmenuxml::CInfile::TYPE_MOVIE);
    infile->setMovieDescription(description);
    content.getInfiles()->addInfile(infile);
}

/// One line per title: "length format aspect widthxheight audio-format/frequency ...".
std::vector<std::string> lsdvdTitles(const std::string& folder) {
    // lsdvd prints a Python assignment; the 8 skips the characters of "lsdvd = " and leaves the
    // dictionary, which literal_eval reads without running it as code. Text before the assignment
    // is skipped too.
    const std::string script =
        "import sys, ast\n"
        "t = sys.stdin.read(); d = ast.literal_eval(t[t.index('lsdvd = ') + 8:])\n"
        "for tr in d['track']:\n"
        "    print('%.3f %s %s %dx%d %s' % (tr['length'], tr['format'], tr['aspect'],\n"
        "          tr['width'], tr['height'],\n"
        "          ' '.join('%s/%s' % (a['format'], a['frequency']) for a in tr['audio'])))\n";
    // The script goes in as a file because python3's standard input is already taken by lsdvd's
    // output. Messages on the error stream are dropped so that they cannot mix with the titles.
    SToolResult r = runTool("lsdvd -x -Oy '" + folder + "' 2>/dev/null | python3 @FILE@", script);
    std::vector<std::string> lines;
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// The engine's own render of a movie description's frame, as R,G,B bytes.
std::vector<uint8_t> engineFrame(const std::string& videoText, int width, int height,
                                 double seconds) {
    // The braces set the fields not named below to zero. The infile field only points into
    // videoText, which lives until this function returns, longer than the extractor.
    quorvane_animation_node_params p{};
    p.width = width;
    p.height = height;
    p.infile = videoText.c_str();
    p.baseUri = "file:///C:/";
    // 25 frames per second matches the PAL disc this picture is compared with.
    p.frameRateNum = 25;
    p.frameRateDen = 1;
    std::vector<uint8_t> rgb;
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    // An empty result means that no frame could be had; the caller's size check turns it into a
    // failure.
    if (!x)
        return rgb;
    // The order matters: play and seek set the position, advance fetches the frame there, and only
    // then can it be locked.
    x->vtbl->play(x);
    x->vtbl->seek(x, seconds, 1);
    void* pixels = nullptr;
    int stride = 0;
    // The comma expression locks first and then tests the pointer, so the pixels are read, and the
    // frame unlocked, only when the lock gave some.
    if (x->vtbl->advance(x) && (x->vtbl->lockFrame(x, &pixels, &stride), pixels)) {
        for (int y = 0; y < height; ++y)
            for (int px = 0; px < width; ++px) {
                // Rows are stride bytes apart, which may be more than width * 4. Each pixel holds
                // blue, green, red and an unused byte, so indexes 2, 1, 0 give the order of
                // ffmpeg's rgb24.
                const uint8_t* bgrx = static_cast<const uint8_t*>(pixels) + y * stride + px * 4;
                rgb.insert(rgb.end(), {bgrx[2], bgrx[1], bgrx[0]});
            }
        x->vtbl->unlockFrame(x);
    }
    // Reached with or without a frame, so the extractor is closed and then released on both ways.
    x->vtbl->close(x);
    x->vtbl->release(x);
    return rgb;
}

double psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Pictures of different size, or none at all, count as 0 and so fail any positive limit.
    if (a.size() != b.size() || a.empty())
        return 0;
    double squares = 0;
    for (size_t i = 0; i < a.size(); ++i)
        squares += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    const double mse = squares / double(a.size());
    // Equal pictures would divide by zero, so they get 99. The limit of 35 used below allows a
    // mean squared error of about 20.6, since 65025 / 20.6 is about 3157 and ten times its
    // logarithm about 35; that is an error of some 4.5 levels of 255.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Same folders as in the fake engine's tests, but with the creator that drives the real engine, so
// each test here encodes a disc and needs the outside tools installed.
class CDvdEngineTest : public ::testing::Test {
protected:
    CDvdEngineTest() {
        for (const char* name : {"out", "tmp", "filter", "animations", "themes"})
            fs::create_directories(folder.path(name));
    }

    void create(CContent& content, brm::filesystem::IDiscCreatorListener* listener) {
        creator->create(folder.uri("out/").get(), folder.uri("tmp/").get(), createdFolders.get(),
                        createdFiles.get(), folder.uri("filter/").get(),
                        folder.uri("animations/").get(), folder.uri("themes/").get(), &content, 0,
                        0, listener);
    }

    /// "VTS_"/"VIDEO_" files anywhere under the temporary base folder.
    int videoTsFilesInTemp() const {
        // Searches all levels because the engine may work in folders below the creator's own.
        int count = 0;
        for (const auto& e : fs::recursive_directory_iterator(folder.path("tmp"))) {
            const std::string name = e.path().filename().string();
            // rfind from position 0 matches only at the start of the name; the comparison then
            // adds 0 or 1.
            count += name.rfind("VTS_", 0) == 0 || name.rfind("VIDEO_", 0) == 0;
        }
        return count;
    }

    CTempFolder folder;
    peru::P<brm::filesystem::IDiscCreator> creator = brm::filesystem::dvd::createDiscCreator();
    peru::P<peru::IArray> createdFolders = peru::newObject<peru::CArray>();
    peru::P<peru::IArray> createdFiles = peru::newObject<peru::CArray>();
};

TEST_F(CDvdEngineTest, PalDiscOfTwoMoviesPlaysThemInTurn) {
    const std::string a = folder.path("a.jpg"), b = folder.path("b.jpg"),
                      tone = folder.path("tone.wav");
    // The two gradients differ clearly, so a frame from the wrong photo would miss the likeness
    // limit. The tone has 44100 samples a second while the disc must show 48000, so the music has
    // to be resampled on its way.
    ASSERT_EQ(0, runTool("convert -size 640x480 gradient:'#D04020'-'#2040D0' '" + a +
                         "' && convert -size 640x480 gradient:'#20A040'-'#F0E0A0' '" + b +
                         "' && sox -n -r 44100 -c 2 '" + tone + "' synth 3 sine 440 vol 0.3")
                     .exitCode);
    // Photos of 1.5 s and 2 s overlapping by a crossfade of 0.5 s, with music.
    const std::string videoTracks = trackOf(0, 1.5, 0, photo(a, 1.5)) +
                                    trackOf(1, 2, 0, photo(b, 2)) +
                                    trackOf(1, 0.5, 5, crossfade(0.5));
    peru::P<CContent> content = newDisc(CDisplaySettings::ASPECT_43);
    // The second photo starts at 1 s and lasts 2 s, so the movie ends at 3 s and not at 3.5 s, the
    // sum of both photos. The crossfade runs from 1 s to 1.5 s.
    peru::P<moviedisc::infilexml::CInfile> photos = movie("photos", 3, videoTracks, music(tone, 3));
    addMovie(*content, "photos", photos);
    // Has no music, yet its title is expected below with an AC-3 stream like the first one.
    addMovie(*content, "short", movie("short", 1, trackOf(0, 1, 0, photo(b, 1)), ""));

    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    ASSERT_NO_THROW(create(*content, listener.get()));
    const std::string out = folder.path("out");

    EXPECT_EQ((std::vector<std::string>{"3.000 PAL 4/3 720x576 ac3/48000",
                                        "1.000 PAL 4/3 720x576 ac3/48000"}),
              lsdvdTitles(out));
    // lsdvd reads what the IFO files claim; ffprobe looks at the streams in the VOB itself, so the
    // two must agree.
    SToolResult streams = runTool("ffprobe -v error -show_entries stream=codec_name,width,height,"
                                  "r_frame_rate,sample_rate -of csv=p=0 '" +
                                  out + "/VIDEO_TS/VTS_01_1.VOB'");
    EXPECT_NE(std::string::npos, streams.output.find("mpeg2video,720,576,25/1")) << streams.output;
    EXPECT_NE(std::string::npos, streams.output.find("ac3,48000")) << streams.output;
    // Reading the disc's information with another program checks that its structure can be opened;
    // only the exit code counts.
    EXPECT_EQ(0, runTool("dvdbackup -I -i '" + out + "' >/dev/null 2>&1").exitCode);

    // Title 1 plays on into title 2; first play starts title 1.
    SDvdNavigation navigation;
    ASSERT_TRUE(readDvdNavigation(out, navigation));
    EXPECT_EQ((std::vector<std::string>{"JumpTT 1"}), navigation.firstPlay);
    ASSERT_EQ(2u, navigation.titles.size());
    // Command numbers count from 1, so this leads from the first title to the second within the
    // same title set.
    EXPECT_EQ((std::vector<std::string>{"JumpVTS_TT 2"}), navigation.titles[0].post);

    // The frame at 2 s as ffmpeg decodes it and shows it (4:3, square pixels), against the
    // engine's own render.
    SToolResult decoded = runTool("ffmpeg -v error -ss 2 -i '" + out +
                                  "/VIDEO_TS/VTS_01_1.VOB' -frames:v 1 -vf scale=768:576 "
                                  "-f rawvideo -pix_fmt rgb24 -");
    // 576 lines at 4:3 with square pixels are 768 wide, which is why both pictures are compared at
    // 768x576 and not at the stored 720x576. At 2 s the crossfade is over and only the second
    // photo shows.
    const std::vector<uint8_t> dvdFrame(decoded.output.begin(), decoded.output.end());
    const std::string videoText = peru::utf8Of(photos->getVideoXml());
    const std::vector<uint8_t> ownFrame = engineFrame(videoText, 768, 576, 2.0);
    // Three bytes per pixel. Checking both sizes first tells a missing frame from a wrong one, as
    // psnr would give 0 for either.
    ASSERT_EQ(size_t(768 * 576 * 3), dvdFrame.size());
    ASSERT_EQ(dvdFrame.size(), ownFrame.size());
    // The limit leaves room for the loss of MPEG-2 coding and of scaling from 720 to 768 columns.
    EXPECT_GE(psnr(dvdFrame, ownFrame), 35.0);

    // Each stream of each title started and finished; times grow; the end is the whole.
    std::vector<std::string> streamCalls;
    // Progress calls between them are left out because their number depends on the encoder. The
    // numbers kept are the stream (1 video, 2 audio), the title counted from 0 and the count of
    // titles.
    for (const std::string& call : listener->calls)
        if (call.rfind("onStreamStarted", 0) == 0 || call.rfind("onStreamFinished", 0) == 0)
            streamCalls.push_back(call);
    EXPECT_EQ(
        (std::vector<std::string>{"onStreamStarted photos 1 0 2", "onStreamStarted photos 2 0 2",
                                  "onStreamFinished photos 1 0 2", "onStreamFinished photos 2 0 2",
                                  "onStreamStarted short 1 1 2", "onStreamStarted short 2 1 2",
                                  "onStreamFinished short 1 1 2", "onStreamFinished short 2 1 2"}),
        streamCalls);
    std::vector<std::string> ends;
    for (const std::string& call : listener->calls)
        if (call.rfind("onProgress", 0) == 0 || call == "onEncodingFinished")
            ends.push_back(call);
    // Guards the index below: with fewer than two entries size() - 2 would wrap around to a huge
    // number.
    ASSERT_GE(ends.size(), 2u);
    // The last progress must be exactly 1 and come directly before the end; other kinds of calls
    // between them were filtered out.
    EXPECT_EQ("onProgress 1 0", ends[ends.size() - 2]);
    EXPECT_EQ("onEncodingFinished", ends.back());
}

TEST_F(CDvdEngineTest, NtscWideDiscOfOneMovie) {
    const std::string a = folder.path("a.png");
    // 320x180 is exactly 16:9, and the gradient starts with white at the top, which the brightness
    // check further down relies on.
    ASSERT_EQ(0, runTool("convert -size 320x180 gradient:white-navy '" + a + "'").exitCode);
    peru::P<CContent> content = newDisc(CDisplaySettings::ASPECT_169);
    content->getDisplaySettings()->setDisplayFormat(CDisplaySettings::DISPLAY_NTSC);
    addMovie(*content, "wide", movie("wide", 1.5, trackOf(0, 1.5, 0, photo(a, 1.5)), ""));
    ASSERT_NO_THROW(create(*content, nullptr));
    const std::string out = folder.path("out");
    const std::vector<std::string> titles = lsdvdTitles(out);
    ASSERT_EQ(1u, titles.size());
    // NTSC lengths count 30000/1001 frames per second.
    EXPECT_NEAR(1.5, std::stod(titles[0]), 0.5);
    // Everything after the first space, so the length, which was checked with a tolerance, is left
    // out of the exact comparison.
    EXPECT_EQ("NTSC 16/9 720x480 ac3/48000", titles[0].substr(titles[0].find(' ') + 1));
    SToolResult streams = runTool("ffprobe -v error -show_entries stream=codec_name,width,height,"
                                  "r_frame_rate -of csv=p=0 '" +
                                  out + "/VIDEO_TS/VTS_01_1.VOB'");
    EXPECT_NE(std::string::npos, streams.output.find("mpeg2video,720,480,30000/1001"))
        << streams.output;
    // A 16:9 photo fills the 16:9 frame: no bars above it (white is its top).
    SToolResult top = runTool("ffmpeg -v error -ss 1 -i '" + out +
                              "/VIDEO_TS/VTS_01_1.VOB' -frames:v 1 -vf crop=720:4:0:2 "
                              "-f rawvideo -pix_fmt gray -");
    // The crop takes four rows of 720 pixels starting at row 2, one byte each in gray, so 2880
    // bytes. Fewer would mean that no frame was decoded.
    ASSERT_EQ(size_t(720 * 4), top.output.size());
    double sum = 0;
    // The output holds plain chars, which may be signed; read that way, white would count as -1
    // instead of 255.
    for (unsigned char c : top.output)
        sum += c;
    // A black bar would bring the mean close to 0, while the white top of the photo stays well
    // above 200 even after lossy coding.
    EXPECT_GT(sum / double(top.output.size()), 200);
}

/// A hover rectangle: a blank of `color` placed at the fractions of the frame.
std::string hoverBox(double x, double y, double w, double h, const char* color) {
    // All boxes of a hover movie share start, length and index, since they lie side by side in the
    // same picture and do not follow one another.
    return "<track duration=\"1\" start=\"0\" index=\"0\" enabled=\"1\" x=\"" + num(x) +
           "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\"><filter duration=\"1\" src=\"/opt/lumivista/filter/blank/filter_blank.filter\">"
           "<string name=\"backgroundType\" value=\"bt_singlecolor\"/><string name=\"color\" "
           "value=\"" +
           color + "\"/></filter></track>";
}

// addMovie marks every infile as a movie, so the type is changed afterwards on the last one. This
// relies on addInfile adding at the end.
void addInfileOf(CContent& content, const char* id, int32_t type,
                 const peru::P<moviedisc::infilexml::CInfile>& description) {
    addMovie(content, id, description);
    content.getInfiles()->getInfile(content.getInfiles()->getInfileCount() - 1)->setType(type);
}

TEST_F(CDvdEngineTest, MainPageOfThreeButtonsOpensTheDisc) {
    const std::string a = folder.path("a.png");
    ASSERT_EQ(0, runTool("convert -size 320x240 gradient:'#203040'-'#405060' '" + a + "'").exitCode);
    peru::P<CContent> content = newDisc();
    // The two movies become titles. The background and hover infiles added after them belong to
    // the menu and add no title, so lsdvd must count two.
    addMovie(*content, "m0", movie("m0", 1, trackOf(0, 1, 0, photo(a, 1)), ""));
    addMovie(*content, "m1", movie("m1", 1, trackOf(0, 1, 0, photo(a, 1)), ""));
    addInfileOf(*content, "mainpage", brm::discmenuxml::CInfile::TYPE_BACKGROUND,
                movie("mainpage", 1.5, trackOf(0, 1.5, 0, photo(a, 1.5)), ""));
    // The boxes stand at heights 0.2, 0.4 and 0.6, the same places as the three buttons below, and
    // their colours are those of palette entries 0 to 2. Places and colours have to be changed
    // together.
    addInfileOf(*content, "mainpage_hover", brm::discmenuxml::CInfile::TYPE_HOVER,
                movie("mainpage_hover", 1,
                      hoverBox(0.1, 0.2, 0.25, 0.1, "#FF0000") +
                          hoverBox(0.1, 0.4, 0.25, 0.1, "#00FF00") +
                          hoverBox(0.1, 0.6, 0.25, 0.1, "#0000FF"),
                      ""));
    peru::P<CPage> page = addPage(*content, "mainpage", "mainpage_hover");
    // addPage has set the background to "bg" and the focus to "b0", neither of which exists in
    // this document, so both are replaced.
    page->getBackground()->setInfileId(peru::String("mainpage"));
    page->setFocusedId(peru::String("mainpage.button1"));
    // Palette values carry the opacity in their top byte: 0xffff0000 is the opaque form of the
    // first box's #FF0000.
    page->getPalette()->set(0, 0xffff0000);
    page->getPalette()->set(1, 0xff00ff00);
    page->getPalette()->set(2, 0xff0000ff);
    const char* ids[] = {"mainpage.button0", "mainpage.button1", "mainpage.button2"};
    std::vector<peru::P<CButton>> buttons;
    // Button i has its top at 0.2 + 0.2 * i, so the third starts at 0.6.
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(addButton(*page, ids[i], 0.1, 0.2 + 0.2 * i, 0.25, 0.1));
        addState(*buttons.back(), CState::NAME_HOVER, 0, 0, 0, 0);
    }
    buttons[0]->addSelectAction(newAction(CAction::TYPE_PLAY, "", "m0"));
    buttons[1]->addSelectAction(newAction(CAction::TYPE_PLAY, "", "m1"));
    buttons[2]->addSelectAction(newAction(CAction::TYPE_PLAYALL));
    // Links neighbours in both directions: i = 0 joins the first and second button, i = 1 the
    // second and third. The first gets no up action and the last no down action.
    for (int i = 0; i < 2; ++i) {
        buttons[size_t(i)]->addDownAction(newAction(CAction::TYPE_SELECT, ids[i + 1]));
        buttons[size_t(i + 1)]->addUpAction(newAction(CAction::TYPE_SELECT, ids[i]));
    }

    peru::P<CRecordingListener> listener = peru::newObject<CRecordingListener>();
    ASSERT_NO_THROW(create(*content, listener.get()));
    const std::string out = folder.path("out");
    EXPECT_EQ(2u, lsdvdTitles(out).size());
    SToolResult streams = runTool("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 '" +
                                  out + "/VIDEO_TS/VIDEO_TS.VOB'");
    // The highlights of a DVD menu are drawn from a subpicture stream, so the menu's VOB must hold
    // one beside the video.
    EXPECT_NE(std::string::npos, streams.output.find("dvd_subtitle")) << streams.output;

    SDvdNavigation navigation;
    ASSERT_TRUE(readDvdNavigation(out, navigation));
    // With a menu page the disc opens on the menu, unlike the disc without pages, where first play
    // jumps to title 1.
    EXPECT_EQ((std::vector<std::string>{"JumpSS VMGM pgc 1"}), navigation.firstPlay);
    std::vector<SDvdMenu> menus;
    ASSERT_TRUE(readDvdMenus(out, menus));
    ASSERT_EQ(1u, menus.size());
    std::vector<std::string> neighbours;
    for (const SDvdButton& b : menus[0].buttons)
        neighbours.push_back("up " + std::to_string(b.up) + " down " + std::to_string(b.down));
    // Button numbers on the disc count from 1. The missing links at both ends turn into links of a
    // button to itself: up from 1 stays on 1 and down from 3 stays on 3.
    EXPECT_EQ((std::vector<std::string>{"up 1 down 2", "up 1 down 3", "up 2 down 3"}), neighbours);
    // Played in libdvdnav the menu opens on its focused button 2; the first button's title
    // comes back to the first button after the remote's keys and after its end.
    const SDvdMenuCheck played = CDvdMenuCheck(out).withoutHighlights().run();
    // The message is evaluated only when the check fails, and then the list has a first entry.
    EXPECT_TRUE(played.failures.empty()) << played.failures.front();
    // The list of steps is checked as well, because a run that stopped early could have no
    // failures and still have tested too little.
    EXPECT_EQ((std::vector<std::string>{"title", "root menu", "return after root menu",
                                        "title menu", "return after title menu", "title end",
                                        "return after title end"}),
              played.checked);
    // The writer's rectangle of (0.1, 0.2, 0.25, 0.1), its lines made even.
    ASSERT_FALSE(menus[0].buttons.empty());
    EXPECT_EQ(72, menus[0].buttons[0].x0);
    EXPECT_EQ(114, menus[0].buttons[0].y0);
    EXPECT_NEAR(1.5, menus[0].seconds, 0.5);
    // The engine's "main" reaches the listener as the page id.
    const auto& calls = listener->calls;
    // Looks for the call at any place, since the order of menu and title streams is not what is
    // tested here.
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "onStreamStarted mainpage 1 0 1"));
}

/// Answers isAborted with true once a stream has passed its first second.
class CAbortAfterOneSecond : public CRecordingListener {
public:
    // The base class records the call first, so the list of calls stays complete. Once set,
    // aborted stays true, even when a later stream reports from its beginning again.
    void onStreamProgress(const peru::String& name, int32_t index, int32_t value,
                          double fraction) override {
        CRecordingListener::onStreamProgress(name, index, value, fraction);
        aborted = aborted || fraction >= 1.0;
    }
};

TEST_F(CDvdEngineTest, AnAbortRaisesTheEngineErrorAndLeavesNothing) {
    const std::string a = folder.path("a.png");
    ASSERT_EQ(0, runTool("convert -size 320x240 gradient:red-blue '" + a + "'").exitCode);
    peru::P<CContent> content = newDisc();
    // 2.5 s leaves a good part of the movie unencoded when the first second has passed, so the
    // abort comes in the middle of the work.
    addMovie(*content, "m", movie("m", 2.5, trackOf(0, 2.5, 0, photo(a, 2.5)), ""));
    peru::P<CAbortAfterOneSecond> listener = peru::newObject<CAbortAfterOneSecond>();
    try {
        create(*content, listener.get());
        FAIL() << "no error";
    } catch (const brm::filesystem::CError& e) {
        EXPECT_EQ("Moviediscerror", peru::utf8Of(e.getType()));
        // Only the beginning is fixed: the reason and the id of the movie being encoded. What the
        // engine adds after it may vary.
        EXPECT_EQ(0u, peru::utf8Of(e.getText()).find("String: aborted\nWhat: m\n"))
            << peru::utf8Of(e.getText());
    }
    // is_empty throws for a path that does not exist, so this also requires that the folder was
    // made before the abort.
    EXPECT_TRUE(fs::is_empty(folder.path("out/VIDEO_TS")));
    // Counts only files named like those of a DVD; other files may remain in the temporary folder.
    EXPECT_EQ(0, videoTsFilesInTemp());
    int status = 0;
    // With WNOHANG the call does not wait: it gives 0 while a child still runs and a process id
    // for one that ended without being collected. Only -1 means that the engine left no child
    // process at all.
    EXPECT_EQ(-1, waitpid(-1, &status, WNOHANG)) << "a child is left";
}

}  // namespace
}  // namespace lumi_test
