// quorvane_graphics/document_rasteriser.cpp
#include "platform/moviedisc/graphics/document_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "graphics/base64_resources.h"
#include "graphics/colour_functions.h"
#include "graphics/credit_frames.h"
#include "graphics/document_renderer.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_bitmap_tiling.h"
#include "graphics/graphic_container.h"
#include "graphics/matrix_stack.h"
#include "graphics/picture_size.h"
#include "graphics/skin/graphic_skin_button.h"
#include "graphics/zip_catalogue.h"
#include "peru/exception.h"
#include "platform/moviedisc/include/quorvane_graphics.h"

namespace quorvane_graphics {

namespace {

using graphics::SRect;

/// The resource store the documents read their pictures from: the attachments ZIP, or
/// the documents' own inline base64 text (with file links, as the writers store them).
class CDocumentStore {
public:
    // Sets up exactly one of m_catalogue and m_inline, or throws CBadDocument; get() and
    // refusedPictures() rely on that and dereference m_inline unchecked when there is no
    // catalogue.
    explicit CDocumentStore(const std::string& attachmentsUri) {
        if (attachmentsUri.empty()) {
            m_inline = peru::newObject<graphics::CBase64Resources>();
            m_inline->setLinkFiles(true);
            return;
        }
        const wxFileName path = wxFileSystem::URLToFileName(wxString::FromUTF8(attachmentsUri));
        wxLogNull quiet;  // the failure is reported with the filter's name instead
        m_file = std::make_unique<wxFFileInputStream>(path.GetFullPath());
        if (!m_file->IsOk())
            throw CBadDocument("the attachments \"" + attachmentsUri + "\" cannot be read");
        m_zip = std::make_unique<wxZipInputStream>(*m_file);
        m_catalogue = peru::newObject<graphics::CZipCatalogue>(m_zip.get());
        // A file that is no ZIP ends the directory with a read error; an empty
        // archive ends it cleanly.
        if (m_catalogue->getEntryCount() == 0 && m_zip->GetLastError() == wxSTREAM_READ_ERROR)
            throw CBadDocument("the attachments \"" + attachmentsUri + "\" are no readable ZIP");
    }

