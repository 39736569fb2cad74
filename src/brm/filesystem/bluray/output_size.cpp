// brm/filesystem/bluray/output_size.cpp: the choice among the disc's picture sizes.
#include "brm/filesystem/bluray/output_size.h"

#include <algorithm>
#include <vector>

namespace brm::filesystem::bluray {

SOutputSize chooseOutputSize(bool ntsc, int32_t displayWidth, int32_t inputWidth,
                             int32_t inputHeight) {
    std::vector<SOutputSize> sizes;
    if (displayWidth >= 1440)
        sizes.push_back({1920, 1080});
    sizes.push_back({1280, 720});
    sizes.push_back(ntsc ? SOutputSize{720, 480} : SOutputSize{720, 576});
    const int n = int(sizes.size());
    if (inputWidth == 0 || inputHeight == 0)
        return sizes.front();
    if (inputWidth < sizes.back().width && inputHeight < sizes.back().height)
        return sizes.back();
    // The first (largest-first) size that is no smaller than the input, in each direction.
    int fitsWidth = n - 1, fitsHeight = n - 1;
    for (int k = n - 2; k >= 0; --k) {
        if (sizes[k].width < inputWidth)
            fitsWidth = k;
        if (sizes[k].height < inputHeight)
            fitsHeight = k;
    }
    return sizes[std::max(std::min(fitsWidth, fitsHeight) - 1, 0)];
}

}  // namespace brm::filesystem::bluray
