// images/freeimage/picture_data_check.h: whether a picture file holds all of its
// picture, not only a header that reads: a copy cut short decodes to a grey rest.
#pragma once

#include <string>

#include "images_freeimage_export.h"

namespace freeimage {

/// False for a JPEG whose picture data stops short or that its decoder finds
/// damaged; true for every other file (their decoders refuse what they cannot
/// read). A JPEG that ends in its end marker is taken at once; any other is
/// decoded at its smallest scale and judged by the decoder's complaints. Any
/// thread; never raises.
IMAGES_FREEIMAGE_EXPORT bool hasWholePictureData(const std::u16string& path);

}  // namespace freeimage
