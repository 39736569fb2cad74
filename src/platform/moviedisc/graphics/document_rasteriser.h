// quorvane_graphics/document_rasteriser.h: graphic-document texts read and drawn into
// premultiplied B,G,R,A pictures, in the three layouts the engine's filters need. The
// C entry around it is bridge_entry.cpp.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane_graphics {

struct SRasterRequest {
    int layout = 0;  // a quorvane_graphics_layout
    std::vector<std::string> documents;
    std::string attachmentsUri;
    std::string state;
    int width = 0;
    int height = 0;
    int tileHeight = 0;
    int flags = 0;  // quorvane_graphics_flags
};

struct SRasterPicture {
    std::vector<uint8_t> bgra;  // premultiplied, rows of width * 4 bytes
    int width = 0;
    int height = 0;
    int x = 0, y = 0;               // its place within the requested size
    double area[4] = {0, 0, 0, 0};  // scroll tiles: the document area shown
};

struct SRasterOutput {
    std::vector<SRasterPicture> pictures;
    double contentBox[4] = {0, 0, 0, 0};
};

/// A document that does not read, attachments that are no readable ZIP, or a size
/// beyond the drawing limits; the text says which.
class CBadDocument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and draws the request's documents. Main thread only (toolkit pictures).
/// Raises `CBadDocument`. `drawn` grows by one for every picture or tile drawn.
SRasterOutput rasteriseDocuments(const SRasterRequest& request, long& drawn);

}  // namespace quorvane_graphics
