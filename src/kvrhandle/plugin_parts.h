// kvrhandle/plugin_parts.h: the steps every node type of the system's own
// framework plug-ins takes: registering and removing its plug-in, keeping a
// connector's queue.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "kvrhandle/kvr_ref.h"
#include "tlm_kvr.h"

namespace kvrhandle {

/// Registers the node type `name` with `owner` as user data; null when the
/// context refuses the name. The caller releases it with `removePlugin`.
inline kvr_plugin registerPlugin(kvr_context context, const std::string& name, void* owner,
                                 kvr_direct_create_node_func create,
                                 kvr_plugin_destroy_func destroy) {
    kvr_plugin plugin = kvr_newPlugin(context, name.c_str());
    if (plugin) {
        kvr_pluginSetUserData(plugin, owner);
        kvr_pluginSetDestroyFunc(plugin, destroy);
        kvr_pluginSetDirectCreateNodeFunc(plugin, create);
    }
    return plugin;
}

/// Unregisters the plug-in (its destroy function runs unless it ran before)
/// and drops the reference; null does nothing.
inline void removePlugin(kvr_context context, kvr_plugin plugin) {
    if (!plugin)
        return;
    kvr_removePlugin(context, plugin);
    kvr_release(plugin);
}

/// For on-connect functions: replaces the stored queue by the connector's,
/// limited to one entry, so a frame waits until the next node took the one
/// before. 0 when the connector has no queue.
inline int keepConnectorQueue(kvr_list& stored, kvr_connector connector) {
    kvr_list queue = kvr_portConnectorGetQueue(connector);
    if (!queue)
        return 0;
    if (stored)
        kvr_release(stored);
    stored = queue;
    kvr_listSetMaxEntryCount(stored, 1);
    return 1;
}

/// The on-connect function of a port whose node keeps its queue in the
/// `Queue` member of the node's user data (`TData`): `keepConnectorQueue`.
template <class TData, kvr_list TData::*Queue>
int keepQueueOnConnect(kvr_port port, kvr_connector connector) {
    auto* data = static_cast<TData*>(kvr_nodeGetUserData(kvr_portGetNode(port)));
    return data ? keepConnectorQueue(data->*Queue, connector) : 0;
}

/// For work functions: runs `body` (true: the step succeeded). Nothing may
/// cross the framework, so an exception fails the step with its text as the
/// node's error.
template <class F> int guardedWork(kvr_node node, F&& body) {
    try {
        return body() ? 1 : 0;
    } catch (const std::exception& error) {
        kvr_nodeSetError(node, error.what());
    } catch (...) {
        kvr_nodeSetError(node, "unknown error");
    }
    return 0;
}

/// The work function of a node whose user data (`TData`) has
/// `bool work(kvr_node)`, guarded as `guardedWork`.
template <class TData> int workOfNodeData(kvr_node node) {
    return guardedWork(
        node, [node] { return static_cast<TData*>(kvr_nodeGetUserData(node))->work(node); });
}

/// The destroy function of a node whose user data is a `TData` made with new.
template <class TData> void deleteNodeData(kvr_node node) {
    delete static_cast<TData*>(kvr_nodeGetUserData(node));
}

/// A new node `name` in the graph that owns `data` (deleted with the node)
/// and works through `TData::work`; null when the graph refuses the node
/// (`data` is then deleted).
template <class TData>
CKvrRef<kvr_node> addNodeWithData(kvr_graph graph, const std::string& name,
                                  std::unique_ptr<TData> data) {
    CKvrRef<kvr_node> node = CKvrRef<kvr_node>::adopt(kvr_graphAddNewNode(graph, name.c_str()));
    if (node) {
        kvr_nodeSetUserData(node.get(), data.release());
        kvr_nodeSetWorkFunc(node.get(), &workOfNodeData<TData>);
        kvr_nodeSetDestroyFunc(node.get(), &deleteNodeData<TData>);
    }
    return node;
}

/// A new port taking exactly one connection, described by `formats`; null
/// when the node refuses it.
inline CKvrRef<kvr_port> addSingleConnectionPort(kvr_node node, int direction,
                                                 const std::string& name, kvr_list formats,
                                                 kvr_port_connect_func onConnect, void* userData) {
    CKvrRef<kvr_port> port =
        CKvrRef<kvr_port>::adopt(kvr_nodeAddNewPort(node, direction, name.c_str()));
    if (port) {
        kvr_portSetDescription(port.get(), kvr_asValue(formats));
        kvr_portSetUserData(port.get(), userData);
        kvr_portSetMinConnections(port.get(), 1);
        kvr_portSetMaxConnections(port.get(), 1);
        kvr_portSetOnConnectFunc(port.get(), onConnect);
    }
    return port;
}

/// The destroy function of a plug-in whose owner needs no notice: the owner
/// is forgotten, so no node is made for it any more.
inline void forgetPluginOwner(kvr_plugin plugin) { kvr_pluginSetUserData(plugin, nullptr); }

/// A new list holding `format` when every entry could be set (`filled`),
/// else an empty one.
inline kvr_list newFormatList(kvr_context context, kvr_table format, bool filled) {
    kvr_list formats = kvr_newList(context);
    if (formats && format && filled)
        kvr_listAdd(formats, kvr_asValue(format), format);
    return formats;
}

}  // namespace kvrhandle
