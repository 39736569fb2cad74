// Hands arbitrary bytes to an image manager with every picture loader, under
// a name the first byte picks (or none), as the program does with a file
// whose format it does not know: each loader probes the stream in turn.
#include "image_fuzz.h"
#include "peru/gui/format/gif_image_loader.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/gui/format/mng/mng_loader.h"
#include "peru/gui/format/tga_image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size < 1 || size > lumi_fuzz::kMaxInput)
        return 0;
    static const char* const kNames[] = {nullptr,           "file:///input.gif",
                                         "file:///input.tga", "file:///input.jpg",
                                         "file:///input.png", "file:///input.jng",
                                         "file:///input.bin"};
    auto manager = newObject<gui::CImageManager>();
    manager->addImageLoader(newObject<gui::CTGAImageLoader>().get());
    manager->addImageLoader(newObject<gui::CGIFImageLoader>().get());
    manager->addImageLoader(newObject<gui::format::jpg::CJPGLoader>().get());
    manager->addImageLoader(newObject<gui::format::mng::CMNGLoader>().get());
    lumi_fuzz::loadWith(*manager, data + 1, size - 1, kNames[data[0] % 7]);
    return 0;
}