    graphics::IResourceInputStore& get() {
        return m_catalogue ? static_cast<graphics::IResourceInputStore&>(*m_catalogue)
                           : *m_inline;
    }
    // A running total of the whole store, not of one document, so callers compare it before and
    // after a read.
    int refusedPictures() const {
        return m_catalogue ? m_catalogue->getRefusedPictureCount()
                           : m_inline->getRefusedPictureCount();
    }

private:
    // The order of these members matters: the catalogue is given a raw pointer to m_zip, and m_zip
    // reads from m_file by reference. Destruction runs in reverse, so each goes before what it
    // reads from.
    std::unique_ptr<wxFFileInputStream> m_file;
    std::unique_ptr<wxZipInputStream> m_zip;
    peru::P<graphics::CZipCatalogue> m_catalogue;
    peru::P<graphics::CBase64Resources> m_inline;
};

// Reads one document, turning a reader exception or a refused picture into CBadDocument, then puts
// its skin buttons into the requested state.
peru::P<graphics::CGraphicDocument> readDocument(const std::string& text, CDocumentStore& store,
                                                 const std::string& state) {
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    // All documents of a request share the store, so only a rise during this read is held against
    // this document.
    const int refusedBefore = store.refusedPictures();
    try {
        graphics::readGraphicDocumentText(*document, text, store.get());
    } catch (const std::exception& e) {
        throw CBadDocument(std::string("the graphic document does not read: ") + e.what());
    }
    // A refusal that raised no exception shows only in the count; without this check the document
    // would be drawn despite the refused picture.
    if (store.refusedPictures() > refusedBefore)
        throw CBadDocument("the graphic document holds a picture beyond the picture budget of " +
                           std::to_string(graphics::kMaxPicturePixels) + " pixels");
    // An empty state leaves the buttons as they were read. Elements that are no skin button give a
    // null cast and are passed over.
    if (!state.empty())
        for (int i = 0; i < document->getCount(); ++i)
            if (auto* button = graphics::skin::CGraphicSkinButton::castFrom(
                    document->getElement(i).get()))
                button->setStateName(wxString::FromUTF8(state));
    return document;
}

/// The bitmap's pixels, premultiplied, as B,G,R,A bytes.
SRasterPicture toPicture(const wxBitmap& bitmap) {
    SRasterPicture picture;
    if (!bitmap.IsOk())
        return picture;
    const wxImage image = bitmap.ConvertToImage();
    picture.width = image.GetWidth();
    picture.height = image.GetHeight();
    const size_t count = size_t(picture.width) * picture.height;
    picture.bgra.resize(count * 4);
    const unsigned char* rgb = image.GetData();
    // An image without an alpha channel counts as opaque: a is then 255 and the colours come
    // through unchanged.
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    uint8_t* out = picture.bgra.data();
    for (size_t i = 0; i < count; ++i, out += 4, rgb += 3) {
        const unsigned a = alpha ? alpha[i] : 255;
        // wxImage holds R,G,B, so the channels are swapped here. Adding 127 before the division
        // rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        out[0] = uint8_t((rgb[2] * a + 127) / 255);
        out[1] = uint8_t((rgb[1] * a + 127) / 255);
        out[2] = uint8_t((rgb[0] * a + 127) / 255);
        out[3] = uint8_t(a);
    }
    return picture;
}

/// The pixels of a `width` x `height` picture where `document`, drawn through `placement`,
/// can draw: its elements' box with a margin for pens, shadows and glyphs that reach out of
/// their boxes. Empty when it draws nowhere in the picture.
wxRect inkArea(graphics::CGraphicDocument& document, const graphics::SMatrix& placement,
               int width, int height) {
    if (document.getCount() == 0)
        return wxRect();
    const SRect box = placement.transformRect(document.getBoundingBox());
    // A sixteenth of the longer side, in pixels: 120 for a 1920x1080 picture.
    const double margin = std::max(width, height) / 16.0;
    // Rounding goes outwards so partly covered pixels stay in, and clamping keeps the area within
    // the picture, which also keeps the int conversions below in range.
    const double left = std::max(0.0, std::floor(box.x - margin));
    const double top = std::max(0.0, std::floor(box.y - margin));
    const double right = std::min(double(width), std::ceil(box.x + box.width + margin));
    const double bottom = std::min(double(height), std::ceil(box.y + box.height + margin));
    // A box beyond the picture ends here: at 1920x1080 one starting at x 2100 gives left 1980
    // against right 1920.
    if (!(right > left) || !(bottom > top))
        return wxRect();
    return wxRect(int(left), int(top), int(right - left), int(bottom - top));
}

// Takes a double so that callers can multiply sides and counts without integer overflow. The
// negated comparison also refuses NaN; a count exactly at the budget passes.
void checkBudget(double pixels, const char* what) {
    if (!(pixels <= double(graphics::kMaxPicturePixels)))
        throw CBadDocument(std::string(what) + " would need more than the picture budget of " +
                           std::to_string(graphics::kMaxPicturePixels) + " pixels");
}

/// Whether the rectangles share an area; touching edges do not count (as in the tile cache).
bool sharesArea(const SRect& a, const SRect& b) {
    // The overlap must be positive on both axes: spans 0 to 100 and 100 to 200 give 100 - 100 = 0,
    // so they share nothing.
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > 0 &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > 0;
}

/// The grid tiles that scrolling over `content` shows, each drawn once through the tile
/// cache and copied out of it.
std::vector<SRasterPicture> scrollTiles(graphics::CGraphicDocument& document, const SRect& content,
                                        int width, int height, int tileHeight, long& drawn) {
    // An empty area or an unusable tile height gives no tiles rather than an error.
    if (!(content.width > 0) || !(content.height > 0) || tileHeight < 1 ||
        tileHeight > graphics::kMaxRenderSide)
        return {};
    // A tile is as wide as the content, and its height in document units follows from the same
    // scale: content 1000 wide drawn 2000 pixels wide makes a 500 pixel tile 250 units high.
    const graphics::SPoint extent(content.width, content.width * tileHeight / width);
    // One frame height in document units. It is added above and below the content, as the credits
    // enter from outside the frame and leave it again.
    const double window = content.width * height / width;
    const SRect shown(content.x, content.y - window, content.width, content.height + 2 * window);
    // The grid starts at the document's origin, not at the content. Content from x 100 to 1100
    // with tiles 1000 wide therefore touches columns 0 and 1.
    const double firstColumn = std::max(0.0, std::floor(shown.x / extent.x) - 1);
    const double firstRow = std::max(0.0, std::floor(shown.y / extent.y) - 1);
    // Upper bounds for the loops below, including tiles they skip, so the budget is checked before
    // a single tile is allocated.
    const double columns = (shown.x + shown.width) / extent.x - firstColumn + 1;
    const double rows = (shown.y + shown.height) / extent.y - firstRow + 1;
    checkBudget(columns * rows * width * double(tileHeight), "the scrolling credits");
    // Tiles beside the elements' box stay clear: they are left out.
    const double margin = std::max(width, height) / 16.0 * content.width / width;
    const SRect elements = document.getBoundingBox();
    // The margin is the same sixteenth as in inkArea, converted from pixels to document units.
    const SRect ink(elements.x - margin, elements.y - margin, elements.width + 2 * margin,
                    elements.height + 2 * margin);
    graphics::CGraphicBitmapTiling tiling(&document, wxSize(width, tileHeight), extent, 1);
    std::vector<SRasterPicture> tiles;
    // The indexes are whole numbers held in doubles. The <= also visits a tile that only begins at
    // the far edge, which sharesArea then drops. Tiles come out column by column, top to bottom.
    for (double i = firstColumn; i * extent.x <= shown.x + shown.width; ++i) {
        for (double j = firstRow; j * extent.y <= shown.y + shown.height; ++j) {
            const SRect area(i * extent.x, j * extent.y, extent.x, extent.y);
            if (!sharesArea(area, shown) || !sharesArea(area, ink))
                continue;
            // The view of exactly one tile renders that tile alone, and draws it at (0, 0).
            wxBitmap tile = graphics::createAlphaBitmap(width, tileHeight);
            {
                // The inner block ends the DC before toPicture reads the tile, because a bitmap
                // must not be used elsewhere while it is selected into a wxMemoryDC.
                wxMemoryDC dc(tile);
                tiling.paint(dc, area);
            }
            ++drawn;
            tiles.push_back(toPicture(tile));
            SRasterPicture& picture = tiles.back();
            // The tile's place is given in document units, unlike its size, which is in pixels.
            picture.area[0] = area.x;
            picture.area[1] = area.y;
            picture.area[2] = area.width;
            picture.area[3] = area.height;
        }
    }
    return tiles;
}

}  // namespace

// Checks the sizes, reads every document and then draws the requested layout; any failure throws,
// so no partial output is returned. It draws with wx bitmaps and DCs, so the bridge runs it on the
// main thread. The caller's drawn is raised once for each picture or tile.
SRasterOutput rasteriseDocuments(const SRasterRequest& request, long& drawn) {
    // The lower limit also protects the later divisions by width.
    if (request.width < 1 || request.height < 1 || request.width > graphics::kMaxRenderSide ||
        request.height > graphics::kMaxRenderSide)
        throw CBadDocument("a picture of " + std::to_string(request.width) + "x" +
                           std::to_string(request.height) + " pixels is beyond the limit of " +
                           std::to_string(graphics::kMaxRenderSide) + " pixels a side");
    // Must come before documents[0] is used below.
    if (request.documents.empty())
        throw CBadDocument("no graphic document given");
    // Pages are all held at once and so count together: ten at 1920x1080 need 20736000 pixels.
    // Scroll tiles get their own check in scrollTiles, once their number is known.
    checkBudget(double(request.width) * request.height *
                    (request.layout == QUORVANE_GRAPHICS_PAGES ? request.documents.size() : 1),
                "the graphic documents");
    // Declared before the documents that read from it, so it is destroyed after them.
    CDocumentStore store(request.attachmentsUri);
    std::vector<peru::P<graphics::CGraphicDocument>> documents;
    // Every document is read even where the layout draws only the first, so one bad document fails
    // the whole request.
    for (const std::string& text : request.documents)
        documents.push_back(readDocument(text, store, request.state));

    SRasterOutput output;
    // Scrolling credits pass through the frame from their first element to their last
    // drawn line, across the page's width.
    const SRect box = request.layout == QUORVANE_GRAPHICS_SCROLL_TILES
                          ? graphics::scrollingCreditsArea(*documents[0])
                          : documents[0]->getContentBox();
    // The box is in document units and comes from the first document, for pages too.
    output.contentBox[0] = box.x;
    output.contentBox[1] = box.y;
    output.contentBox[2] = box.width;
    output.contentBox[3] = box.height;
    const int width = request.width;
    const int height = request.height;
    switch (request.layout) {
    case QUORVANE_GRAPHICS_CONTENT_BOX: {
        // Only the part of the picture where the document draws is drawn: the same
        // pixels (moved by whole pixels), at a fraction of the cost for a subtitle line.
        wxRect ink;
        // With an empty box this stays unused and ink stays empty, which avoids dividing by zero.
        graphics::CMatrixStack placement;
        if (box.width > 0 && box.height > 0) {
            // Together these map the box onto the whole picture, each axis with its own scale: for
            // a box from x 100, 1000 wide, on 2000 pixels, x 350 lands at (350 - 100) * 2 = 500.
            placement.pushTransform(
                graphics::SMatrix::makeScale(width / box.width, height / box.height));
            placement.pushTransform(graphics::SMatrix::makeTranslation(-box.x, -box.y));
            ink = inkArea(*documents[0], placement.getCurrent(), width, height);
        }
        // Handed over even when nothing is drawn, so this layout gives exactly one picture,
        // possibly without pixels.
        SRasterPicture picture;
        if (!ink.IsEmpty()) {
            // Moves the ink area's corner to (0, 0) of the smaller bitmap; picture.x and picture.y
            // record the offset for placing it back in the frame.
            graphics::CMatrixStack shifted;
            shifted.pushTransform(graphics::SMatrix::makeTranslation(-ink.x, -ink.y));
            shifted.pushTransform(placement.getCurrent());
            picture = toPicture(graphics::renderDocumentThroughMatrix(
                ink.width, ink.height, shifted.getCurrent(), documents[0].get(), 0,
                (request.flags & QUORVANE_GRAPHICS_OVER_FRAME) != 0));
            picture.x = ink.x;
            picture.y = ink.y;
        }
        ++drawn;
        output.pictures.push_back(std::move(picture));
        break;
    }
    case QUORVANE_GRAPHICS_PAGES:
        // Each page is drawn with the first page's box, so all of them share one scale and origin.
        for (const peru::P<graphics::CGraphicDocument>& page : documents) {
            std::unique_ptr<wxBitmap> bitmap(graphics::makeBitmap(width, height, nullptr));
            graphics::renderDocumentArea(*bitmap, *page, width, height, box);
            ++drawn;
            output.pictures.push_back(toPicture(*bitmap));
        }
        break;
    case QUORVANE_GRAPHICS_SCROLL_TILES:
        // scrollTiles raises drawn itself, and may return no tiles.
        output.pictures =
            scrollTiles(*documents[0], box, width, height, request.tileHeight, drawn);
        break;
    default:
        // An unknown layout is noticed only here, after the documents have been read, so a
        // document error is reported first.
        throw CBadDocument("unknown layout " + std::to_string(request.layout));
    }
    return output;
}

}  // namespace quorvane_graphics
