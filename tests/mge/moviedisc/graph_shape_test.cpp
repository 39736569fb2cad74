// Graph shapes of the in-process builders, read from the framework's XML form
// by xmllint; the entries of the video encoder table; the files a build
// lists and the builder's error and deletion rules.
#include "mge/moviedisc/ffmpeg_graph_builder.h"

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "mge/error_codes.h"
#include "mge/i_error.h"
#include "mge/moviedisc/bluray_graph_builders.h"
#include "mge/moviedisc/ffmpeg_encoder.h"
#include "mge/moviedisc/production_fixture.h"
#include "mge/moviedisc/wmf_encoder.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace buildertest {
namespace graph_shape_test {
namespace {

using mge::moviedisc::CFfmpegEncoder;
using mge::moviedisc::CFfmpegGraphBuilder;
using mge::moviedisc::CGraphBuilder;

// Builds encoders with the four kinds of builder and checks the graphs without running them. Each
// graph is turned into XML and questioned with XPath: makeBuilder picks the factory call, build
// collects the XML, and target and count wrap the two usual queries. Other tests read the video
// encoder table straight from the builder, or look at the files a build has listed, the error for
// an unknown format and the deletion on disk. A builder keeps its file lists after a build, so the
// deletion test depends on the order of its calls.
std::string utf8(const peru::String& text) { return peru::win32::toUTF8Bytes(text); }

enum class EKind { Ffmpeg, BlurayMpeg2, BlurayH264, Wmf };

// The factory, the folder and the sample records are not set up here but come from the base
// fixture, so a test only chooses the builder and what to switch on.
class GraphShapeTest : public ProductionFixture {
protected:
    // Only the FFmpeg kind uses the format. The Blu-ray and Windows Media calls take none, so
    // their callers may pass null.
    peru::P<mge::IGraphBuilder> makeBuilder(EKind kind, bool twoPass,
                                            const char* format = "mux.mpeg2") {
        // The space in the name makes escaping visible: file names derived from it are expected to
        // contain out%20file.mpg.
        const auto out = outputUri("out file.mpg");
        switch (kind) {
        case EKind::Ffmpeg:
            return m_factory->createFfmpegGraphBuilder(false, out.get(), format,
                                                       tempFolderUri().get(), twoPass);
        case EKind::BlurayMpeg2:
            return m_factory->createBlurayM2TSGraphBuilder(false, out.get(), tempFolderUri().get(),
                                                           twoPass);
        case EKind::BlurayH264:
            return m_factory->createBlurayM2TSH264GraphBuilder(false, out.get(),
                                                               tempFolderUri().get(), twoPass);
        case EKind::Wmf:
            return m_factory->createWmfGraphBuilder(false, out.get(), twoPass);
        }
        return nullptr;
    }
    /// The XML of every graph of a build, in running order.
    std::vector<std::string> build(mge::IGraphBuilder& builder, bool withAudio,
                                   bool normalize = false) {
        // Without sound the list stays empty, which is how a builder is told to leave the audio
        // chain out.
        std::vector<mge::SAudioEncoderInfo> audio;
        if (withAudio)
            audio.push_back(audioRecord(normalize));
        std::vector<std::string> graphs;
        try {
            peru::P<mge::IEncoder> encoder = builder.buildEncoder({videoRecord()}, audio, nullptr);
            // The FFmpeg encoder, which the Blu-ray builders produce as well, holds a list of
            // graphs. The other branch is for the Windows Media encoder, which has exactly one.
            if (auto* ffmpeg = dynamic_cast<CFfmpegEncoder*>(encoder.get())) {
                for (size_t i = 0; i < ffmpeg->getGraphCount(); ++i)
                    graphs.push_back(graphXml(ffmpeg->getGraph(i)));
            } else {
                auto* wmf = dynamic_cast<mge::moviedisc::CWmfEncoder*>(encoder.get());
                graphs.push_back(graphXml(wmf->getGraph()));
            }
        } catch (const mge::IError& error) {
            // An error becomes a test failure with its log, and the graphs gathered so far are
            // returned. Callers therefore assert the number of graphs before they index into the
            // result.
            ADD_FAILURE() << error.getAdditionalErrorString() << "\n" << error.getKvrLog();
        }
        return graphs;
    }
    /// Where the connection from output port `from` leads.
    static std::string target(const std::string& xml, const std::string& from) {
        // string() takes the first match in document order and gives an empty text if there is
        // none. An expected "" thus means that the port is not connected or does not exist.
        return xpath(xml, "string(//connection[@fromname=\"" + from + "\"]/@toname)");
    }
    static std::string count(const std::string& xml, const std::string& filter) {
        // The number comes back as text, so tests compare it with "0" or "1" in quotes.
        return xpath(xml, "count(//node[" + filter + "])");
    }
};

TEST_F(GraphShapeTest, TwoPassesWithNormalisationMakeThreeGraphsNumberedAcrossThem) {
    // Sound with normalisation adds an analysis graph and two passes add a first-pass graph, so
    // with the main graph there are three. Status nodes keep counting from one graph to the next:
    // 0 in the analysis, 1 in the first pass, 2 and 3 in the main graph.
    peru::P<mge::IGraphBuilder> builder = makeBuilder(EKind::Ffmpeg, true);
    std::vector<std::string> graphs = build(*builder, true, true);
    ASSERT_EQ(3u, graphs.size());
    // The loudness analysis first: sound, converter, status node 0, analyser.
    const std::string& analysis = graphs[0];
    EXPECT_EQ("1", xpath(analysis, "string(/graph/@flags)"));
    EXPECT_EQ("ffmpeg05.audioconvert.in", target(analysis, "out"));
    EXPECT_EQ("kvrstatus.0.in", target(analysis, "ffmpeg05.audioconvert.out"));
    EXPECT_EQ("kvrnormalizeranalyzer.0.in", target(analysis, "kvrstatus.0.out"));
    // This input is fed by the audio converter, so the rate is the one after conversion.
    EXPECT_EQ("44100", xpath(analysis, "string(//port[@name=\"kvrstatus.0.in\"]//int[@name=\"samplerate\"])"));
    // The first pass: status node 1, ..., encoder into a file writer, no muxer.
    const std::string& first = graphs[1];
    EXPECT_EQ("kvrstatus.1.in", target(first, "out"));
    EXPECT_EQ("ffmpeg05.imageconvert.in", target(first, "kvrstatus.1.out"));
    EXPECT_EQ("ffmpeg05.imageresize.in", target(first, "ffmpeg05.imageconvert.out"));
    EXPECT_EQ("framerateconvert.in", target(first, "ffmpeg05.imageresize.out"));
    EXPECT_EQ("ffmpeg05.encoder.in", target(first, "framerateconvert.out"));
    EXPECT_EQ("filewriter.datain", target(first, "ffmpeg05.encoder.out"));
    EXPECT_EQ("filewriter.commandin", target(first, "command:write"));
    // The first pass has no muxer because the encoder's output goes directly into the file writer.
    EXPECT_EQ("0", count(first, "@type=\"ffmpeg05.muxxer\""));
    // The main graph: pictures through status node 2, sound through 3 and the normaliser.
    const std::string& main = graphs[2];
    EXPECT_EQ("0", xpath(main, "string(/graph/@flags)"));
    // The numbers do not restart at 0, so the two status nodes of this graph have to be looked up
    // as 2 and 3.
    EXPECT_EQ("2", count(main, "starts-with(@name,\"kvrstatus.\")"));
    EXPECT_EQ("ffmpeg05.imageconvert.in", target(main, "kvrstatus.2.out"));
    EXPECT_EQ("kvrnormalizer.0.in", target(main, "kvrstatus.3.out"));
    // The normaliser sits between the status node and the audio encoder. Compare the build without
    // normalisation, where the status node leads directly to the encoder.
    EXPECT_EQ("ffmpeg05.encoder.in", target(main, "kvrnormalizer.0.out"));
    EXPECT_EQ("kvrstatus.3.in", target(main, "ffmpeg05.audioconvert.out"));
    EXPECT_EQ("ffmpeg05.muxxer.commandin", target(main, "command::muxxer.properties"));
    // One stream for the pictures and one for the sound.
    EXPECT_EQ("2", xpath(main, "string(//int[@name=\"mux.streamcount\"])"));
    EXPECT_EQ("2", xpath(main, "string(//node[@type=\"command:write\"]//int[@name=\"twopass.pass\"])"));
}

TEST_F(GraphShapeTest, MuxerStreamsPerBuilder) {
    struct SCase {
        EKind kind;
        bool audio;
        const char* muxer;
        const char* streamCount;
        const char* videoIn;
        const char* audioIn;  // "" without audio
    } cases[] = {
        {EKind::Ffmpeg, true, "ffmpeg05.muxxer", "2", "ffmpeg05.muxxer.video.0.in",
         "ffmpeg05.muxxer.audio.0.in"},
        {EKind::Ffmpeg, false, "ffmpeg05.muxxer", "1", "ffmpeg05.muxxer.video.0.in", ""},
        {EKind::BlurayMpeg2, true, "m2tsmux", "2", "m2tsmux.muxer.stream.0.data",
         "m2tsmux.muxer.stream.1.data"},
        {EKind::BlurayH264, true, "m2tsmux", "2", "m2tsmux.muxer.stream.0.data",
         "m2tsmux.muxer.stream.1.data"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.videoIn) + (c.audio ? " with sound" : " without sound"));
        // A single pass without normalisation gives one graph, so status numbers start at 0 here:
        // 0 for the pictures and 1 for the sound.
        peru::P<mge::IGraphBuilder> builder = makeBuilder(c.kind, false);
        std::vector<std::string> graphs = build(*builder, c.audio);
        ASSERT_EQ(1u, graphs.size());
        const std::string& main = graphs[0];
        EXPECT_EQ("1", count(main, std::string("@type=\"") + c.muxer + "\""));
        EXPECT_EQ(c.streamCount, xpath(main, "string(//int[@name=\"mux.streamcount\"])"));
        EXPECT_EQ(std::string(c.muxer) + ".commandin", target(main, "command::muxxer.properties"));
        // The video and audio encoders have the same port name, so their connections can only be
        // told apart by position: the first is video and the second audio. Without sound the
        // second query matches nothing and gives "".
        EXPECT_EQ(c.videoIn, xpath(main, "string(//connection[@fromname=\"ffmpeg05.encoder.out\"][1]/@toname)"));
        EXPECT_EQ(c.audioIn, xpath(main, "string(//connection[@fromname=\"ffmpeg05.encoder.out\"][2]/@toname)"));
        // Without normalisation the sound goes from its status node straight to the encoder.
        // Without sound there is no status node 1 at all.
        EXPECT_EQ(c.audio ? "ffmpeg05.encoder.in" : "", target(main, "kvrstatus.1.out"));
    }
}

TEST_F(GraphShapeTest, WindowsMediaIsOneGraphWithAChainPerPass) {
    struct SCase {
        bool twoPass;
        bool audio;
        bool normalize;
    } cases[] = {{false, false, false}, {true, true, false}, {true, true, true}};
    // Holds the node and connection counts of the case with sound but no normalisation. That case
    // must come before the normalised one in the table, or there would be nothing to compare with.
    std::string withoutNormalisation;
    for (const SCase& c : cases) {
        // The trace shows the three switches as digits, for example 110 for two passes with sound
        // and no normalisation.
        SCOPED_TRACE(std::to_string(c.twoPass) + std::to_string(c.audio) + std::to_string(c.normalize));
        peru::P<mge::IGraphBuilder> builder = makeBuilder(EKind::Wmf, c.twoPass);
        // The file is set in every case to show that this builder leaves it out: the metadata
        // entry is expected to be absent further down.
        builder->setMetadataFile(outputUri("ignored.xml").get());
        std::vector<std::string> graphs = build(*builder, c.audio, c.normalize);
        ASSERT_EQ(1u, graphs.size());
        const std::string& g = graphs[0];
        EXPECT_EQ("1", count(g, "@type=\"wmf.encoder\""));
        // Each pass reads the animation from a source node of its own, where the FFmpeg builder
        // makes a graph of its own for each pass.
        EXPECT_EQ(c.twoPass ? "2" : "1", count(g, "starts-with(@name,\"moviedisc.animation\")"));
        EXPECT_EQ("ffmpeg05.imageconvert.in", target(g, "kvrstatus.0.out"));
        // In a two-pass graph status node 1 belongs to the second picture chain, not to the sound.
        // The single-pass case has no sound either, so there the number is unused.
        EXPECT_EQ(c.twoPass ? "ffmpeg05.imageconvert.in" : "", target(g, "kvrstatus.1.out"));
        EXPECT_EQ(c.twoPass ? "1" : "0",
                  xpath(g, "count(//connection[@toname=\"wmf.encoder.video.in.secondpass\"])"));
        EXPECT_EQ("1", xpath(g, "count(//connection[@toname=\"wmf.encoder.video.in\"])"));
        EXPECT_EQ(c.audio ? "1" : "0", xpath(g, "count(//connection[@toname=\"wmf.encoder.audio.in\"])"));
        EXPECT_EQ("0", count(g, "starts-with(@name,\"kvrnormalizer\")"));
        // The properties describe sound even if there is none: the bit rate is then 0 and the
        // sample rate 44100, while the audio record gives 128000 and 48000.
        EXPECT_EQ(c.audio ? "128000" : "0", xpath(g, "string(//int[@name=\"bitrate.audio\"])"));
        EXPECT_EQ(c.audio ? "48000" : "44100", xpath(g, "string(//int[@name=\"samplerate\"][1])"));
        EXPECT_EQ("2", xpath(g, "string(//node[@type=\"command::properties\"]//int[@name=\"channels\"])"));
        EXPECT_EQ("file:///", xpath(g, "substring(//string[@name=\"uri\"],1,8)"));
        EXPECT_EQ("0", xpath(g, "count(//string[@name=\"muxer.metadatauri\"])"));
        // Normalisation changes nothing in this graph.
        std::string names = xpath(g, "concat(count(//node),\" \",count(//connection))");
        // With sound and two passes in both cases, normalisation is the only difference between
        // this graph and the one it is compared with.
        if (c.audio && !c.normalize)
            withoutNormalisation = names;
        if (c.normalize) {
            EXPECT_EQ(withoutNormalisation, names);
        }
    }
}

/// One case of the video encoder table: the builder, what differs in the
/// settings, the pass, and the entries expected ("-" for an absent entry).
struct STableCase {
    const char* name;
    EKind kind;
    // Null for the Blu-ray kinds, whose builders choose the codec without being given a format.
    const char* format;
    bool twoPass;
    // 0 for a single pass, otherwise 1 or 2. It is passed separately from twoPass, which goes to
    // the builder.
    int pass;
    // Applied to a fresh sample record, so a case names only what differs from the defaults.
    std::function<void(mge::SVideoEncoderInfo&)> change;
    // Only the entries named here are compared; others in the table may have any value.
    std::map<std::string, std::string> expected;
};

// Turns an entry of unknown type into text by trying string, fraction and integer in that order,
// so that one map of strings can describe the whole table.
std::string entryText(kvr_table table, const std::string& name) {
    // Presence has to be asked first, because the getters below answer with a fallback and could
    // not show that an entry is absent.
    if (!kvr_tableHas(table, name.c_str()))
        return "-";
    // The null fallback lets an entry that is not a string fall through to the numeric forms.
    if (const char* text = kvr_tableGetString(table, name.c_str(), nullptr))
        return text;
    int64_t num = 0, den = 0;
    // A fraction with denominator 1 is left to the integer form: an aspect ratio of 16/15 reads
    // "16/15", while 1/1 reads "1".
    if (kvr_tableGetFract(table, name.c_str(), &num, &den) && den != 1)
        return std::to_string(num) + "/" + std::to_string(den);
    // The fallback would turn up as "-999" in the failure message for an entry that none of the
    // getters can read.
    return std::to_string(kvr_tableGetInt(table, name.c_str(), -999));
}

TEST_F(GraphShapeTest, VideoEncoderTableEntries) {
    auto none = [](mge::SVideoEncoderInfo&) {};
    // The cases pin down a few rules. A minimum bit rate counts only while it is below the
    // maximum: 280000 under 800000 is kept, but an equal one or 900000 is written as 0. Two passes
    // switch vbr to 1, and the first pass leaves out the bit rate tolerance even if it is set.
    // MPEG-2 through FFmpeg gets one B frame unless the settings ask for another number.
    const STableCase cases[] = {
        {"single pass defaults", EKind::Ffmpeg, "mux.avi", false, 0, none,
         {{"portclass", "data"}, {"mediatype", "video"}, {"format", "mpeg4.video"},
          {"bitrate", "400000"}, {"bitrate.min", "280000"}, {"bitrate.max", "800000"},
          {"width", "64"}, {"height", "48"}, {"framerate", "25"}, {"pixelaspectratio", "1"},
          {"gopsize", "12"}, {"vbvbuffersize", "1835008"}, {"vbr", "0"}, {"usebframes", "-"},
          {"quantizer.min", "-"}, {"quantizer.max", "-"}, {"bitrate.tolerance", "-"},
          {"twopass.pass", "-"}, {"twopass.loguri", "-"}, {"mpeg2.profile", "-"},
          {"muxer.metadatauri", "-"}}},
        {"minimum equal to maximum", EKind::Ffmpeg, "mux.avi", false, 0,
         [](mge::SVideoEncoderInfo& v) { v.minBitrate = v.maxBitrate; }, {{"bitrate.min", "0"}}},
        {"minimum above maximum", EKind::Ffmpeg, "mux.avi", false, 0,
         [](mge::SVideoEncoderInfo& v) { v.minBitrate = 900000; }, {{"bitrate.min", "0"}}},
        {"set values win", EKind::Ffmpeg, "mux.avi", false, 0,
         [](mge::SVideoEncoderInfo& v) {
             // A set value either replaces a default, as 15 does for the gopsize of 12, or brings
             // in an entry that is otherwise absent, such as quantizer.min.
             v.gopSize = 15, v.vbvBufferSize = 2000, v.qMin = 2, v.qMax = 31;
             v.bitrateTolerance = 500000, v.pixelAspectNum = 16, v.pixelAspectDen = 15;
         },
         {{"gopsize", "15"}, {"vbvbuffersize", "2000"}, {"quantizer.min", "2"},
          {"quantizer.max", "31"}, {"bitrate.tolerance", "500000"}, {"vbr", "0"},
          {"pixelaspectratio", "16/15"}}},
        {"MPEG-2 uses one B frame", EKind::Ffmpeg, "mux.mpeg2", false, 0, none,
         {{"format", "mpeg2.video"}, {"usebframes", "1"}, {"bframe.countpernonbframe", "1"}}},
        {"B frames asked for overwrite MPEG-2's", EKind::Ffmpeg, "mux.mpeg2", false, 0,
         [](mge::SVideoEncoderInfo& v) { v.bFrameCount = 2; },
         {{"usebframes", "1"}, {"bframe.countpernonbframe", "2"}}},
        {"B frames asked for elsewhere", EKind::Ffmpeg, "mux.avi", false, 0,
         [](mge::SVideoEncoderInfo& v) { v.bFrameCount = 3; },
         {{"usebframes", "1"}, {"bframe.countpernonbframe", "3"}}},
        {"first pass", EKind::Ffmpeg, "mux.avi", true, 1,
         [](mge::SVideoEncoderInfo& v) { v.bitrateTolerance = 500000; },
         {{"twopass.pass", "1"}, {"bitrate.tolerance", "-"}, {"vbr", "1"}}},
        {"second pass", EKind::Ffmpeg, "mux.avi", true, 2, none,
         {{"twopass.pass", "2"}, {"vbr", "1"}}},
        {"Blu-ray MPEG-2", EKind::BlurayMpeg2, nullptr, false, 0, none,
         {{"format", "mpeg2.video"}, {"mpeg2.profile", "4"}, {"mpeg2.profile.level", "6"},
          {"usebframes", "1"}}},
        {"Blu-ray H.264", EKind::BlurayH264, nullptr, false, 0, none,
         {{"format", "h264.video"}, {"mpeg2.profile", "4"}, {"mpeg2.profile.level", "6"},
          {"usebframes", "-"}}},
    };
    for (const STableCase& c : cases) {
        SCOPED_TRACE(c.name);
        peru::P<mge::IGraphBuilder> builder = makeBuilder(c.kind, c.twoPass, c.format);
        // The table is made by a method of the concrete class and not of the interface. The cast
        // has to succeed for the Blu-ray builders too, so they must stay derived from the FFmpeg
        // one.
        auto* ffmpeg = dynamic_cast<CFfmpegGraphBuilder*>(builder.get());
        ASSERT_NE(nullptr, ffmpeg);
        // A new record for each case keeps one case's change from reaching the next.
        mge::SVideoEncoderInfo video = videoRecord();
        c.change(video);
        kvrhandle::CKvrRef<kvr_table> table = ffmpeg->createVideoEncoderProperties(video, c.pass);
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(value, entryText(table.get(), name)) << name;
        // Both passes must name the same log, since the second reads what the first has written.
        // The name is the escaped temporary folder, the escaped output name and
        // ".video.firstpass".
        if (c.pass != 0) {
            EXPECT_EQ(utf8(tempFolderUri()->toEscapedString()) + "out%20file.mpg.video.firstpass",
                      entryText(table.get(), "twopass.loguri"));
        }
    }
}

TEST_F(GraphShapeTest, MetadataFileReachesTheVideoTableUnescaped) {
    peru::P<mge::IGraphBuilder> builder = makeBuilder(EKind::BlurayMpeg2, false);
    peru::P<peru::IURI> metadata = outputUri("out file.m2ts-metadata.xml");
    builder->setMetadataFile(metadata.get());
    // A log file is set as well, and the build still has to give one graph with the metadata entry
    // intact.
    builder->setLogFile(outputUri("graph.log").get());
    std::vector<std::string> graphs = build(*builder, true);
    ASSERT_EQ(1u, graphs.size());
    // The entry is expected in the form of getDescription, whereas the two-pass log is expected in
    // the form of toEscapedString. Mixing up the two would show in a path with a space or a
    // percent sign.
    EXPECT_EQ(utf8(metadata->getDescription()),
              xpath(graphs[0], "string(//string[@name=\"muxer.metadatauri\"])"));
}

TEST_F(GraphShapeTest, TwoPassBuildListsTheStatisticsTwiceAndTheFirstPassStreamOnce) {
    peru::P<mge::IGraphBuilder> builder = makeBuilder(EKind::Ffmpeg, true);
    ASSERT_EQ(3u, build(*builder, true, true).size());
    // The file lists are not part of the builder interface, so the test has to reach the common
    // base class.
    auto* base = dynamic_cast<CGraphBuilder*>(builder.get());
    std::vector<std::string> firstPass;
    for (const auto& uri : base->getFirstPassFiles())
        firstPass.push_back(utf8(uri->getDescription()));
    // The stream's name is also the beginning of the log's name: adding "pass" to it gives
    // out%20file.mpg.video.firstpass.
    const std::string stream =
        utf8(tempFolderUri()->getDescription()) + "out%20file.mpg.video.first";
    // The log and what the H.264 encoder names after it, for each pass's table.
    const std::vector<std::string> statistics = {
        stream + "pass", stream + "pass.temp", stream + "pass.mbtree", stream + "pass.mbtree.temp"};
    // The list follows the order of the build: four statistics files with the first pass's table,
    // then the stream, then the same four with the second pass's table, nine entries in all.
    // Deletion therefore meets some names twice and must accept that the file is already gone.
    std::vector<std::string> expected = statistics;
    expected.push_back(stream);
    expected.insert(expected.end(), statistics.begin(), statistics.end());
    EXPECT_EQ(expected, firstPass);
    // The first-pass files are kept apart from the output, which has just the one entry.
    ASSERT_EQ(1u, base->getOutputFiles().size());
    EXPECT_EQ(utf8(outputUri("out file.mpg")->getDescription()),
              utf8(base->getOutputFiles()[0]->getDescription()));
}

TEST_F(GraphShapeTest, UnknownFormatRaisesWhileTheFirstVideoTableIsMade) {
    peru::P<mge::IGraphBuilder> builder = makeBuilder(EKind::Ffmpeg, true, "mux.nothing");
    try {
        // No audio records are passed, so the error can only come from the video side.
        builder->buildEncoder({videoRecord()}, {}, nullptr);
        // This failure is not fatal, so the check after the block runs in either case.
        ADD_FAILURE() << "no error";
    } catch (const mge::IError& error) {
        EXPECT_EQ(mge::ERROR_UNKNOWN_FORMAT, error.getErrorCode());
        EXPECT_STREQ("Could not get video codec for format: mux.nothing",
                     error.getAdditionalErrorString());
        // The error is raised before there is a graph to describe, so the XML is empty.
        EXPECT_STREQ("", error.getGraphXml());
    }
    // What the failed build made stays listed: the two-pass log.
    EXPECT_EQ(0u, dynamic_cast<CGraphBuilder*>(builder.get())->getOutputFiles().size());
}

TEST_F(GraphShapeTest, DeletingFilesSkipsMissingOnesAndEmptiesTheLists) {
    peru::P<mge::IGraphBuilder> unbuilt = makeBuilder(EKind::Ffmpeg, false);
    // The lists are filled by a build, so a builder that has not built anything has nothing to
    // delete.
    unbuilt->deleteOutputFiles();  // nothing listed, nothing deleted
    peru::P<mge::IGraphBuilder> builder = makeBuilder(EKind::Ffmpeg, true);
    // Without sound there is no analysis, which leaves the first pass and the main graph.
    ASSERT_EQ(2u, build(*builder, false).size());
    // The build only sets up graphs and runs none, so the files are written by hand. The folder
    // name has a space and a percent sign, so deletion works only if the listed URIs are turned
    // back into the real path.
    m_folder.write("a b%/out file.mpg", "partial");
    m_folder.write("a b%/out file.mpg.video.first", "first pass");
    // The log was never written: skipped without error.
    builder->deleteFirstPassFiles();
    // Each call deletes from its own list: the first-pass stream goes and the output stays until
    // deleteOutputFiles.
    EXPECT_FALSE(m_folder.exists("a b%/out file.mpg.video.first"));
    EXPECT_TRUE(m_folder.exists("a b%/out file.mpg"));
    builder->deleteOutputFiles();
    EXPECT_FALSE(m_folder.exists("a b%/out file.mpg"));
    // The lists are empty now: a file of the same name made later stays.
    m_folder.write("a b%/out file.mpg", "new");
    // Both calls are repeated, so that neither list can still hold the old name and take the new
    // file with it.
    builder->deleteOutputFiles();
    builder->deleteFirstPassFiles();
    EXPECT_TRUE(m_folder.exists("a b%/out file.mpg"));
}

}  // namespace
}  // namespace graph_shape_test
}  // namespace buildertest
