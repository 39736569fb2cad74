// peru/gui/format/image_manager.cpp: asking loaders and savers newest first.
#include "peru/gui/format/image_manager.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/file_error.h"
#include "peru/global_obj_factory.h"
#include "peru/gui/format/bitmap_image_saver.h"
#include "peru/gui/format/tga_image_loader.h"
#include "peru/i_resetable_in_stream.h"
#include "peru/object_error.h"
#include "peru/resetable_in_stream_emulator.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

// Keeps a list of loaders and a list of savers and offers each request to them from the highest
// index down, so the last one added is asked first. tryLoadImage and saveImage report that no
// entry took the request by null or false; loadImage and saveImageOrFail build on them and turn
// that result into CFileFormatNotSupportedError. Stream loads share one input and so rewind it
// between loaders, while URI loads hand each loader the URI itself. The global manager starts with
// one loader and one saver in its lists.
bool removeFrom(IArray* array, IBase* element) {
    int32_t index = array->indexOf(element);
    if (index < 0)
        return false;
    // Takes out one entry per call, so an element added twice is still registered once afterwards.
    array->removeAt(index);
    return true;
}

}  // namespace

CImageManager::CImageManager() : m_loaders(newObject<CArray>()), m_savers(newObject<CArray>()) {}

CImageManager::~CImageManager() = default;

P<IImage> CImageManager::tryLoadImage(IInStream* stream, const SImageLoadOptions& options) {
    if (!stream)
        throw CInvalidArgError(String("stream"), String("tryLoadImage"), this);
    int32_t count = m_loaders->getCount();
    P<IInStream> input(stream);
    P<IResetableInStream> resetable(query<IResetableInStream>(stream));
    // A single loader reads the input only once, so a plain stream goes to it unwrapped.
    if (!resetable && count > 1) {
        auto emulator = newObject<CResetableInStreamEmulator>(stream);
        resetable = emulator;
        // The loaders must read through the emulator from here on: the marker below is made by it,
        // and resetting it would not rewind reads made directly on the bare stream.
        input = emulator;
    }
    P<IStreamMarker> marker;
    for (int32_t i = count - 1; i >= 0; --i) {
        // The marker is made once, before the first loader reads. With three loaders i runs 2, 1,
        // 0: the marker is made at 2, the input is reset after 2 and after 1, and loader 0 is
        // followed by no reset, so after a failed load the input stands where that loader left it.
        if (i > 0 && !marker && resetable)
            marker = resetable->createMarker();
        auto* loader = cast<IImageLoader>(m_loaders->get(i));
        if (P<IImage> image = loader->tryLoadImage(input.get(), options))
            return image;
        if (i > 0 && marker)
            resetable->reset(marker.get());
    }
    return nullptr;
}

P<IImage> CImageManager::tryLoadImage(const IURI* uri, const SImageLoadOptions& options) {
    if (!uri)
        throw CInvalidArgError(String("uri"), String("tryLoadImage"), this);
    for (int32_t i = m_loaders->getCount() - 1; i >= 0; --i) {
        auto* loader = cast<IImageLoader>(m_loaders->get(i));
        if (P<IImage> image = loader->tryLoadImage(uri, options))
            return image;
    }
    return nullptr;
}

P<IImage> CImageManager::loadImage(IInStream* stream, const SImageLoadOptions& options) {
    P<IImage> image = tryLoadImage(stream, options);
    // The stream is not null here, since tryLoadImage has already thrown for a null one.
    if (!image)
        throw CFileFormatNotSupportedError(stream->getURI().get());
    return image;
}

P<IImage> CImageManager::loadImage(const IURI* uri, const SImageLoadOptions& options) {
    P<IImage> image = tryLoadImage(uri, options);
    if (!image)
        throw CFileFormatNotSupportedError(uri);
    return image;
}

bool CImageManager::canSaveImage(IBase* format, const SImageLoadOptions& options) {
    for (int32_t i = m_savers->getCount() - 1; i >= 0; --i) {
        if (cast<IImageSaver>(m_savers->get(i))->canSaveImage(format, options))
            return true;
    }
    return false;
}

bool CImageManager::saveImage(IImage* image, IOutStream* stream, IBase* format,
                              const SImageLoadOptions& options) {
    for (int32_t i = m_savers->getCount() - 1; i >= 0; --i) {
        auto* saver = cast<IImageSaver>(m_savers->get(i));
        // A saver that accepts the format but then returns false does not end the search; the one
        // added before it is asked next.
        if (saver->canSaveImage(format, options) &&
            saver->saveImage(image, stream, format, options))
            return true;
    }
    return false;
}

bool CImageManager::saveImage(IImage* image, const IURI* uri, IBase* format,
                              const SImageLoadOptions& options) {
    for (int32_t i = m_savers->getCount() - 1; i >= 0; --i) {
        auto* saver = cast<IImageSaver>(m_savers->get(i));
        if (saver->canSaveImage(format, options) && saver->saveImage(image, uri, format, options))
            return true;
    }
    return false;
}

void CImageManager::saveImageOrFail(IImage* image, IOutStream* stream, IBase* format,
                                    const SImageLoadOptions& options) {
    if (!saveImage(image, stream, format, options))
        throw CFileFormatNotSupportedError(stream->getURI().get());
}

void CImageManager::saveImageOrFail(IImage* image, const IURI* uri, IBase* format,
                                    const SImageLoadOptions& options) {
    if (!saveImage(image, uri, format, options))
        throw CFileFormatNotSupportedError(uri);
}

// Index -1 puts the loader at the end of the list, which the backward loops need in order to ask
// the newest first.
void CImageManager::addImageLoader(IImageLoader* loader) { m_loaders->insert(-1, loader); }

bool CImageManager::removeImageLoader(IImageLoader* loader) {
    return removeFrom(m_loaders.get(), loader);
}

void CImageManager::addImageSaver(IImageSaver* saver) { m_savers->insert(-1, saver); }

bool CImageManager::removeImageSaver(IImageSaver* saver) {
    return removeFrom(m_savers.get(), saver);
}

namespace {

P<IImageManager> createImageManager() {
    auto manager = newObject<CImageManager>();
    manager->addImageLoader(newObject<CTGAImageLoader>().get());
    manager->addImageSaver(newObject<CBitmapImageSaver>().get());
    return manager;
}

}  // namespace

const P<IImageManager>& getImageManager() {
    // The address of this static is the registry key, so it differs from the key of every other
    // accessor.
    static char key;
    return getGlobalObject<IImageManager>(&key, &createImageManager);
}

std::vector<P<IBase>> CImageManager::getPartsForTesting() {
    std::vector<P<IBase>> parts;
    for (IArray* list : {m_loaders.get(), m_savers.get()}) {
        for (int32_t i = 0; i < list->getCount(); ++i)
            parts.emplace_back(list->get(i));
    }
    return parts;
}

}  // namespace peru::gui
