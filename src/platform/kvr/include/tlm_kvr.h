/* tlm_kvr.h: C interface of the media graph framework (contexts, plug-ins,
 * graphs, nodes with named ports, connectors with bounded queues, tables,
 * lists, log, XML dumps). Compiles as C and C++.
 *
 * Ownership: functions named new..., find..., ...ToXMLString, ...Clone,
 * ...GetQueue, getLog, logGetText, graphGetStatusTable, listRemoveFirst and
 * nodeAddNewPort/graphAddNewNode return a new reference that the caller
 * releases with kvr_release. Every other getter returns a borrowed handle,
 * valid while its owner lives.
 *
 * Threads: the objects of one context are used by one thread at a time;
 * kvr_addRef/kvr_release and the log may be used from any thread.
 *
 * Results: set-up calls return 0 or a negative code (kvr_strerror). Calls
 * whose callers test for "non-zero on success" (graph work, connections,
 * table and list edits, kvr_formatGetCodecs) return 1 or 0; their reason is
 * kept as the context's last error (kvr_getLastError) and in its log. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "kvr_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define KVR_ABI_VERSION 1u

typedef struct kvr_context_s *kvr_context;
typedef struct kvr_plugin_s *kvr_plugin;
typedef struct kvr_graph_s *kvr_graph;
typedef struct kvr_node_s *kvr_node;
typedef struct kvr_port_s *kvr_port;
typedef struct kvr_connector_s *kvr_connector;
typedef struct kvr_value_s *kvr_value;
typedef struct kvr_table_s *kvr_table;
typedef struct kvr_list_s *kvr_list;
typedef struct kvr_string_s *kvr_string;
typedef struct kvr_log_s *kvr_log;
/** Node and port ids; 0 means none. */
typedef uint64_t kvr_id;

/* Result codes: 0, negated errno values, or these (apart from any errno). */
#define KVR_OK 0
#define KVR_E_BASE (-0x4B560000)
#define KVR_E_INVALID_ARG (KVR_E_BASE - 1)  /* null or foreign handle, bad value */
#define KVR_E_UNKNOWN_TYPE (KVR_E_BASE - 2) /* no node type of that name */
#define KVR_E_UNKNOWN_PORT (KVR_E_BASE - 3) /* no node or port with that id */
#define KVR_E_CONNECTION (KVR_E_BASE - 4)   /* direction, count or refusal */
#define KVR_E_NODE_FAILED (KVR_E_BASE - 5)  /* a work function failed */
#define KVR_E_STALLED (KVR_E_BASE - 6)      /* graph made no progress */
#define KVR_E_FORMAT (KVR_E_BASE - 7)       /* unknown or unsupported format */
#define KVR_E_MODULE (KVR_E_BASE - 8)       /* plug-in module missing or foreign */
#define KVR_E_FULL (KVR_E_BASE - 9)         /* list at its maximum entry count */
#define KVR_E_NOT_FOUND (KVR_E_BASE - 10)   /* no entry of that name */
#define KVR_E_MEDIA (KVR_E_BASE - 11)       /* media library reported an error */
#define KVR_E_INTERNAL (KVR_E_BASE - 12)    /* broken invariant */

/** Static text for a result code; never null. */
KVR_EXPORT const char *kvr_strerror(int code);

/* ---- objects and contexts ---------------------------------------------- */
KVR_EXPORT int kvr_addRef(void *object);
KVR_EXPORT int kvr_release(void *object);
/** Context of any object (borrowed). */
KVR_EXPORT kvr_context kvr_objectGetContext(void *object);

KVR_EXPORT int kvr_create(kvr_context *out);
/** Unregisters the plug-ins and drops the caller's context reference; graphs
 * still held elsewhere stay valid until released. */
KVR_EXPORT int kvr_destroy(kvr_context context);
/** Loads "name" ("tlm_ffmpeg05.dll" or "tlm_ffmpeg05") as lib<name>.so from
 * the folder of this library and registers its node types. */
KVR_EXPORT int kvr_loadPluginModule(kvr_context context, const char *name);
KVR_EXPORT kvr_log kvr_getLog(kvr_context context);
KVR_EXPORT kvr_string kvr_logGetText(kvr_log log);
/** Appends one line to the context's log. */
KVR_EXPORT int kvr_logWrite(kvr_context context, const char *line);
/** UTF-8 text, valid while the string lives. */
KVR_EXPORT const char *kvr_stringGetValue(kvr_string string);
/** Code of the last failure in this context, 0 when none. */
KVR_EXPORT int kvr_getLastError(kvr_context context);

