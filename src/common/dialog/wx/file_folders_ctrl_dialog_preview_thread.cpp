// common/dialog/wx/file_folders_ctrl_dialog_preview_thread.cpp: reading and
// decoding a previewed picture off the GUI thread.
#include "common/dialog/wx/file_folders_ctrl_dialog_preview_thread.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/i_rgba_image.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/exif_orientation.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/i_file_object.h"
#include "peru/i_file_preview_object.h"
#include "peru/i_stream_factory.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/mutex_factory.h"
#include "peru/stream_manager.h"
#include "peru/thread_manager.h"
#include "peru/uri.h"

namespace common::dialog::wx {

namespace {

/// Others may read the file while it is previewed.
constexpr int32_t kShareRead = 1;

/// The URI with "mimetype=<type>" added to its query.
peru::P<peru::IURI> withMimeTypeQuery(const peru::IURI* uri, const peru::String& mimeType) {
    const peru::String separator = uri->hasQuery() ? peru::String(u"&") : peru::String(u"?");
    return peru::makeURI(uri->getDescription() + separator + peru::String(u"mimetype=") + mimeType);
}

/// An input stream on `uri`: from the file system when it is a stream
/// factory itself, else from the stream manager; null when none opens.
peru::P<peru::IInStream> openInStream(peru::IFileSystem* fileSystem, const peru::IURI* uri) {
    if (auto* factory = peru::query<peru::IStreamFactory>(fileSystem)) {
        if (peru::P<peru::IInStream> stream = factory->createInStream(uri, kShareRead))
            return stream;
    }
    return peru::getStreamManager()->createInStream(uri, kShareRead);
}

/// Where the bytes of one kind (R, G, B or alpha) lie in a picture's memory.
struct SPixelLayout {
    const uint8_t* firstRow = nullptr;
    /// Signed bytes from one row to the next lower one.
    int64_t stride = 0;
    /// Bytes from one pixel to the next.
    int32_t step = 0;
    /// The byte of each wanted channel inside a pixel.
    std::vector<int32_t> offsets;
};

/// The wanted channels of `width` x `height` pixels at `toWidth` x
/// `toHeight`: each pixel of the result averages the pixels that fall into
/// it (a plain copy at the same size).
CPreviewPictureEvent::Pixels resample(const SPixelLayout& from, int32_t width, int32_t height,
                                      int32_t toWidth, int32_t toHeight) {
    const auto channels = int32_t(from.offsets.size());
    CPreviewPictureEvent::Pixels to(
        static_cast<uint8_t*>(std::malloc(size_t(toWidth) * size_t(toHeight) * size_t(channels))),
        std::free);
    if (!to)
        return to;
    std::vector<uint32_t> sums(static_cast<size_t>(toWidth) * static_cast<size_t>(channels));
    std::vector<uint32_t> counts(static_cast<size_t>(toWidth));
    std::vector<int32_t> column(static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x)
        column[size_t(x)] = int32_t(int64_t(x) * toWidth / width);
    const uint8_t* row = from.firstRow;
    int32_t y = 0;
    for (int32_t toY = 0; toY < toHeight; ++toY) {
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        const auto end = int32_t(int64_t(toY + 1) * height / toHeight);
        for (; y < end; ++y, row += from.stride) {
            const uint8_t* pixel = row;
            for (int32_t x = 0; x < width; ++x, pixel += from.step) {
                const size_t at = size_t(column[size_t(x)]);
                for (int32_t c = 0; c < channels; ++c)
                    sums[at * size_t(channels) + size_t(c)] += pixel[from.offsets[size_t(c)]];
                ++counts[at];
            }
        }
        uint8_t* out = to.get() + size_t(toY) * size_t(toWidth) * size_t(channels);
        for (size_t i = 0; i < sums.size(); ++i) {
            const uint32_t count = std::max<uint32_t>(1, counts[i / size_t(channels)]);
            out[i] = uint8_t((sums[i] + count / 2) / count);
        }
    }
    return to;
}

/// The layouts of the colour and alpha bytes of an image of 8-bit channels
/// in its own memory; false for any other image.
bool layoutsOf(peru::gui::IImage* image, bool withAlpha, SPixelLayout& colour,
               SPixelLayout& alpha) {
    auto* rgba = peru::query<peru::gui::IRGBAImage>(image);
    if (!rgba)
        return false;
    const peru::P<peru::gui::IRGBAPixelFormat> format = rgba->getRGBAPixelFormat();
    const int32_t bits = format->getBitsPerPixel();
    if ((bits != 24 && bits != 32) || format->getRedBits() != 8 || format->getGreenBits() != 8 ||
        format->getBlueBits() != 8 || (withAlpha && format->getAlphaBits() != 8) ||
        format->getRedOffset() % 8 || format->getGreenOffset() % 8 ||
        format->getBlueOffset() % 8 || format->getAlphaOffset() % 8)
        return false;
    colour.firstRow = alpha.firstRow = rgba->getFirstRow();
    colour.stride = alpha.stride = rgba->getStride();
    colour.step = alpha.step = bits / 8;
    colour.offsets = {format->getRedOffset() / 8, format->getGreenOffset() / 8,
                      format->getBlueOffset() / 8};
    alpha.offsets = {format->getAlphaOffset() / 8};
    return true;
}

/// Any other image, converted row by row to R, G, B, A bytes in `bytes`.
void convertThroughScan(peru::gui::IImage* image, std::vector<uint8_t>& bytes,
                        SPixelLayout& colour, SPixelLayout& alpha) {
    peru::gui::CRGBAPixelFormat format(32, 8, 0, 8, 8, 8, 16, 8, 24);
    peru::P<peru::gui::IImageScan> scan = image->createScan(&format, nullptr, nullptr);
    const peru::gui::SImageSize pictureSize = image->getSize();
    const size_t rowBytes = size_t(pictureSize.width) * 4;
    bytes.resize(rowBytes * size_t(pictureSize.height));
    for (int32_t y = 0; y < pictureSize.height && scan->next(); ++y)
        std::memcpy(bytes.data() + rowBytes * size_t(y), scan->getRow(0), rowBytes);
    colour = {bytes.data(), int64_t(rowBytes), 4, {0, 1, 2}};
    alpha = {bytes.data(), int64_t(rowBytes), 4, {3}};
}

/// `pixels` (`width` x `height`, `channels` bytes each) turned upright by an EXIF
/// orientation: 6 a quarter clockwise, 8 a quarter anticlockwise, 3 half a turn; the
/// others (mirrored ones too, as the editor's loader takes them) stay. `width` and
/// `height` become the turned picture's.
CPreviewPictureEvent::Pixels turnUpright(CPreviewPictureEvent::Pixels pixels, int32_t& width,
                                         int32_t& height, int32_t channels, int orientation) {
    if (!pixels || (orientation != 3 && orientation != 6 && orientation != 8))
        return pixels;
    const bool quarter = orientation != 3;
    const int32_t toWidth = quarter ? height : width;
    const int32_t toHeight = quarter ? width : height;
    CPreviewPictureEvent::Pixels to(
        static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * size_t(channels))),
        std::free);
    if (!to)
        return to;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int32_t toX = width - 1 - x, toY = height - 1 - y;  // half a turn
            if (orientation == 6) {
                toX = height - 1 - y;
                toY = x;
            } else if (orientation == 8) {
                toX = y;
                toY = width - 1 - x;
            }
            std::memcpy(to.get() + (size_t(toY) * size_t(toWidth) + size_t(toX)) * size_t(channels),
                        pixels.get() + (size_t(y) * size_t(width) + size_t(x)) * size_t(channels),
                        size_t(channels));
        }
    width = toWidth;
    height = toHeight;
    return to;
}

}  // namespace

