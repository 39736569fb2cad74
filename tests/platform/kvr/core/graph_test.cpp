// Graphs, plug-ins, connections, scheduling, stall guard, status and XML through the C
// interface, with the test source and sink nodes.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/test_sources.h"

namespace {

using kvrtest::logText;
using kvrtest::nodePort;

// Each test gets its own context, the test source and sink types registered on it, and an empty
// graph. The registrations are handed the addresses of m_settings and m_sink, so what the sink
// receives can be read from m_sink once the graph has run.
class KvrGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and GoogleTest skips the test body, so no test works on
        // a context that was not created.
        ASSERT_EQ(0, kvr_create(&m_context));
        kvrtest::registerSources(m_context, &m_settings);
        kvrtest::registerSink(m_context, &m_sink);
        m_graph = kvr_newGraph(m_context, 0);
    }
    void TearDown() override {
        // The graph goes before its context; the opposite order is a case of its own in
        // GraphOutlivesItsDestroyedContext.
        kvr_release(m_graph);
        kvr_destroy(m_context);
    }
    std::string statusXml() {
        kvr_table status = kvr_graphGetStatusTable(m_graph);
        kvr_string s = kvr_tableToXMLString(m_context, status);
        // The text is copied before s is released, so the caller's string does not depend on the
        // library object.
        std::string text = kvr_stringGetValue(s);
        kvr_release(s);
        kvr_release(status);
        return text;
    }

    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    // These two records are members, not locals of SetUp, because the registrations hold their
    // addresses; members are destroyed only after TearDown has destroyed the context.
    kvrtest::SourceSettings m_settings;
    kvrtest::SinkRecord m_sink;
};

TEST_F(KvrGraphTest, SourceToSinkDeliversEveryFrameInOrderWithinTheQueueBound) {
    kvr_id out = nodePort(m_graph, "testvideo", "testvideo.out");
    kvr_id in = nodePort(m_graph, "testsink", "testsink.in");
    ASSERT_EQ(1, kvr_graphCreateConnection(m_graph, in, out)) << "either order";
    EXPECT_EQ(0, kvr_graphGetFinishedForNow(m_graph));
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << logText(m_context);
    // The times checked below step by 0.04 s from 0, so the last of the 25 frames, i = 24, is
    // expected at 0.96.
    ASSERT_EQ(25u, m_sink.times.size());
    for (size_t i = 0; i < m_sink.times.size(); ++i)
        EXPECT_DOUBLE_EQ(i * 0.04, m_sink.times[i]) << i;
    EXPECT_TRUE(m_sink.endOfStream);
    EXPECT_LE(m_sink.maxQueued, 2) << "the sink limited its queue to 2";
    std::string status = statusXml();
    // The count is one more than the frames: 25 frames and the end-of-stream entry, which passes
    // through the same queue.
    EXPECT_NE(std::string::npos, status.find("name=\"itemsin\">26<")) << status;
}

