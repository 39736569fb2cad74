// kvr/modules/ffmpeg05/file_writer_node.cpp: "filewriter": writes the packets of one
// stream, as they are, to the "uri" of its command (the first pass's stream file). The
// command's "contentdescription" becomes the data port's description, so that the encoder
// before it knows its settings.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/node_base.h"
#include "platform/kvr/nodekit/uri_path.h"

namespace kvr::ffmpeg05 {

namespace {

using namespace nodekit;

// Writes the data of incoming packets back to back into one file, adding no header or framing of
// its own. The command has to come first: connecting its port sets the path and describes the data
// port, and work throws while the path is empty. The file stays open from call to call until the
// end of stream closes it.
class FileWriterNode : public NodeBase {
public:
    FileWriterNode(kvr_node node, const std::string &type) : NodeBase(node) {
        m_command = addPort(KVR_PORT_IN, type + ".commandin");
        m_data = addPort(KVR_PORT_IN, type + ".datain", 4);
    }
    // Covers a graph torn down before the end of stream; after a normal end m_file is null.
    ~FileWriterNode() override {
        if (m_file)
            std::fclose(m_file);
    }

private:
    void connected(int port) override {
        if (port != m_command)
            return;
        TableHandle command = take(m_command);
        if (!command)
            throw NodeError("file writer command without table");
        const char *uri = kvr_tableGetString(command.get(), "uri", nullptr);
        if (!uri)
            throw NodeError("file writer command without uri");
        m_path = uriToPath(uri);
        // The description is optional; without it the data port is left undescribed.
        if (kvr_table d = kvr_asTable(kvr_tableGet(command.get(), "contentdescription")))
            describePort(m_data, d);
    }

    void work() override {
        if (m_path.empty())
            throw NodeError("file writer has no command");
        if (!m_file) {
            // Opened on the first work call and not on connecting, because "wb" empties an
            // existing file.
            m_file = std::fopen(m_path.c_str(), "wb");
            if (!m_file)
                throw NodeError("cannot write " + m_path + ": " + std::strerror(errno));
        }
        while (TableHandle t = take(m_data)) {
            if (isEndOfStream(t.get())) {
                int closed = std::fclose(m_file);
                // Cleared before the result is looked at, so that the destructor does not close
                // the file a second time when this throws. The result matters because buffered
                // bytes may be written only on closing, as on a full disk.
                m_file = nullptr;
                if (closed != 0)
                    throw NodeError("cannot write " + m_path + ": " + std::strerror(errno));
                setFinished(true);
                return;
            }
            void *data = nullptr;
            size_t size = 0;
            // Packets without data, or with none of any length, are passed over; a short write is
            // an error.
            if (kvr_tableGetData(t.get(), "data", &data, &size) && size &&
                std::fwrite(data, 1, size, m_file) != size)
                throw NodeError("cannot write " + m_path + ": " + std::strerror(errno));
        }
    }

    int m_command = 0;
    int m_data = 0;
    std::string m_path;
    std::FILE *m_file = nullptr;
};

}  // namespace

kvr_id createFileWriter(kvr_plugin plugin, kvr_graph graph) { return NodeBase::create<FileWriterNode>(plugin, graph); }

}  // namespace kvr::ffmpeg05
