// peru/gui/format/mng/mng_loader.cpp: name tests and the first frame as a picture.
#include "peru/gui/format/mng/mng_loader.h"

#include "peru/file_error.h"
#include "peru/gui/format/mng/mng_animation.h"
#include "peru/gui/format/mng/mng_animation_state.h"
#include "peru/stream_manager.h"
#include "peru/string.h"

namespace peru::gui::format::mng {

namespace {

// Chooses files by the extension of their URI and decodes them through `CMNGAnimation`. The URI
// overloads open a stream and pass it to the stream overloads, which look at the stream's own URI
// again. The `tryLoad` methods answer null for a file they do not take, and the `load` methods
// turn that null into `CFileFormatNotSupportedError`; errors raised while decoding pass through
// both.
constexpr int32_t kShareRead = 1;

P<CMNGAnimation> loadFromStream(IInStream* stream) {
    auto animation = newObject<CMNGAnimation>();
    // A false answer becomes null here, the one signal that callers read as "not ours".
    if (!animation->load(stream))
        return nullptr;
    return animation;
}

}  // namespace

bool isPNGOrJNG(const IURI* uri) {
    return uri && (uri->isExtension(String(".png")) || uri->isExtension(String(".jng")));
}

bool isMNGFamily(const IURI* uri) {
    return isPNGOrJNG(uri) || (uri && uri->isExtension(String(".mng")));
}

CMNGLoader::CMNGLoader() = default;
CMNGLoader::~CMNGLoader() = default;

P<IImage> CMNGLoader::tryLoadImage(IInStream* stream, const SImageLoadOptions& /*options*/) {
    P<IURI> uri = stream->getURI();
    if (!isPNGOrJNG(uri.get()))
        return nullptr;
    P<CMNGAnimation> animation = loadFromStream(stream);
    if (!animation)
        return nullptr;
    // Playback is needed only for its first frame: state and animation are dropped on return,
    // while the canvas lives on through the reference handed out.
    auto state = newObject<CMNGAnimationState>(animation.get());
    // The first frame's canvas goes to the caller without a copy.
    return state->getContext()->takeImage();
}

P<IImage> CMNGLoader::tryLoadImage(const IURI* uri, const SImageLoadOptions& options) {
    // Tested before opening, so a file with another extension is never opened.
    if (!isPNGOrJNG(uri))
        return nullptr;
    P<IInStream> stream = openInStream(uri, kShareRead);
    return tryLoadImage(stream.get(), options);
}

P<IImage> CMNGLoader::loadImage(IInStream* stream, const SImageLoadOptions& options) {
    // Null may mean a wrong extension or a failed `load`; the caller gets the same error for both.
    P<IImage> image = tryLoadImage(stream, options);
    if (!image)
        throw CFileFormatNotSupportedError(nullptr);
    return image;
}

P<IImage> CMNGLoader::loadImage(const IURI* uri, const SImageLoadOptions& options) {
    // Unlike `tryLoadImage`, this opens the file before its extension is tested.
    P<IInStream> stream = openInStream(uri, kShareRead);
    return loadImage(stream.get(), options);
}

P<IAnimation> CMNGLoader::tryLoadAnimation(IInStream* stream,
                                           const SImageLoadOptions& /*options*/) {
    P<IURI> uri = stream->getURI();
    if (!isMNGFamily(uri.get()))
        return nullptr;
    // No playback state is made here, and ".mng" is accepted as well, which the picture path turns
    // down.
    return loadFromStream(stream);
}

P<IAnimation> CMNGLoader::tryLoadAnimation(const IURI* uri, const SImageLoadOptions& options) {
    if (!isMNGFamily(uri))
        return nullptr;
    P<IInStream> stream = openInStream(uri, kShareRead);
    return tryLoadAnimation(stream.get(), options);
}

P<IAnimation> CMNGLoader::loadAnimation(IInStream* stream, const SImageLoadOptions& options) {
    P<IAnimation> animation = tryLoadAnimation(stream, options);
    if (!animation)
        throw CFileFormatNotSupportedError(nullptr);
    return animation;
}

P<IAnimation> CMNGLoader::loadAnimation(const IURI* uri, const SImageLoadOptions& options) {
    P<IInStream> stream = openInStream(uri, kShareRead);
    return loadAnimation(stream.get(), options);
}

}  // namespace peru::gui::format::mng
