// kvr/modules/ffmpeg05/module.cpp: the node types of "tlm_ffmpeg05".
#include "platform/kvr/modules/ffmpeg05/node_types.h"
#include "platform/kvr/nodekit/module_entry.h"

namespace {
// Ties the node type names of this module to the functions that create such nodes, and hands the
// table to the module entry macro. A new node type needs its create function declared in
// node_types.h and a row here.
const kvr_node_type_descriptor kTypes[] = {
    {"ffmpeg05.encoder", &kvr::ffmpeg05::createEncoder},
    {"ffmpeg05.imageconverter", &kvr::ffmpeg05::createImageConverter},
    {"ffmpeg05.imageresizer", &kvr::ffmpeg05::createImageResizer},
    {"ffmpeg05.audioconvert", &kvr::ffmpeg05::createAudioConverter},
    {"framerateconvert", &kvr::ffmpeg05::createFrameRateConverter},
    {"filewriter", &kvr::ffmpeg05::createFileWriter},
    {"ffmpeg05.muxxer", &kvr::ffmpeg05::createMuxer},
    {"ffmpeg05.decoder", &kvr::ffmpeg05::createDecoder},
};
}  // namespace

KVR_DEFINE_MODULE("tlm_ffmpeg05", kTypes)
