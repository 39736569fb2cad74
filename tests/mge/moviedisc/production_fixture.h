// mge/moviedisc/production_fixture.h: a framework context with the plug-in
// modules, a graph builder factory, a three-picture movie and an output
// folder whose name holds a blank and a "%", for the graph builder tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mge/encoder_info.h"
#include "mge/i_graph_builder_factory.h"
#include "mge/i_graph_work_listener.h"
#include "moviedisc/kvrstatus/i_process_listener.h"
#include "peru/object.h"
#include "support/temp_folder.h"
#include "tlm_kvr.h"

namespace buildertest {

/// Writes every time stamp into a log shared by several listeners, tagged
/// with the listener's name; answers the abort question with `abort`.
class CRecordingListener : public peru::CObject,
                           public virtual moviedisc::kvrstatus::IProcessListener {
public:
    using Log = std::vector<std::pair<std::string, double>>;
    CRecordingListener(std::string name, Log* log) : m_name(std::move(name)), m_log(log) {}
    void onProgressTimestamp(kvr_node_s*, double time) override { m_log->push_back({m_name, time}); }
    void onProgressPicture(moviedisc::kvrstatus::IImage*) override { ++pictures; }
    bool isAborted() override { return abort; }

    int pictures = 0;
    bool abort = false;

private:
    std::string m_name;
    Log* m_log;
};

/// Counts work steps and questions; stops the run at the `abortAt`-th question (0: never).
class CWorkListener : public mge::IGraphWorkListener {
public:
    void onGraphWork(mge::IEncoder*) override { ++works; }
    bool onGraphShouldAbortProcessing() override { return ++questions >= abortAt && abortAt > 0; }
    int works = 0;
    int questions = 0;
    int abortAt = 0;
};

class ProductionFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr int kFrames = 15;  // three pictures of 0.2 s at 25 per second

    void SetUp() override;
    void TearDown() override;

    /// Rebuilds the movie with pictures of `seconds` each (0.2 at start).
    void setPictureSeconds(double seconds);
    /// A file in the output folder "a b%/".
    peru::P<peru::IURI> outputUri(const std::string& name) const;
    std::string outputPath(const std::string& name) const;
    /// The output folder as the temporary folder, ending with "/".
    peru::P<peru::IURI> tempFolderUri() const;
    /// The names of the files in the output folder, sorted.
    std::vector<std::string> outputFolderFiles() const;

    /// The movie's video settings; its texts point into the fixture.
    mge::SVideoEncoderInfo videoRecord() const;
    /// Silent sound of the movie's length.
    mge::SAudioEncoderInfo audioRecord(bool normalize = false) const;

    kvr_context m_context = nullptr;
    peru::P<mge::IGraphBuilderFactory> m_factory;
    lumi_test::CTempFolder m_folder;
    std::string m_videoInfile;
    std::string m_audioInfile;
};

/// The framework's XML text of a graph.
std::string graphXml(kvr_graph graph);
/// xmllint's answer to an XPath expression over `xml` (trimmed); "" with a
/// test failure when xmllint refuses the text.
std::string xpath(const std::string& xml, const std::string& expression);

}  // namespace buildertest