/* ---- plug-ins (node types) -------------------------------------------- */
typedef kvr_id (*kvr_direct_create_node_func)(kvr_plugin plugin, kvr_graph graph);
typedef void (*kvr_plugin_destroy_func)(kvr_plugin plugin);

/** Registers a node type "name" in the context (replacing none: a name in
 * use gives null). */
KVR_EXPORT kvr_plugin kvr_newPlugin(kvr_context context, const char *name);
KVR_EXPORT int kvr_pluginSetUserData(kvr_plugin plugin, void *data);
KVR_EXPORT void *kvr_pluginGetUserData(kvr_plugin plugin);
KVR_EXPORT int kvr_pluginSetDirectCreateNodeFunc(kvr_plugin plugin, kvr_direct_create_node_func fn);
KVR_EXPORT int kvr_pluginSetDestroyFunc(kvr_plugin plugin, kvr_plugin_destroy_func fn);
KVR_EXPORT const char *kvr_pluginGetName(kvr_plugin plugin);
KVR_EXPORT kvr_plugin kvr_findPluginWithName(kvr_context context, const char *name);
/** Unregisters; its destroy function runs once, here or at kvr_destroy. */
KVR_EXPORT int kvr_removePlugin(kvr_context context, kvr_plugin plugin);

/* ---- graphs ------------------------------------------------------------- */
KVR_EXPORT kvr_graph kvr_newGraph(kvr_context context, int flags);
/** Creates a node of a registered type; 0 when unknown or refused. */
KVR_EXPORT kvr_id kvr_graphDirectCreateNode(kvr_graph graph, const char *type, kvr_table parameters);
KVR_EXPORT kvr_id kvr_graphDirectCreateNodeInBox(kvr_graph graph, const char *type, kvr_table parameters);
/** For create functions: a new node named "name". */
KVR_EXPORT kvr_node kvr_graphAddNewNode(kvr_graph graph, const char *name);
/** A finished source node with one output port named "name" that hands a
 * copy of "table" plus "action" to every connection, when it is made. */
KVR_EXPORT kvr_id kvr_graphAddNewStaticCommandNode(kvr_graph graph, const char *action, kvr_table table,
                                                   const char *name, kvr_node *outNode);
/** Ids by name; 0, with KVR_E_UNKNOWN_PORT as the last error and a log line,
 * when there is no such node or port. */
KVR_EXPORT kvr_id kvr_graphFindNode(kvr_graph graph, const char *name);
KVR_EXPORT kvr_id kvr_graphFindNodePort(kvr_graph graph, kvr_id node, const char *port);
KVR_EXPORT kvr_node kvr_graphGetNode(kvr_graph graph, kvr_id node);
KVR_EXPORT int kvr_graphGetNodeCount(kvr_graph graph);
KVR_EXPORT kvr_id kvr_graphGetNodeID(kvr_graph graph, int index);
/** Links an output and an input port, in either order: 1 or 0. */
KVR_EXPORT int kvr_graphCreateConnection(kvr_graph graph, kvr_id port1, kvr_id port2);
/** One step: every node not finished for now works once. 1 or 0. */
KVR_EXPORT int kvr_graphWork(kvr_graph graph);
KVR_EXPORT int kvr_graphGetFinishedForNow(kvr_graph graph);
/** A new table: "steps", "finished", "failed"; after a failure "error" (the log line) and
    "cause" (the failing node's own words); "lastrefusal"; per node under "nodes". */
KVR_EXPORT kvr_table kvr_graphGetStatusTable(kvr_graph graph);
KVR_EXPORT kvr_string kvr_graphToXMLString(kvr_graph graph);
/** Hands a command table to a node's command function: 1 or 0. */
KVR_EXPORT int kvr_graphDoNodeCommand(kvr_graph graph, kvr_id node, kvr_table command);

/* ---- nodes and ports ---------------------------------------------------- */
typedef int (*kvr_node_work_func)(kvr_node node);
typedef void (*kvr_node_destroy_func)(kvr_node node);
typedef int (*kvr_node_command_func)(kvr_node node, kvr_table command);
typedef int (*kvr_port_connect_func)(kvr_port port, kvr_connector connector);
typedef int (*kvr_connector_work_func)(kvr_connector connector);

