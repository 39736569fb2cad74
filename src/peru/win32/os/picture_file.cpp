#include "peru/win32/os/picture_file.h"

#include <cstring>
#include <mutex>

#include <FreeImage.h>

namespace peru::win32::os {

namespace {

// A failed read answers false; FreeImage's own message would only litter
// the program's output.
void dropMessage(FREE_IMAGE_FORMAT, const char*) {}

FIBITMAP* load(const std::string& path, int32_t maxSide) {
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format != FIF_PNG && format != FIF_ICO && format != FIF_BMP)
        return nullptr;
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (!header)
        return nullptr;
    const bool fits = FreeImage_GetWidth(header) <= unsigned(maxSide) &&
                      FreeImage_GetHeight(header) <= unsigned(maxSide);
    FreeImage_Unload(header);
    return fits ? FreeImage_Load(format, path.c_str(), 0) : nullptr;
}

// Picture `index` of an icon file. An icon file's pages declare their size
// in one byte (at most 256), but a page may hold a PNG of any size: the
// decoded page is measured before it is converted.
FIBITMAP* loadIconPage(const std::string& path, int32_t index, int32_t maxSide) {
    FIMULTIBITMAP* file = FreeImage_OpenMultiBitmap(FIF_ICO, path.c_str(), FALSE, TRUE, FALSE, 0);
    if (!file)
        return nullptr;
    FIBITMAP* copy = nullptr;
    if (index < FreeImage_GetPageCount(file)) {
        if (FIBITMAP* page = FreeImage_LockPage(file, index)) {
            if (FreeImage_GetWidth(page) <= unsigned(maxSide) &&
                FreeImage_GetHeight(page) <= unsigned(maxSide))
                copy = FreeImage_ConvertTo32Bits(page);
            FreeImage_UnlockPage(file, page, FALSE);
        }
    }
    FreeImage_CloseMultiBitmap(file, 0);
    return copy;
}

FIBITMAP* load32Bits(const std::string& path, int32_t index, int32_t maxSide) {
    if (index > 0) {
        if (FreeImage_GetFileType(path.c_str(), 0) != FIF_ICO)
            return nullptr;  // other picture files hold one picture
        return loadIconPage(path, index, maxSide);
    }
    FIBITMAP* loaded = load(path, maxSide);
    if (!loaded)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    return bitmap;
}

}  // namespace

bool readPictureFile(const std::string& path, int32_t maxSide, SPicturePixels& pixels) {
    return readPictureFile(path, 0, maxSide, pixels);
}

bool readPictureFile(const std::string& path, int32_t index, int32_t maxSide,
                     SPicturePixels& pixels) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { FreeImage_SetOutputMessage(&dropMessage); });
    if (index < 0)
        return false;
    FIBITMAP* bitmap = load32Bits(path, index, maxSide);
    if (!bitmap)
        return false;
    pixels.width = int32_t(FreeImage_GetWidth(bitmap));
    pixels.height = int32_t(FreeImage_GetHeight(bitmap));
    pixels.bgra.resize(size_t(pixels.width) * size_t(pixels.height) * 4);
    // FreeImage keeps rows bottom-up.
    for (int32_t y = 0; y < pixels.height; ++y)
        std::memcpy(&pixels.bgra[size_t(y) * size_t(pixels.width) * 4],
                    FreeImage_GetScanLine(bitmap, pixels.height - 1 - y), size_t(pixels.width) * 4);
    FreeImage_Unload(bitmap);
    return true;
}

}  // namespace peru::win32::os
