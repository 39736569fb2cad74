// Reads arbitrary bytes as an index, movie-object, BD-J object, playlist or
// clip information file, or as muxer metadata (the first byte chooses), then
// writes and dumps what was read. Errors of our
// own classes are the expected outcome; crashes, sanitizer reports and huge
// allocations are faults.
#include <cstddef>
#include <cstdint>
#include <string>

#include <tinyxml.h>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/structs/bdjo.h"
#include "brm/structs/clip_clpi.h"
#include "brm/structs/index_bdmv.h"
#include "brm/structs/movie_object_bdmv.h"
#include "brm/structs/playlist_bdmv.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "support/fuzz_file.h"

namespace {

using namespace brm::structs;

constexpr uint8_t kReaders = 6;
constexpr uint8_t kMetadata = 5;

peru::P<IBlurayStruct> readerFor(uint8_t selector) {
    switch (selector % kReaders) {
    case 0:
        return peru::newObject<IndexBdmv>();
    case 1:
        return peru::newObject<MovieObjectBdmv>();
    case 2:
        return peru::newObject<BDJO>();
    case 3:
        return peru::newObject<PlayListBdmv>();
    default:
        return peru::newObject<ClipClpi>();
    }
}

/// The metadata reader takes a path: the bytes go through one scratch file.
void readMetadata(const uint8_t* data, size_t size) {
    const std::string path = lumi_fuzz::writeInputFile(data, size, "metadata");
    const std::wstring widePath(path.begin(), path.end());
    ffmpeg05_meta::CFfmpeg05Metadata metadata;
    if (metadata.read(widePath.c_str()))
        for (size_t i = 0; i < metadata.getKeyframeCount(); ++i)
            metadata.getKeyframe(i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    if (data[0] % kReaders == kMetadata) {
        readMetadata(data + 1, size - 1);
        return 0;
    }
    peru::P<IBlurayStruct> file = readerFor(data[0]);
    try {
        peru::P<peru::CMemoryBlock> block =
            peru::newObject<peru::CMemoryBlock>(int32_t(size - 1), data + 1);
        peru::P<peru::CMemoryIOStream> in = peru::newObject<peru::CMemoryIOStream>(block.get());
        file->readBinary(in);
    } catch (const peru::CException&) {
        // The refusal of bad data is the expected outcome.
        return 0;
    }
    try {
        TiXmlDocument dump;
        file->writeXml(&dump);
        peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
        file->writeBinary(out);
    } catch (const peru::CException&) {
        // A tree read from a file may hold undefined codes the writers refuse.
    }
    return 0;
}
