// Reads arbitrary bytes as a PNG, JNG or MNG file (the first byte picks the
// name), as a picture and as an animation whose first four frames are drawn (each may take up to the
// step limit of the animation context).
#include "image_fuzz.h"
#include "peru/gui/format/i_animation.h"
#include "peru/gui/format/i_animation_state.h"
#include "peru/gui/format/mng/mng_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace peru;
    if (size < 1 || size > lumi_fuzz::kMaxInput)
        return 0;
    static const char* const kNames[] = {"file:///input.mng", "file:///input.jng",
                                         "file:///input.png"};
    const char* name = kNames[data[0] % 3];
    auto loader = newObject<gui::format::mng::CMNGLoader>();
    lumi_fuzz::loadWith(*loader, data + 1, size - 1, name);
    try {
        auto stream = lumi_fuzz::memoryStream(data + 1, size - 1, name);
        if (P<gui::IAnimation> animation = loader->tryLoadAnimation(stream.get(), {})) {
            P<gui::IAnimationState> state = animation->createState();
            for (int frame = 0; frame < 4 && state->advance(); ++frame)
                if (P<gui::IImage> image = state->getImage())
                    lumi_fuzz::touchPixels(*image);
        }
    } catch (const CException&) {
        // The refusal of a bad file is the expected outcome.
    }
    return 0;
}