wxEventTypeTag<CPreviewPictureEvent> CPreviewPictureEvent::eventType() {
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<CPreviewPictureEvent>(type);
}

CPreviewPictureEvent::CPreviewPictureEvent()
    : wxEvent(0, eventType()), rgb(nullptr, std::free), alpha(nullptr, std::free) {}

wxEvent* CPreviewPictureEvent::Clone() const {
    auto* copy = new CPreviewPictureEvent;
    copy->width = width;
    copy->height = height;
    copy->generation = generation;
    return copy;
}

CFileFoldersCtrlDialog::CPreviewThread::CPreviewThread(CFileFoldersCtrlDialog* dialog,
                                                      const peru::IURI* uri,
                                                      const peru::P<peru::IFileSystem>& fileSystem,
                                                      int64_t generation, int32_t maxWidth,
                                                      int32_t maxHeight)
    : m_dialog(dialog), m_fileSystem(fileSystem), m_uri(uri->clone()),
      m_stopSignal(peru::createSignal()), m_generation(generation),
      m_maxWidth(std::max(1, maxWidth)), m_maxHeight(std::max(1, maxHeight)) {
    m_self = this;
    m_thread = peru::createThread(peru::bindMethod(this, &CPreviewThread::run, false));
}

CFileFoldersCtrlDialog::CPreviewThread::~CPreviewThread() = default;

void CFileFoldersCtrlDialog::CPreviewThread::run() {
    auto* picture = new CPreviewPictureEvent;
    picture->generation = m_generation;
    try {
        readPicture(*picture);
    } catch (const std::exception&) {
        // Any failure of the file system, the stream or the decoder means no
        // picture; the pane shows its title again.
        picture->rgb.reset();
        picture->alpha.reset();
    }
    if (stopped())
        delete picture;
    else
        m_dialog->previewLoaded(this, picture);
    m_done = true;
    // The last act: the object may go with this reference.
    peru::P<CPreviewThread> self = std::move(m_self);
}