#define KVR_PORT_IN 0
#define KVR_PORT_OUT 1

KVR_EXPORT kvr_port kvr_nodeAddNewPort(kvr_node node, int direction, const char *name);
KVR_EXPORT int kvr_nodeSetWorkFunc(kvr_node node, kvr_node_work_func fn);
KVR_EXPORT int kvr_nodeSetDestroyFunc(kvr_node node, kvr_node_destroy_func fn);
KVR_EXPORT int kvr_nodeSetCommandFunc(kvr_node node, kvr_node_command_func fn);
KVR_EXPORT int kvr_nodeSetUserData(kvr_node node, void *data);
KVR_EXPORT void *kvr_nodeGetUserData(kvr_node node);
KVR_EXPORT kvr_id kvr_nodeGetID(kvr_node node);
KVR_EXPORT const char *kvr_nodeGetName(kvr_node node);
KVR_EXPORT kvr_graph kvr_nodeGetGraph(kvr_node node);
KVR_EXPORT int kvr_nodeSetFinishedForNow(kvr_node node, int finished);
KVR_EXPORT int kvr_nodeGetFinishedForNow(kvr_node node);
/** Records why the node fails (log line and status table). */
KVR_EXPORT int kvr_nodeSetError(kvr_node node, const char *message);
/** Tells the stall guard that the node advanced without touching a queue. */
KVR_EXPORT int kvr_nodeReportProgress(kvr_node node);
KVR_EXPORT int kvr_nodeGetPortCount(kvr_node node);
KVR_EXPORT kvr_port kvr_nodeGetPort(kvr_node node, int index);

/** Description: a format table, or a list of format tables (referenced). */
KVR_EXPORT int kvr_portSetDescription(kvr_port port, kvr_value description);
KVR_EXPORT kvr_value kvr_portGetDescription(kvr_port port);
KVR_EXPORT int kvr_portSetMinConnections(kvr_port port, int count);
/** -1: any number. */
KVR_EXPORT int kvr_portSetMaxConnections(kvr_port port, int count);
KVR_EXPORT int kvr_portSetOnConnectFunc(kvr_port port, kvr_port_connect_func fn);
KVR_EXPORT int kvr_portSetUserData(kvr_port port, void *data);
KVR_EXPORT void *kvr_portGetUserData(kvr_port port);
KVR_EXPORT kvr_node kvr_portGetNode(kvr_port port);
KVR_EXPORT kvr_id kvr_portGetID(kvr_port port);
KVR_EXPORT const char *kvr_portGetName(kvr_port port);
KVR_EXPORT int kvr_portGetDirection(kvr_port port);
KVR_EXPORT int kvr_portGetConnectorCount(kvr_port port);
KVR_EXPORT kvr_connector kvr_portGetConnector(kvr_port port, int index);
/** Walks downstream from an output port, through nodes whose input port
 * descriptions lack "key", to the first description table that has it;
 * null when none. */
KVR_EXPORT kvr_table kvr_portFindDownstreamRequirement(kvr_port port, const char *key);

KVR_EXPORT kvr_list kvr_portConnectorGetQueue(kvr_connector connector);
KVR_EXPORT kvr_port kvr_portConnectorGetPort(kvr_connector connector, int direction);
KVR_EXPORT int kvr_portConnectorSetWorkFunc(kvr_connector connector, kvr_connector_work_func fn);
KVR_EXPORT int kvr_portConnectorSetUserData(kvr_connector connector, void *data);
KVR_EXPORT void *kvr_portConnectorGetUserData(kvr_connector connector);

/* ---- values, tables, lists ---------------------------------------------- */
typedef void (*kvr_data_free_func)(void *opaque, void *data);

KVR_EXPORT kvr_table kvr_newTable(kvr_context context);
KVR_EXPORT kvr_list kvr_newList(kvr_context context);
/** Casts without a new reference; null when the kind does not match. */
KVR_EXPORT kvr_value kvr_asValue(void *object);
KVR_EXPORT kvr_table kvr_asTable(kvr_value value);
KVR_EXPORT kvr_list kvr_asList(kvr_value value);
/** A new table with the same entries; nested tables are copied, data
 * blocks shared (a later SetData replaces, never writes through). */
KVR_EXPORT kvr_value kvr_valueClone(kvr_value value);

