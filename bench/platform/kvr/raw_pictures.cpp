// The raw picture file and the source node reading it into blocks the tables adopt.
#include "raw_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "child_process.h"

namespace kvrbench {

namespace {

struct RawSource {
    RawSourceSettings *settings = nullptr;
    std::FILE *file = nullptr;
    kvr_list queue = nullptr;
    int index = 0;
    int fileFrames = 0;
};

RawSource *sourceOf(kvr_node node) { return static_cast<RawSource *>(kvr_nodeGetUserData(node)); }

int rawConnect(kvr_port port, kvr_connector connector) {
    RawSource *s = sourceOf(kvr_portGetNode(port));
    kvr_release(s->queue);
    s->queue = kvr_portConnectorGetQueue(connector);
    return s->queue ? 1 : 0;
}

kvr_table readPicture(kvr_node node, RawSource *s) {
    if (s->index % s->fileFrames == 0)
        std::fseek(s->file, 0, SEEK_SET);
    BlockPool &pool = *s->settings->blocks;
    void *data = pool.take();
    if (!data || std::fread(data, 1, kFrameBytes, s->file) != kFrameBytes) {
        BlockPool::giveBack(&pool, data);
        kvr_nodeSetError(node, "short read of the raw pictures");
        return nullptr;
    }
    kvr_table t = kvr_newTable(kvr_objectGetContext(node));
    kvr_tableSetDataAdopt(t, "data", data, kFrameBytes, &BlockPool::giveBack, &pool);
    kvr_tableSetString(t, "portclass", "data");
    kvr_tableSetString(t, "mediatype", "video");
    kvr_tableSetString(t, "format", "yuv420p");
    kvr_tableSetInt(t, "width", kWidth);
    kvr_tableSetInt(t, "height", kHeight);
    kvr_tableSetInt(t, "linedelta", kWidth);
    kvr_tableSetInt(t, "plane1.offset", int64_t(kWidth) * kHeight);
    kvr_tableSetInt(t, "plane1.linedelta", kWidth / 2);
    kvr_tableSetInt(t, "plane2.offset", int64_t(kWidth) * kHeight * 5 / 4);
    kvr_tableSetInt(t, "plane2.linedelta", kWidth / 2);
    kvr_tableSetFract(t, "pixelaspectratio", 0, 1, 1);
    kvr_tableSetDouble(t, "presentationtime", s->index / 25.0);
    kvr_tableSetDouble(t, "duration", 1 / 25.0);
    return t;
}

int rawWork(kvr_node node) {
    RawSource *s = sourceOf(node);
    while (s->queue && kvr_listGetEntryCount(s->queue) < kvr_listGetMaxEntryCount(s->queue)) {
        kvr_table t = nullptr;
        if (s->index >= s->settings->frames) {
            t = kvr_newTable(kvr_objectGetContext(node));
            kvr_tableSetInt(t, "endofstream", 1);
            kvr_nodeSetFinishedForNow(node, 1);
        } else if (!(t = readPicture(node, s))) {
            return 0;
        }
        kvr_listAdd(s->queue, kvr_asValue(t), t);
        kvr_release(t);
        if (s->index++ >= s->settings->frames)
            break;
    }
    return 1;
}

void rawDestroy(kvr_node node) {
    RawSource *s = sourceOf(node);
    if (s->file)
        std::fclose(s->file);
    kvr_release(s->queue);
    delete s;
}

kvr_id rawCreate(kvr_plugin plugin, kvr_graph graph) {
    kvr_node node = kvr_graphAddNewNode(graph, "rawsource");
    auto *s = new RawSource;
    s->settings = static_cast<RawSourceSettings *>(kvr_pluginGetUserData(plugin));
    s->file = std::fopen(s->settings->file.c_str(), "rb");
    s->fileFrames = static_cast<int>(std::filesystem::file_size(s->settings->file) / kFrameBytes);
    kvr_nodeSetUserData(node, s);
    kvr_nodeSetWorkFunc(node, &rawWork);
    kvr_nodeSetDestroyFunc(node, &rawDestroy);
    kvr_port port = kvr_nodeAddNewPort(node, KVR_PORT_OUT, "rawsource.out");
    kvr_portSetOnConnectFunc(port, &rawConnect);
    kvr_release(port);
    kvr_id id = s->file && s->fileFrames > 0 ? kvr_nodeGetID(node) : 0;
    kvr_release(node);
    return id;
}

}  // namespace

BlockPool::~BlockPool() {
    for (void *block : m_free)
        std::free(block);
}

void *BlockPool::take() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_free.empty()) {
            void *block = m_free.back();
            m_free.pop_back();
            return block;
        }
    }
    return std::aligned_alloc(64, kFrameBytes);
}

void BlockPool::giveBack(void *pool, void *block) {
    if (!block)
        return;
    auto *self = static_cast<BlockPool *>(pool);
    std::lock_guard<std::mutex> hold(self->m_lock);
    self->m_free.push_back(block);
}

std::string rawPictureFile(int frames) {
    std::string path = benchFolder() + "/pictures-" + std::to_string(frames) + ".yuv";
    std::error_code error;
    if (std::filesystem::file_size(path, error) != kFrameBytes * frames)
        runProgram({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc2=size=1920x1080:rate=25", "-frames:v", std::to_string(frames), "-pix_fmt", "yuv420p",
                    "-f", "rawvideo", path});
    return path;
}

void registerRawSource(kvr_context context, RawSourceSettings *settings) {
    kvr_plugin p = kvr_newPlugin(context, "rawsource");
    kvr_pluginSetUserData(p, settings);
    kvr_pluginSetDirectCreateNodeFunc(p, &rawCreate);
    kvr_release(p);
}

}  // namespace kvrbench