TEST_F(KvrGraphTest, ConnectionsAreCheckedAndRefusalsExplained) {
    kvr_id video = nodePort(m_graph, "testvideo", "testvideo.out");
    kvr_id audio = nodePort(m_graph, "testaudio", "testaudio.out");
    kvr_id sink = nodePort(m_graph, "testsink", "testsink.in");
    // The rows run in order on one graph and depend on it: the third connects video to the sink,
    // which fills the sink's only place, so the fourth is refused for the maximum of 1. Moving the
    // fourth row up would let it succeed.
    struct Case {
        kvr_id a, b;
        int code;
        const char *logPart;
    } cases[] = {
        {video, audio, KVR_E_CONNECTION, "same direction"},
        {video, 99999, KVR_E_UNKNOWN_PORT, "no port with id 99999"},
        {video, sink, 0, nullptr},
        {audio, sink, KVR_E_CONNECTION, "maximum of 1"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        int ok = kvr_graphCreateConnection(m_graph, cases[i].a, cases[i].b);
        EXPECT_EQ(cases[i].code == 0 ? 1 : 0, ok) << i;
        // The accepted row has a null logPart, which must not reach std::string::find.
        if (cases[i].code) {
            EXPECT_EQ(cases[i].code, kvr_getLastError(m_context)) << i;
            EXPECT_NE(std::string::npos, logText(m_context).find(cases[i].logPart)) << i;
            EXPECT_NE(std::string::npos, statusXml().find(cases[i].logPart)) << i;
        }
    }
}

TEST_F(KvrGraphTest, UnknownNamesGiveZeroAndALogLine) {
    EXPECT_EQ(0u, kvr_graphDirectCreateNode(m_graph, "no.such.node", nullptr));
    EXPECT_EQ(KVR_E_UNKNOWN_TYPE, kvr_getLastError(m_context));
    EXPECT_NE(std::string::npos, logText(m_context).find("unknown node type: no.such.node"));
    EXPECT_NE(std::string::npos, statusXml().find("unknown node type: no.such.node"));
    kvr_id node = 0;
    // Fills node, which the lookups below capture by reference, so it has to come before they are
    // called.
    nodePort(m_graph, "testvideo", "testvideo.out", &node);
    EXPECT_EQ(node, kvr_graphFindNode(m_graph, "testvideo"));
    // The lookups are wrapped in functions so that each one runs inside the loop, after the
    // deliberate other error, and not while the table is being built.
    struct Case {
        std::function<kvr_id()> find;
        const char *logPart;
    } cases[] = {
        {[&] { return kvr_graphFindNodePort(m_graph, node, "testvideo.nothing"); }, "testvideo has no port testvideo.nothing"},
        {[&] { return kvr_graphFindNodePort(m_graph, 424242, "testvideo.out"); }, "no node with id 424242"},
        {[&] { return kvr_graphFindNode(m_graph, "nothing"); }, "no node named nothing"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // Leaves KVR_E_UNKNOWN_TYPE as the last error, so the KVR_E_UNKNOWN_PORT expected below
        // can only come from this row's lookup and not from the row before.
        kvr_graphDirectCreateNode(m_graph, "no.such.node", nullptr);  // another error before
        ASSERT_EQ(KVR_E_UNKNOWN_TYPE, kvr_getLastError(m_context));
        EXPECT_EQ(0u, cases[i].find()) << i;
        EXPECT_EQ(KVR_E_UNKNOWN_PORT, kvr_getLastError(m_context)) << i;
        EXPECT_STREQ("unknown node or port", kvr_strerror(kvr_getLastError(m_context))) << i;
        EXPECT_NE(std::string::npos, logText(m_context).find(cases[i].logPart)) << i << logText(m_context);
    }
}

// Reports success but moves nothing and never marks its node finished, which is the state the
// stall guard has to detect.
int idleWork(kvr_node) { return 1; }
// Fails by answering 0; the text set first is what the test looks for in both the log and the
// status table.
int failingWork(kvr_node node) {
    kvr_nodeSetError(node, "disk on fire");
    return 0;
}

// Adds a node without ports that has only a work function. The local reference is released here
// and the graph keeps the node, so callers go on with the id alone.
kvr_id addBareNode(kvr_graph graph, const char *name, kvr_node_work_func work) {
    kvr_node n = kvr_graphAddNewNode(graph, name);
    kvr_nodeSetWorkFunc(n, work);
    kvr_id id = kvr_nodeGetID(n);
    kvr_release(n);
    return id;
}

TEST_F(KvrGraphTest, AGraphWithoutProgressFailsAsStalledInsteadOfLooping) {
    addBareNode(m_graph, "idle", &idleWork);
    int steps = 0;
    // The limit only keeps the test from hanging: without a stall guard the loop would stop at
    // exactly 1000000 steps and the check below it would fail.
    while (kvr_graphWork(m_graph) && steps < 1000000)
        ++steps;
    EXPECT_LT(steps, 1000000);
    EXPECT_EQ(KVR_E_STALLED, kvr_getLastError(m_context));
    EXPECT_NE(std::string::npos, logText(m_context).find("graph stalled"));
    EXPECT_NE(std::string::npos, statusXml().find("graph stalled"));
    EXPECT_EQ(0, kvr_graphWork(m_graph)) << "a failed graph stays failed";
}

TEST_F(KvrGraphTest, AFailingNodeFailsTheStepWithItsReason) {
    addBareNode(m_graph, "broken", &failingWork);
    EXPECT_EQ(0, kvr_graphWork(m_graph));
    EXPECT_EQ(KVR_E_NODE_FAILED, kvr_getLastError(m_context));
    EXPECT_NE(std::string::npos, logText(m_context).find("node broken (broken) failed: disk on fire"));
    std::string status = statusXml();
    EXPECT_NE(std::string::npos, status.find("<string name=\"error\">disk on fire</string>")) << status;
}

// Runs while the connection is being made and expects the command to be in the queue already;
// answers 0 when the first entry is missing or is not a table. The table t is a view of v, so only
// v is released.
int takeCommandOnConnect(kvr_port port, kvr_connector connector) {
    kvr_list q = kvr_portConnectorGetQueue(connector);
    kvr_value v = kvr_listRemoveFirst(q);
    kvr_table t = kvr_asTable(v);
    // Keep what arrived on the port for the test to read.
    if (t)
        kvr_portSetDescription(port, v);
    kvr_release(v);
    kvr_release(q);
    // The receiver has nothing more to do once it has its command; without this the graph would
    // not count as finished in the test below.
    kvr_nodeSetFinishedForNow(kvr_portGetNode(port), 1);
    return t ? 1 : 0;
}

TEST_F(KvrGraphTest, StaticCommandNodeHandsItsTableOverWhenConnected) {
    kvr_table settings = kvr_newTable(m_context);
    kvr_tableSetString(settings, "uri", "file:///out.mpg");
    kvr_node commandNode = nullptr;
    kvr_id command = kvr_graphAddNewStaticCommandNode(m_graph, "read", settings, "command::properties", &commandNode);
    ASSERT_NE(0u, command);
    EXPECT_EQ(command, kvr_nodeGetID(commandNode));
    kvr_release(commandNode);
    // Released before the connection is made, so the command node has to hold on to the settings
    // by itself.
    kvr_release(settings);
    kvr_node receiver = kvr_graphAddNewNode(m_graph, "receiver");
    kvr_port in = kvr_nodeAddNewPort(receiver, KVR_PORT_IN, "receiver.commandin");
    kvr_portSetOnConnectFunc(in, &takeCommandOnConnect);
    // Connecting calls takeCommandOnConnect, so the table can be read from the port right
    // afterwards without any work step.
    ASSERT_EQ(1, kvr_graphCreateConnection(m_graph, kvr_graphFindNodePort(m_graph, command, "command::properties"),
                                           kvr_portGetID(in)));
    kvr_table got = kvr_asTable(kvr_portGetDescription(in));
    ASSERT_NE(nullptr, got);
    // The settings held only the uri; the "read" given when the node was created arrives in the
    // same table as "action".
    EXPECT_STREQ("read", kvr_tableGetString(got, "action", nullptr));
    EXPECT_STREQ("file:///out.mpg", kvr_tableGetString(got, "uri", nullptr));
    EXPECT_EQ(1, kvr_graphGetFinishedForNow(m_graph)) << "command nodes are finished from the start";
    kvr_release(in);
    kvr_release(receiver);

    kvr_string xml = kvr_graphToXMLString(m_graph);
    std::string path = kvrtest::tempFolder() + "/graph.xml";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before xmllint reads it.
    std::ofstream(path) << kvr_stringGetValue(xml);
    kvr_release(xml);
    EXPECT_EQ(0, kvrtest::run("xmllint --noout " + path + " 2>&1"));
}

// Starts at -1 so that a refused inner call, which gives 0, can be told from a work function that
// never ran.
int innerResult = -1;
int reentrantWork(kvr_node node) {
    innerResult = kvr_graphWork(kvr_nodeGetGraph(node));
    kvr_nodeSetFinishedForNow(node, 1);
    return 1;
}

TEST_F(KvrGraphTest, WorkFromInsideAWorkStepIsRefused) {
    addBareNode(m_graph, "reentrant", &reentrantWork);
    // Only the inner call is refused; the outer step that contains it still succeeds.
    EXPECT_EQ(1, kvr_graphWork(m_graph));
    EXPECT_EQ(0, innerResult);
    EXPECT_NE(std::string::npos, logText(m_context).find("from inside a work step"));
}

int commandCount = 0;
int countCommand(kvr_node, kvr_table command) {
    // Adds 1 only when the table really carries a "command" string, so the count also shows that
    // the contents arrived.
    commandCount += kvr_tableGetString(command, "command", nullptr) != nullptr;
    return 1;
}

TEST_F(KvrGraphTest, NodeCommandsReachTheNodeOrFail) {
    kvr_node n = kvr_graphAddNewNode(m_graph, "seeker");
    kvr_nodeSetCommandFunc(n, &countCommand);
    kvr_id id = kvr_nodeGetID(n);
    kvr_release(n);
    kvr_table command = kvr_newTable(m_context);
    kvr_tableSetString(command, "command", "skiptotime");
    commandCount = 0;
    EXPECT_EQ(1, kvr_graphDoNodeCommand(m_graph, id, command));
    EXPECT_EQ(1, commandCount);
    EXPECT_EQ(0, kvr_graphDoNodeCommand(m_graph, 987654, command));
    kvr_release(command);
}

// The callbacks are plain functions that capture nothing, so the count is kept in a global, which
// the test resets before it runs the graph.
int dumped = 0;
// Empties the queue on each call. The end-of-stream entry is not counted but finishes the node
// that owns the input port, which lets the run end.
int dumpConnectorWork(kvr_connector connector) {
    kvr_list queue = kvr_portConnectorGetQueue(connector);
    while (kvr_value v = kvr_listRemoveFirst(queue)) {
        if (kvr_tableGetInt(kvr_asTable(v), "endofstream", 0))
            kvr_nodeSetFinishedForNow(kvr_portGetNode(kvr_portConnectorGetPort(connector, KVR_PORT_IN)), 1);
        else
            ++dumped;
        kvr_release(v);
    }
    kvr_release(queue);
    return 1;
}
int dumpConnect(kvr_port, kvr_connector connector) {
    kvr_list queue = kvr_portConnectorGetQueue(connector);
    // With room for one entry the 25 frames cannot wait in the queue together, so the run
    // completes only if the connector's work function keeps draining it.
    kvr_listSetMaxEntryCount(queue, 1);
    kvr_release(queue);
    kvr_portConnectorSetWorkFunc(connector, &dumpConnectorWork);
    return 1;
}

TEST_F(KvrGraphTest, ConnectorWorkFunctionsDrainTheirQueue) {
    // This node gets no work function of its own; the one dumpConnect sets on the connector does
    // all the work.
    kvr_node dump = kvr_graphAddNewNode(m_graph, "dump");
    kvr_port in = kvr_nodeAddNewPort(dump, KVR_PORT_IN, "dump.videoin");
    kvr_portSetMaxConnections(in, -1);
    kvr_portSetOnConnectFunc(in, &dumpConnect);
    dumped = 0;
    ASSERT_EQ(1, kvr_graphCreateConnection(m_graph, nodePort(m_graph, "testvideo", "testvideo.out"), kvr_portGetID(in)));
    kvr_release(in);
    kvr_release(dump);
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << logText(m_context);
    EXPECT_EQ(25, dumped);
}

int destroyCount = 0;
void countDestroy(kvr_plugin plugin) {
    ++destroyCount;
    kvr_pluginSetUserData(plugin, nullptr);
}

TEST(KvrContextTest, PluginsAreRegisteredByNameAndDestroyedOnce) {
    kvr_context c;
    ASSERT_EQ(0, kvr_create(&c));
    destroyCount = 0;
    // The test keeps its references to both plug-ins until the end, so the handles can still be
    // compared and passed in after removal.
    kvr_plugin a = kvr_newPlugin(c, "kvrstatus.0");
    kvr_plugin b = kvr_newPlugin(c, "kvrstatus.1");
    kvr_pluginSetDestroyFunc(a, &countDestroy);
    kvr_pluginSetDestroyFunc(b, &countDestroy);
    EXPECT_EQ(nullptr, kvr_newPlugin(c, "kvrstatus.0")) << "name in use";
    kvr_plugin found = kvr_findPluginWithName(c, "kvrstatus.0");
    EXPECT_EQ(a, found);
    kvr_release(found);
    EXPECT_EQ(0, kvr_removePlugin(c, a));
    // Removal runs the destroy function at once, although the test still holds a reference to a.
    EXPECT_EQ(1, destroyCount);
    EXPECT_NE(0, kvr_removePlugin(c, a)) << "already removed";
    EXPECT_EQ(nullptr, kvr_findPluginWithName(c, "kvrstatus.0"));
    kvr_destroy(c);
    // Only b was still registered, so the count goes from 1 to 2; a second call for a would make
    // it 3.
    EXPECT_EQ(2, destroyCount) << "destroy unregisters the rest";
    kvr_release(a);
    kvr_release(b);
}

TEST(KvrContextTest, GraphOutlivesItsDestroyedContext) {
    kvr_context c;
    ASSERT_EQ(0, kvr_create(&c));
    kvr_graph g = kvr_newGraph(c, 1);
    kvr_destroy(c);
    EXPECT_EQ(1, kvr_graphGetFinishedForNow(g)) << "an empty graph is finished";
    // The graph handle is still valid, but without its context it can create no nodes and answers
    // 0.
    EXPECT_EQ(0u, kvr_graphDirectCreateNode(g, "testvideo", nullptr));
    kvr_release(g);
}

TEST(KvrContextTest, ModulesLoadByNameAndMissingOnesAreReported) {
    kvr_context c;
    ASSERT_EQ(0, kvr_create(&c));
    EXPECT_EQ(KVR_E_MODULE, kvr_loadPluginModule(c, "tlm_nothere.dll"));
    EXPECT_NE(std::string::npos, logText(c).find("cannot load module tlm_nothere.dll"));
    EXPECT_EQ(KVR_E_MODULE, kvr_loadPluginModule(c, "../../etc/passwd")) << "no folder parts";
    kvr_destroy(c);
}

}  // namespace