KVR_EXPORT int kvr_tableSet(kvr_table table, const char *name, kvr_value value);
KVR_EXPORT int kvr_tableSetInt(kvr_table table, const char *name, int64_t value);
KVR_EXPORT int kvr_tableSetDouble(kvr_table table, const char *name, double value);
KVR_EXPORT int kvr_tableSetString(kvr_table table, const char *name, const char *value);
/** whole + num/den. */
KVR_EXPORT int kvr_tableSetFract(kvr_table table, const char *name, int64_t whole, int64_t num, int64_t den);
/** Copies size bytes into a new block. */
KVR_EXPORT int kvr_tableSetData(kvr_table table, const char *name, const void *data, size_t size);
/** Takes over a block; free_fn(opaque, data) runs when the last user drops it. */
KVR_EXPORT int kvr_tableSetDataAdopt(kvr_table table, const char *name, void *data, size_t size,
                                     kvr_data_free_func free_fn, void *opaque);
/** A new zeroed block of size bytes (64-byte aligned); *data gets its address. */
KVR_EXPORT int kvr_tableAllocData(kvr_table table, const char *name, size_t size, void **data);
/** The same with the block's bytes left as they were, for a caller that writes every byte
    that it or a reader uses (a picture converted whole). */
KVR_EXPORT int kvr_tableAllocDataForOverwrite(kvr_table table, const char *name, size_t size, void **data);
KVR_EXPORT int kvr_tableRemove(kvr_table table, const char *name);
KVR_EXPORT int kvr_tableHas(kvr_table table, const char *name);
/** Integer entries; doubles truncated, fractions rounded down. */
KVR_EXPORT int64_t kvr_tableGetInt(kvr_table table, const char *name, int64_t defaultValue);
/** Double, integer or fraction entries. */
KVR_EXPORT double kvr_tableGetDouble(kvr_table table, const char *name, double defaultValue);
KVR_EXPORT const char *kvr_tableGetString(kvr_table table, const char *name, const char *defaultValue);
KVR_EXPORT int kvr_tableGetFract(kvr_table table, const char *name, int64_t *num, int64_t *den);
/** 1 and the block (shared with clones: write only to blocks you made). */
KVR_EXPORT int kvr_tableGetData(kvr_table table, const char *name, void **data, size_t *size);
KVR_EXPORT kvr_value kvr_tableGet(kvr_table table, const char *name);
KVR_EXPORT kvr_string kvr_tableToXMLString(kvr_context context, kvr_table table);

/** Appends value (referenced; holder names its owner, which is the value
 * itself in this framework). 0 when the list is at its maximum. */
KVR_EXPORT int kvr_listAdd(kvr_list list, kvr_value value, void *holder);
KVR_EXPORT kvr_value kvr_listRemoveFirst(kvr_list list);
KVR_EXPORT int kvr_listGetEntryCount(kvr_list list);
KVR_EXPORT kvr_value kvr_listGetEntry(kvr_list list, int index);
/** 0 or less: unbounded. */
KVR_EXPORT int kvr_listSetMaxEntryCount(kvr_list list, int count);
KVR_EXPORT int kvr_listGetMaxEntryCount(kvr_list list);

/* ---- formats ------------------------------------------------------------ */
/** Codec names of a container format name ("mux.mpeg2" -> "mpeg2.video",
 * "mp2.audio"); static texts. 1, or 0 when the format is unknown. */
KVR_EXPORT int kvr_formatGetCodecs(const char *format, const char **videoCodec, const char **audioCodec);
/** The muxer behind a format name ("vob", "avi", "m2tsmux", ...); null when unknown. */
KVR_EXPORT const char *kvr_formatGetContainer(const char *format);

/* ---- plug-in modules ---------------------------------------------------- */
typedef struct kvr_node_type_descriptor {
    const char *name;
    kvr_direct_create_node_func create;
} kvr_node_type_descriptor;

typedef struct kvr_module_descriptor {
    uint32_t abiVersion; /* KVR_ABI_VERSION */
    const char *name;
    size_t typeCount;
    const kvr_node_type_descriptor *types;
} kvr_module_descriptor;

/** Each module exports this entry, returning a static descriptor. */
#define KVR_MODULE_ENTRY_NAME "kvr_moduleDescribe"
typedef const kvr_module_descriptor *(*kvr_module_entry_func)(void);

#ifdef __cplusplus
}
#endif

