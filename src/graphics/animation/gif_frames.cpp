// graphics/animation/gif_frames.cpp
#include "graphics/animation/gif_frames.h"

#include <wx/colour.h>
#include <wx/stream.h>

#include "graphics/animation/gif_screening.h"
#include "graphics/picture_size.h"
#include "peru/exception.h"
#include "peru/gui/format/gif_reader.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"

namespace graphics::animation {

namespace {

bool readAll(wxInputStream& in, wxMemoryBuffer& bytes) {
    char chunk[65536];
    while (true) {
        in.Read(chunk, sizeof(chunk));
        const size_t got = in.LastRead();
        if (got == 0)
            return true;
        if (bytes.GetDataLen() + got > kMaxGifBytes)
            return false;
        bytes.AppendData(chunk, got);
    }
}

/// The canvas and every frame within the budget, before anything is
/// decoded: each composed frame holds a whole canvas.
bool fitsBudget(const SGifOutline& outline) {
    const int64_t side = peru::gui::kMaxAnimationCanvasSide;
    const int64_t canvas = outline.canvasWidth * outline.canvasHeight;
    return outline.framePixels <= kMaxPicturePixels && outline.canvasWidth <= side &&
           outline.canvasHeight <= side &&
           (canvas == 0 || outline.frames <= peru::gui::kMaxAnimationPixels / canvas);
}

wxColour colourOf(uint32_t entry) {
    return wxColour(entry & 0xFF, (entry >> 8) & 0xFF, (entry >> 16) & 0xFF);
}

/// The part of a frame's rectangle inside the canvas.
wxRect clippedRect(const peru::gui::SGIFImage& frame, const wxSize& canvas) {
    return wxRect(frame.left, frame.top, frame.width, frame.height).Intersect(wxRect(canvas));
}

void fillRect(wxImage& canvas, const wxRect& rect, const wxColour& colour) {
    unsigned char* pixels = canvas.GetData();
    const int width = canvas.GetWidth();
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y) {
        unsigned char* p = pixels + 3 * (size_t(y) * width + rect.x);
        for (int x = 0; x < rect.width; ++x, p += 3) {
            p[0] = colour.Red();
            p[1] = colour.Green();
            p[2] = colour.Blue();
        }
    }
}

/// Draws the frame's opaque pixels over the canvas, clipped to it; indices
/// without a colour (no table at all) draw black.
void drawFrame(const peru::gui::SGIFImage& frame, wxImage& canvas) {
    const wxRect visible = clippedRect(frame, canvas.GetSize());
    if (visible.IsEmpty())
        return;
    const int transparent = frame.control.getTransparentIndex();
    unsigned char* pixels = canvas.GetData();
    for (int y = visible.y; y <= visible.GetBottom(); ++y) {
        const uint8_t* row = frame.indices.data() + size_t(y - frame.top) * frame.width;
        unsigned char* p = pixels + 3 * (size_t(y) * canvas.GetWidth() + visible.x);
        for (int x = visible.x; x <= visible.GetRight(); ++x, p += 3) {
            const unsigned int index = row[x - frame.left];
            if (int(index) == transparent)
                continue;
            const uint32_t entry = index < frame.colours.size() ? frame.colours[index] : 0;
            p[0] = entry & 0xFF;
            p[1] = (entry >> 8) & 0xFF;
            p[2] = (entry >> 16) & 0xFF;
        }
    }
}

}  // namespace

bool decodeGifFrames(wxInputStream& in, SGifFrames& result) {
    result = SGifFrames();
    wxMemoryBuffer bytes;
    SGifOutline outline;
    if (!readAll(in, bytes) ||
        !outlineGif(static_cast<const unsigned char*>(bytes.GetData()), bytes.GetDataLen(),
                    outline) ||
        !fitsBudget(outline))
        return false;

    // Frames are composed as they are decoded: only one frame's indices are
    // held at a time. Damage anywhere refuses the whole file.
    SGifFrames frames;
    try {
        auto block = peru::newObject<peru::CMemoryBlock>(int32_t(bytes.GetDataLen()),
                                                         bytes.GetData(), nullptr);
        auto stream = peru::newObject<peru::CMemoryIOStream>(block.get());
        peru::gui::CGIFReader reader(stream.get(), nullptr);
        const std::vector<uint32_t>& global = reader.getGlobalColours();
        const wxColour background = size_t(reader.getBackgroundIndex()) < global.size()
                                        ? colourOf(global[size_t(reader.getBackgroundIndex())])
                                        : *wxBLACK;
        frames.size = wxSize(reader.getScreenWidth(), reader.getScreenHeight());
        // The canvas under the next frame: the background with what earlier
        // frames left behind by their disposal.
        wxImage canvas;
        peru::gui::SGIFImage frame;
        while (reader.readImage(frame)) {
            if (frames.frames.empty()) {
                // As viewers do, a first frame larger than the screen grows it.
                frames.size.IncTo(wxSize(frame.width, frame.height));
                if (frames.size.x <= 0 || frames.size.y <= 0)
                    return false;
                canvas = wxImage(frames.size, false);
                fillRect(canvas, wxRect(frames.size), background);
            }
            // The outline bounded the frames already; this holds whatever the
            // outline and the reader might count differently.
            const int64_t canvasPixels = int64_t(frames.size.x) * frames.size.y;
            if (int64_t(frames.frames.size() + 1) > peru::gui::kMaxAnimationPixels / canvasPixels)
                return false;
            wxImage shown = canvas.Copy();
            drawFrame(frame, shown);
            switch (frame.control.getDisposal()) {
            case 1:  // restore to background
                canvas = canvas.Copy();  // may share its pixels with a kept frame
                fillRect(canvas, clippedRect(frame, frames.size), background);
                break;
            case 2:  // restore to previous
                break;
            default:  // unspecified or kept: the frame stays under the next ones
                canvas = shown;  // shared: only copies are drawn on
                break;
            }
            frames.frames.push_back(shown);
            frames.delays.push_back(frame.control.seen ? 10 * frame.control.delay : -1);
        }
    } catch (const peru::CException&) {
        return false;  // damaged: nothing of the file is kept
    }
    result = std::move(frames);
    return true;
}

}  // namespace graphics::animation
