// Disc production end to end under Xvfb: a 10-second description of three
// pictures without menu, the DVD creator, the disc production dialog and the
// disc-writer binding over a virtual drive. lsdvd and ffprobe judge the
// VIDEO_TS folder while it is burnt, lsdvd, isoinfo and xorriso the image.
#include "med/production/moviedisc_encode_status_dialog.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "disc_dialog_fixture.h"
#include "med/production/anvil_handler.h"
#include "med/production/no_menu_content_producer.h"
#include "med/skin_manager.h"
#include "platform/dskb/virtual_drives.h"
#include "support/outside_tool.h"

namespace med {
namespace {

using dskb2_test::CVirtualDrives;
using lumi_test::runTool;

/// The binding, judging the video folder at the moment it is burnt (the run
/// removes it afterwards).
class CJudgingHandler : public CAnvilHandler {
public:
    // Both probes run before the burn is forwarded, while the folder still holds its files. What
    // they print is kept in fields because the test looks at it only after the run.
    bool burnVideoTs(int32_t drive, const wxFileName& folder, wxEvtHandler* target, double speed,
                     const wxString& title) override {
        burntFolder = std::string(folder.GetPath().utf8_str());
        // With -Oy lsdvd prints a Python dictionary, which gives texts such as 'length' : 10. to
        // search for. Its messages on stderr are dropped.
        lsdvd = runTool("lsdvd -Oy '" + burntFolder + "' 2>/dev/null").output;
        // The csv form with p=0 leaves out the section name, so the picture stream prints as
        // mpeg2video,720,576.
        streams = runTool("ffprobe -v error -show_entries stream=codec_name,width,height -of "
                          "csv=p=0 '" +
                          burntFolder + "/VIDEO_TS/VTS_01_1.VOB'")
                      .output;
        // The real burn's result goes back unchanged, so a failed burn still fails the run.
        return CAnvilHandler::burnVideoTs(drive, folder, target, speed, title);
    }
    std::string burntFolder, lsdvd, streams;
};

// A track lasts 3.4 seconds and the test starts them 3.3 apart, at 0, 3.3 and 6.6. Neighbours
// share 0.1 second and the last ends at 10, the duration of the list. The path enters the XML
// unescaped, so it must hold no markup characters.
std::string photo(const std::string& path, double start) {
    const std::string at = std::to_string(start);
    return "<track duration=\"3.4\" start=\"" + at +
           "\" index=\"0\" enabled=\"1\">"
           "<filter duration=\"3.4\" src=\"kenburns/anim_kenburns.seq\">"
           "<boolean name=\"enableshadow\" value=\"0\"/><float name=\"rotation\" value=\"0\"/>"
           "<string name=\"color\" value=\"#000000\"/><uri name=\"first\" value=\"file://" +
           path + "\"/></filter></track>";
}

using CDiscProductionTest = med_test::CDiscDialogFixture;

TEST_F(CDiscProductionTest, ASlideshowBecomesABurntDvd) {
    CVirtualDrives drives;
    // The name given here is the key under which the burnt image is fetched at the end.
    drives.writeDriveXml("a-dvdrw", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drive "
                                    "name=\"Virtual DVD-RW\" medium=\"7\" capacity=\"4700372992\" "
                                    "state=\"written\">\n  <speed value=\"4\"/>\n</drive>\n");
    std::string video;
    for (int i = 0; i < 3; ++i) {
        const std::string picture = drives.work("p" + std::to_string(i) + ".jpg");
        // The first picture runs from red to green, the other two from blue to green. A picture
        // that could not be made ends the test here.
        ASSERT_EQ(0, runTool("convert -size 320x240 gradient:'#" +
                             std::string(i ? "2040D0" : "D04020") + "'-'#20A040' '" + picture + "'")
                         .exitCode);
        video += photo(picture, i * 3.3);
    }
    auto producer = peru::newObject<CNoMenuContentProducer>(
        true, false, false, false,
        wxString::FromUTF8("<infile><videotracklist duration=\"10\" id=\"v\">" + video +
                           "</videotracklist></infile>"),
        "<infile><audiotracklist duration=\"10\" id=\"a\"/></infile>");

    auto handler = peru::newObject<CJudgingHandler>();
    // Drive index 0 is used below, so exactly one drive has to be listed.
    ASSERT_EQ(1u, handler->getDriveNames().size());
    auto* dialog = new CMoviediscEncodeStatusDialog(m_frame, m_skins.get(), handler.get());
    // Armed before the run, because runDiscProduction returns only after the modal dialog has been
    // closed.
    pressCloseWhenModal(*dialog);
    // The result is checked after Destroy(), so a failed assertion cannot leave the dialog behind.
    const bool burnt = dialog->runDiscProduction(0, 0, producer->produce(), "HOLIDAY", false);
    dialog->Destroy();
    ASSERT_TRUE(burnt) << handler->getLogText();

    // The open end after the point accepts any fraction of a second above ten.
    EXPECT_NE(std::string::npos, handler->lsdvd.find("'length' : 10.")) << handler->lsdvd;
    EXPECT_NE(std::string::npos, handler->streams.find("mpeg2video,720,576")) << handler->streams;
    EXPECT_FALSE(std::filesystem::exists(handler->burntFolder));

    const std::string image = drives.image("a-dvdrw");
    int exitCode = -1;
    const std::string lsdvd =
        dskb2_test::output("lsdvd -Oy '" + image + "' 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << lsdvd;
    EXPECT_NE(std::string::npos, lsdvd.find("'title' : 'HOLIDAY'")) << lsdvd;
    EXPECT_NE(std::string::npos,
              dskb2_test::output("isoinfo -d -i '" + image + "'").find("Volume id: HOLIDAY"));
    EXPECT_NE(std::string::npos,
              dskb2_test::output("xorriso -indev '" + image + "' -find / -type f 2>/dev/null")
                  .find("/VIDEO_TS/VTS_01_1.VOB"));
}

}  // namespace
}  // namespace med
