// moviedisc/support/graph_nodes.h: test nodes over the framework's C
// interface for graphs built by hand around the system's own nodes: a source
// that sends prepared tables, and a sink that keeps what arrives. Running a
// graph and reading the log: platform/kvr/support/test_sources.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tlm_kvr.h"

namespace nodetest {

/// What a scripted source sends: its tables in order (`rounds` times over),
/// then an end-of-stream table unless `endOfStream` is false. Holds one
/// reference per table.
struct SScript {
    SScript() = default;
    SScript(const SScript&) = delete;
    SScript& operator=(const SScript&) = delete;
    ~SScript();
    /// Adopts the caller's reference.
    void add(kvr_table table) { tables.push_back(table); }

    std::vector<kvr_table> tables;
    bool endOfStream = true;
    int64_t rounds = 1;
};

/// What a capturing sink received.
struct SCapture {
    SCapture() = default;
    SCapture(const SCapture&) = delete;
    SCapture& operator=(const SCapture&) = delete;
    ~SCapture();

    /// The tables received, end of stream included (one reference each),
    /// unless `keepTables` is false.
    std::vector<kvr_table> tables;
    bool keepTables = true;
    /// The "data" blocks of every table, one after the other.
    std::string bytes;
    bool keepBytes = true;
    int64_t count = 0;
    bool endOfStream = false;
    /// Set when the framework destroyed the sink node (its graph went).
    bool nodeDestroyed = false;
    /// When set, the sink's input port description (referenced).
    kvr_table description = nullptr;
};

/// Registers the node type `name` (output port name + ".out") sending `script`,
/// which must outlive the graphs.
void registerScriptedSource(kvr_context context, const char* name, SScript* script);
/// Registers the node type `name` (input port name + ".in") filling `capture`.
void registerCapture(kvr_context context, const char* name, SCapture* capture);

/// A picture frame table as the movie engine sends it: BGRX lines of `width`
/// pixels, top line first at `firstLineOffset`, `lineDelta` apart, in a block
/// of `blockBytes` bytes (0: just large enough); pixel (x, y) has blue x,
/// green y, red 7.
kvr_table newPictureFrame(kvr_context context, int width, int height, double time,
                          int64_t lineDelta = 0, size_t blockBytes = 0);
/// A sound block of 16-bit samples.
kvr_table newSoundBlock(kvr_context context, const std::vector<int16_t>& samples, int sampleRate,
                        int channels, double time);
/// An end-of-stream table.
kvr_table newEndOfStream(kvr_context context);
/// Registers the node type `name` (input port name + ".in") whose work step
/// fails ("broken on purpose").
void registerFailingNode(kvr_context context, const char* name);

/// The id of a node's port, after creating the node by its type name; 0 when
/// either is missing.
kvr_id createAndFindPort(kvr_graph graph, const std::string& type, const std::string& port,
                         kvr_id* node = nullptr);
/// Connects an output port to an input port of nodes created by type name.
bool connect(kvr_graph graph, kvr_id out, kvr_id in);

}  // namespace nodetest
