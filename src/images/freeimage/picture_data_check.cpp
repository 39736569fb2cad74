// images/freeimage/picture_data_check.cpp: the end marker of a JPEG, else its decoder's
// complaints about the data.
#include "images/freeimage/picture_data_check.h"

#include <fstream>

#include <FreeImage.h>

#include "images/freeimage/metadata_screen.h"
#include "images/freeimage/quiet_free_image.h"
#include "peru/string.h"
#include "peru/win32/utf8_text.h"

namespace freeimage {

namespace {

/// Whether the file's last two bytes are the end-of-image marker FF D9. Inside the
/// coded data every FF byte is followed by 00 or a restart marker, so a file cut
/// anywhere in it cannot end so.
bool endsWithEndMarker(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 2)
        return false;
    file.seekg(-2, std::ios::end);
    char tail[2] = {};
    return bool(file.read(tail, 2)) && static_cast<unsigned char>(tail[0]) == 0xFF &&
           static_cast<unsigned char>(tail[1]) == 0xD9;
}

}  // namespace

bool hasWholePictureData(const std::u16string& path) {
    try {
        const std::string bytes = peru::win32::toUTF8Bytes(
            peru::String::fromUTF16(path.data(), static_cast<int>(path.size())));
        if (FreeImage_GetFIFFromFilename(bytes.c_str()) != FIF_JPEG)
            return true;
        if (endsWithEndMarker(bytes))
            return true;
        // Data after the end marker (some cameras append a clip) or a file cut short:
        // the decoder tells them apart. One pixel asked for: the smallest DCT scale.
        makeFreeImageQuiet();
        const unsigned before = decoderMessagesOnThisThread();
        peru::gui::format::jpg::SExifTags tags;
        FIBITMAP* bitmap = loadScreened(FIF_JPEG, bytes, 1 << 16, tags);
        if (!bitmap)
            return false;
        FreeImage_Unload(bitmap);
        return decoderMessagesOnThisThread() == before;
    } catch (...) {
        // A path that cannot be handed over is judged by the loaders, which refuse it.
        return true;
    }
}

}  // namespace freeimage
