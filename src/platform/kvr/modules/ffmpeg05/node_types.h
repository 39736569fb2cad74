// kvr/modules/ffmpeg05/node_types.h: create functions of the node types of the
// "tlm_ffmpeg05" module; each node type lives in its own source file.
#pragma once

#include "tlm_kvr.h"

namespace kvr::ffmpeg05 {

kvr_id createEncoder(kvr_plugin plugin, kvr_graph graph);
kvr_id createImageConverter(kvr_plugin plugin, kvr_graph graph);
kvr_id createImageResizer(kvr_plugin plugin, kvr_graph graph);
kvr_id createAudioConverter(kvr_plugin plugin, kvr_graph graph);
kvr_id createFrameRateConverter(kvr_plugin plugin, kvr_graph graph);
kvr_id createFileWriter(kvr_plugin plugin, kvr_graph graph);
kvr_id createMuxer(kvr_plugin plugin, kvr_graph graph);
kvr_id createDecoder(kvr_plugin plugin, kvr_graph graph);

}  // namespace kvr::ffmpeg05