peru::P<peru::IInStream>
CFileFoldersCtrlDialog::CPreviewThread::openSource(peru::IFileObject* file,
                                                   peru::P<peru::IURI>& decoderURI) {
    decoderURI = m_uri;
    if (auto* previewable = peru::query<peru::IFilePreviewObject>(file)) {
        peru::P<peru::IFilePreview> preview = previewable->getPreview(kPreviewSide, kPreviewSide);
        peru::P<peru::IURI> previewURI = preview ? preview->getURI() : nullptr;
        if (previewURI) {
            if (peru::P<peru::IInStream> stream = openInStream(m_fileSystem.get(), previewURI.get())) {
                decoderURI = withMimeTypeQuery(previewURI.get(), preview->getMimeType());
                return stream;
            }
        }
    }
    return openInStream(m_fileSystem.get(), m_uri.get());
}

void CFileFoldersCtrlDialog::CPreviewThread::readPicture(CPreviewPictureEvent& picture) {
    peru::P<peru::IFileObject> file = m_fileSystem->getFileObject(m_uri.get());
    if (!file || stopped())
        return;
    const int64_t size = file->getSize();
    if (size >= kMaxPreviewBytes)
        return;

    peru::P<peru::IURI> decoderURI;
    peru::P<peru::IInStream> source = openSource(file.get(), decoderURI);
    if (!source || stopped())
        return;
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(0);
    if (size > 0)
        block->reserve(int32_t(size));
    uint8_t buffer[kCopyBlock];
    int64_t copied = 0;
    for (;;) {
        if (stopped())
            return;
        const int32_t n = source->read(buffer, kCopyBlock);
        if (n <= 0)
            break;
        // The size was read before the copy: a file that grew meanwhile is
        // dropped at the limit, so the memory bound holds.
        copied += n;
        if (copied >= kMaxPreviewBytes)
            return;
        block->append(buffer, n);
    }
    if (source->isClosed() || stopped())
        return;
    source->close();
    // Photos stored sideways say so in their EXIF; the pane shows them as the editor does.
    const int orientation = peru::gui::format::jpg::readExifOrientation(
        block->getData(), size_t(std::max(0, block->getSize())));
    const bool quarterTurn = orientation == 6 || orientation == 8;
    auto memory = peru::newObject<peru::CMemoryIOStream>(block.get(), decoderURI.get());

    peru::P<peru::gui::IImage> image =
        peru::gui::getImageManager()->tryLoadImage(memory.get(), peru::gui::SImageLoadOptions());
    if (!image || stopped())
        return;
    const peru::gui::SImageSize pictureSize = image->getSize();
    if (pictureSize.width < 1 || pictureSize.height < 1)
        return;
    // A format without alpha bits is opaque, whatever the flag says.
    auto* rgba = peru::query<peru::gui::IRGBAImage>(image.get());
    const bool transparent =
        !image->isOpaque() && !(rgba && rgba->getRGBAPixelFormat()->getAlphaBits() == 0);
    SPixelLayout colour, alpha;
    std::vector<uint8_t> converted;
    if (!layoutsOf(image.get(), transparent, colour, alpha))
        convertThroughScan(image.get(), converted, colour, alpha);
    if (stopped())
        return;
    // The pane never shows more than the screen: a larger picture is
    // reduced here rather than carried whole to the GUI thread.
    const int32_t shownWidth = quarterTurn ? pictureSize.height : pictureSize.width;
    const int32_t shownHeight = quarterTurn ? pictureSize.width : pictureSize.height;
    const double scale =
        std::min({1.0, double(m_maxWidth) / shownWidth, double(m_maxHeight) / shownHeight});
    int32_t width = std::max(1, int32_t(pictureSize.width * scale));
    int32_t height = std::max(1, int32_t(pictureSize.height * scale));
    CPreviewPictureEvent::Pixels rgb = resample(colour, pictureSize.width, pictureSize.height, width, height);
    CPreviewPictureEvent::Pixels opacity(nullptr, std::free);
    if (transparent)
        opacity = resample(alpha, pictureSize.width, pictureSize.height, width, height);
    if (!rgb || (transparent && !opacity))
        return;
    if (stopped())
        return;
    int32_t alphaWidth = width, alphaHeight = height;
    rgb = turnUpright(std::move(rgb), width, height, 3, orientation);
    if (transparent)
        opacity = turnUpright(std::move(opacity), alphaWidth, alphaHeight, 1, orientation);
    if (!rgb || (transparent && !opacity))
        return;
    picture.width = width;
    picture.height = height;
    picture.rgb = std::move(rgb);
    picture.alpha = std::move(opacity);
}

}  // namespace common::dialog::wx
