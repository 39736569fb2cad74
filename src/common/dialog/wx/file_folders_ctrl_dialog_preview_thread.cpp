// common/dialog/wx/file_folders_ctrl_dialog_preview_thread.cpp: reading and
// decoding a previewed picture off the GUI thread.
#include "common/dialog/wx/file_folders_ctrl_dialog_preview_thread.h"

#include <cstdlib>
#include <cstring>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/i_rgba_image.h"
#include "peru/gui/format/image_manager.h"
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

/// The pixels of an image of 8-bit channels, straight from its memory:
/// R, G, B bytes to `rgb`, alpha bytes to `alpha` when it is set. False for
/// any other image.
bool copyEightBitChannels(peru::gui::IImage* image, uint8_t* rgb, uint8_t* alpha) {
    auto* rgba = peru::query<peru::gui::IRGBAImage>(image);
    if (!rgba)
        return false;
    const peru::P<peru::gui::IRGBAPixelFormat> format = rgba->getRGBAPixelFormat();
    const int32_t bits = format->getBitsPerPixel();
    if ((bits != 24 && bits != 32) || format->getRedBits() != 8 || format->getGreenBits() != 8 ||
        format->getBlueBits() != 8 || (alpha && format->getAlphaBits() != 8))
        return false;
    const int32_t step = bits / 8;
    const int32_t red = format->getRedOffset() / 8, green = format->getGreenOffset() / 8,
                  blue = format->getBlueOffset() / 8, opacity = format->getAlphaOffset() / 8;
    const peru::gui::SImageSize size = image->getSize();
    const uint8_t* row = rgba->getFirstRow();
    const bool plainRows = step == 3 && red == 0 && green == 1 && blue == 2 && !alpha;
    for (int32_t y = 0; y < size.height; ++y, row += rgba->getStride()) {
        uint8_t* to = rgb + size_t(y) * size_t(size.width) * 3;
        if (plainRows) {
            std::memcpy(to, row, size_t(size.width) * 3);
            continue;
        }
        const uint8_t* from = row;
        for (int32_t x = 0; x < size.width; ++x, from += step, to += 3) {
            to[0] = from[red];
            to[1] = from[green];
            to[2] = from[blue];
            if (alpha)
                alpha[size_t(y) * size_t(size.width) + size_t(x)] = from[opacity];
        }
    }
    return true;
}

/// Any other image, converted row by row to R, G, B, A bytes.
void copyThroughScan(peru::gui::IImage* image, uint8_t* rgb, uint8_t* alpha) {
    peru::gui::CRGBAPixelFormat bytes(32, 8, 0, 8, 8, 8, 16, 8, 24);
    peru::P<peru::gui::IImageScan> scan = image->createScan(&bytes, nullptr, nullptr);
    const peru::gui::SImageSize size = image->getSize();
    for (int32_t y = 0; y < size.height && scan->next(); ++y) {
        const uint8_t* from = scan->getRow(0);
        for (int32_t x = 0; x < size.width; ++x, from += 4) {
            const size_t at = size_t(y) * size_t(size.width) + size_t(x);
            std::memcpy(rgb + 3 * at, from, 3);
            if (alpha)
                alpha[at] = from[3];
        }
    }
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
                                                      int64_t generation)
    : m_dialog(dialog), m_fileSystem(fileSystem), m_uri(uri->clone()),
      m_stopSignal(peru::createSignal()), m_generation(generation) {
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
    auto memory = peru::newObject<peru::CMemoryIOStream>(block.get(), decoderURI.get());

    peru::P<peru::gui::IImage> image =
        peru::gui::getImageManager()->tryLoadImage(memory.get(), peru::gui::SImageLoadOptions());
    if (!image || stopped())
        return;
    const peru::gui::SImageSize imageSize = image->getSize();
    if (imageSize.width < 1 || imageSize.height < 1)
        return;
    const size_t count = size_t(imageSize.width) * size_t(imageSize.height);
    CPreviewPictureEvent::Pixels rgb(static_cast<uint8_t*>(std::malloc(3 * count)), std::free);
    CPreviewPictureEvent::Pixels alpha(nullptr, std::free);
    if (!rgb)
        return;
    // A format without alpha bits is opaque, whatever the flag says.
    auto* rgba = peru::query<peru::gui::IRGBAImage>(image.get());
    const bool transparent =
        !image->isOpaque() && !(rgba && rgba->getRGBAPixelFormat()->getAlphaBits() == 0);
    if (transparent) {
        alpha.reset(static_cast<uint8_t*>(std::malloc(count)));
        if (!alpha)
            return;
    }
    if (!copyEightBitChannels(image.get(), rgb.get(), alpha.get()))
        copyThroughScan(image.get(), rgb.get(), alpha.get());
    picture.width = imageSize.width;
    picture.height = imageSize.height;
    picture.rgb = std::move(rgb);
    picture.alpha = std::move(alpha);
}

}  // namespace common::dialog::wx
