// graphics/animation/gif_frames.cpp
#include "graphics/animation/gif_frames.h"

#include <algorithm>
#include <cstring>

#include <wx/animdecod.h>
#include <wx/gifdecod.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "graphics/animation/gif_screening.h"
#include "graphics/picture_size.h"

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

/// The canvas pixels a composed frame of `size` and the decoder's own
/// pictures may take, within the budget.
bool fitsBudget(const SGifOutline& outline) {
    const int64_t canvas = outline.canvasWidth * outline.canvasHeight;
    return outline.framePixels <= kMaxPicturePixels && canvas <= kMaxPicturePixels &&
           (canvas == 0 || outline.frames <= kMaxPicturePixels / canvas);
}

/// The part of a frame's rectangle inside the canvas.
wxRect clippedRect(const wxGIFDecoder& decoder, unsigned int frame, const wxSize& canvas) {
    return wxRect(decoder.GetFramePosition(frame), decoder.GetFrameSize(frame))
        .Intersect(wxRect(canvas));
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

/// Draws the frame's opaque pixels over the canvas, clipped to it.
void drawFrame(const wxGIFDecoder& decoder, unsigned int frame, wxImage& canvas) {
    const wxPoint position = decoder.GetFramePosition(frame);
    const wxSize size = decoder.GetFrameSize(frame);
    const wxRect visible = clippedRect(decoder, frame, canvas.GetSize());
    const unsigned char* indices = decoder.GetData(frame);
    const unsigned char* palette = decoder.GetPalette(frame);
    const unsigned int colours = decoder.GetNcolours(frame);
    const int transparent = decoder.GetTransparentColourIndex(frame);
    if (!indices || !palette || visible.IsEmpty())
        return;
    unsigned char* pixels = canvas.GetData();
    for (int y = visible.y; y <= visible.GetBottom(); ++y) {
        const unsigned char* row = indices + size_t(y - position.y) * size.x;
        unsigned char* p = pixels + 3 * (size_t(y) * canvas.GetWidth() + visible.x);
        for (int x = visible.x; x <= visible.GetRight(); ++x, p += 3) {
            const unsigned int index = row[x - position.x];
            if (int(index) == transparent)
                continue;
            if (index < colours)
                std::memcpy(p, palette + 3 * index, 3);
            else
                std::memset(p, 0, 3);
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

    wxLogNull quiet;  // the decoder reports damage through the log
    wxMemoryInputStream memory(bytes.GetData(), bytes.GetDataLen());
    wxGIFDecoder decoder;
    if (decoder.LoadGIF(memory) != wxGIF_OK)
        return false;
    const wxSize size = decoder.GetAnimationSize();
    if (int64_t(size.x) * size.y > kMaxPicturePixels)
        return false;
    result.size = size;
    const unsigned int count = decoder.GetFrameCount();
    if (count == 0 || size.x <= 0 || size.y <= 0)
        return true;
    if (count > kMaxPicturePixels / (int64_t(size.x) * size.y))
        return false;

    wxColour background = decoder.GetBackgroundColour();
    if (!background.IsOk())
        background = *wxBLACK;
    // The canvas under the next frame: the background with what earlier
    // frames left behind by their disposal.
    wxImage canvas(size, false);
    fillRect(canvas, wxRect(size), background);
    result.frames.reserve(count);
    for (unsigned int frame = 0; frame < count; ++frame) {
        wxImage shown = canvas.Copy();
        drawFrame(decoder, frame, shown);
        switch (decoder.GetDisposalMethod(frame)) {
        case wxANIM_TOBACKGROUND:
            canvas = canvas.Copy();  // may share its pixels with a kept frame
            fillRect(canvas, clippedRect(decoder, frame, size), background);
            break;
        case wxANIM_TOPREVIOUS:
            break;
        default:  // unspecified or kept: the frame stays under the next ones
            canvas = shown;  // shared: only copies are drawn on
            break;
        }
        result.frames.push_back(shown);
        result.delays.push_back(static_cast<int>(decoder.GetDelay(frame)));
    }
    return true;
}

}  // namespace graphics::animation
