// platform/dskb/project_writer.h: the write and the erase of a project, from
// the image to the drive.xml that records the disc.
#pragma once

#include <cstdint>
#include <memory>

#include "dskb2.h"
#include "platform/dskb/content.h"

namespace dskb2 {

class CDrive;

/// What a write needs, copied from the project so that its lock is not held.
struct SWriteJob {
    std::shared_ptr<CDrive> drive;
    int32_t type = 0;
    int32_t udfVersion = 0;
    double speed = 0;  // multiples of 1x; 0: the fastest
    CContent content;
    DSKB_PROGRESS_CALLBACK callback = nullptr;
    void* context = nullptr;
};

/// Builds the image by the project's kind (DVD-Video, Blu-ray UDF or ISO
/// 9660) and burns it (phases 1 to 3). The disc in the drive is read again
/// first: 18 without a disc, 20 for a written write-once disc, 32 when the
/// files cannot fit. On any failure or cancel nothing of the new image stays
/// and the disc is as before.
void writeData(const SWriteJob& job);
/// Empties a rewritable disc (21 otherwise): phases 2 and 3.
void eraseDisc(const SWriteJob& job);

}  // namespace dskb2
