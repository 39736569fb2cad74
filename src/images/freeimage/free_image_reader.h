// images/freeimage/free_image_reader.h: the FreeImage reader and its factory.
#pragma once

#include <map>
#include <string>

#include "images/freeimage/i_free_image_reader.h"
#include "peru/object.h"
#include "peru/p.h"

struct FIBITMAP;

namespace freeimage {

/// `IFreeImageReader` over one file (a UTF-16 path, handed to FreeImage as
/// UTF-8). The format comes from the file name; PICT and CUT files are
/// refused (their decoders hang on damaged data), and so are PSD and JPEG XR
/// (their readers walk EXIF unchecked). JPEG and WebP files reach FreeImage
/// without their EXIF blocks
/// (`loadScreened`): their orientation, model and dates come from the
/// project's bounded EXIF walker, and a damaged block leaves the picture
/// loadable with its orientation unknown. Tags of earlier loads stay;
/// a later load overwrites those it reads again. Pictures above the picture budget
/// by their header are refused before their pixels are decoded, and so is a JPEG
/// whose bytes cannot hold the blocks its frame declares (a JPEG's header is read
/// without FreeImage, whose header load allocates a progressive picture's
/// coefficients); so are the
/// formats whose size cannot be read before decoding (IFF, WBMP, XBM, DDS,
/// SGI, JPEG 2000; GIF and MNG sizes are read from their first bytes). Made by
/// `createFreeImageReader`; confined to one thread at a time. Raises `CError`.
class IMAGES_FREEIMAGE_EXPORT CFreeImageReader : public peru::CObject,
                                                 public virtual IFreeImageReader {
public:
    explicit CFreeImageReader(std::u16string path);
    ~CFreeImageReader() override;

    void load() override;
    void loadMetadata() override;
    bool probe() override;
    void setRotation(double radians) override { m_rotation = radians; }
    int32_t getWidth() override;
    int32_t getHeight() override;
    void setSize(int32_t width, int32_t height) override;
    void copyPixels(uint8_t* dest, int32_t stride) override;
    void unload() override;
    const char* getDateTime() override;
    const char* getModel() override;
    int32_t getOrientation() override;
    void setBackgroundAlpha(int32_t alpha) override { m_backgroundAlpha = alpha; }
    SPictureRect getPictureRect() override;

private:
    /// The file as a bitmap with its tags read; without pixels only the
    /// header where the format can skip them.
    FIBITMAP* open(bool withPixels = true);
    void readAllTags(FIBITMAP* bitmap);
    void readTags(FIBITMAP* bitmap, int model);
    void layOut();
    const char* textTag(const char* key) const;

    std::u16string m_path;
    std::map<std::string, std::string> m_textTags;
    std::map<std::string, int64_t> m_numberTags;
    FIBITMAP* m_bitmap = nullptr;
    int32_t m_bitmapWidth = 0;
    int32_t m_bitmapHeight = 0;
    int32_t m_fittedWidth = 0;
    int32_t m_fittedHeight = 0;
    int32_t m_offsetX = 0;
    int32_t m_offsetY = 0;
    double m_rotation = 0.0;
    int m_format = -1;
    int32_t m_targetWidth = 0;
    int32_t m_targetHeight = 0;
    int32_t m_backgroundAlpha = 255;
};

/// A new reader of the file at `path`, nothing loaded yet.
IMAGES_FREEIMAGE_EXPORT peru::P<IFreeImageReader> createFreeImageReader(const std::u16string& path);

}  // namespace freeimage
