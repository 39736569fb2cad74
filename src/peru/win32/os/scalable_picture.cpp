/*
 * Renders an SVG file into a BGRA pixel buffer. renderScalablePicture checks the requested size,
 * loads the whole file into memory and passes the bytes to render, which feeds them to a
 * gdk-pixbuf loader. While the loader parses, it calls fitSize back to learn the final size, so
 * the drawing is rasterised at that size. The result is then given an alpha channel if it has none
 * and copied row by row with red and blue swapped.
 */
#include "peru/win32/os/scalable_picture.h"

#include <algorithm>
#include <fstream>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace peru::win32::os {

namespace {

// Bounds each requested side, so the output is at most 1024 * 1024 * 4 bytes (4 MiB).
constexpr int32_t kMaxSide = 1024;
// Icon SVGs are small; a larger file is no icon.
constexpr std::streamsize kMaxFileBytes = 4 << 20;

struct SFit {
    int32_t width, height;
};

// Scales the picture to fit the requested box, its aspect kept.
void fitSize(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    // A 48 x 24 drawing in a 64 x 64 box has ratios 1.33 and 2.67; the smaller wins and gives 64 x
    // 32. Adding 0.5 rounds to nearest, and the minimum of 1 keeps a very thin drawing from
    // vanishing.
    const SFit* box = static_cast<const SFit*>(data);
    if (width <= 0 || height <= 0)
        return;
    const double scale = std::min(double(box->width) / width, double(box->height) / height);
    gdk_pixbuf_loader_set_size(loader, std::max(1, int(width * scale + 0.5)),
                               std::max(1, int(height * scale + 0.5)));
}

// The SVG loader by name: the file's bytes are not sniffed, so no other
// picture format is read here, whatever the MIME database says.
GdkPixbuf* render(const std::string& bytes, SFit box) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("svg", nullptr);
    if (!loader)
        return nullptr;
    // The handler gets the address of the local box, which is enough because the loader lives only
    // within this function.
    g_signal_connect(loader, "size-prepared", G_CALLBACK(fitSize), &box);
    GError* error = nullptr;
    const bool written =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                bytes.size(), &error) &&
        gdk_pixbuf_loader_close(loader, &error);
    g_clear_error(&error);  // the caller reports the missing picture
    GdkPixbuf* picture = written ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    // The loader owns its pixbuf; this extra reference keeps the picture alive after the loader is
    // released.
    if (picture)
        g_object_ref(picture);
    if (!written)
        gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
    return picture;
}

}  // namespace

bool renderScalablePicture(const std::string& path, int32_t width, int32_t height,
                           SPicturePixels& pixels) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size; an unopened file counts as 0
    // and is refused below.
    const std::streamsize size = file ? std::streamsize(file.tellg()) : 0;
    if (size <= 0 || size > kMaxFileBytes)
        return false;
    std::string bytes(size_t(size), '\0');
    if (!file.seekg(0) || !file.read(&bytes[0], size))
        return false;
    GdkPixbuf* picture = render(bytes, {width, height});
    if (!picture)
        return false;
    // Both branches give a reference of our own, so picture and rgba are each released once.
    GdkPixbuf* rgba = gdk_pixbuf_get_has_alpha(picture)
                          ? static_cast<GdkPixbuf*>(g_object_ref(picture))
                          : gdk_pixbuf_add_alpha(picture, FALSE, 0, 0, 0);
    g_object_unref(picture);
    if (!rgba || gdk_pixbuf_get_bits_per_sample(rgba) != 8 || gdk_pixbuf_get_n_channels(rgba) != 4) {
        if (rgba)
            g_object_unref(rgba);
        return false;
    }
    pixels.width = gdk_pixbuf_get_width(rgba);
    pixels.height = gdk_pixbuf_get_height(rgba);
    // Rows may be padded, so the source advances by stride while the target is packed at width *
    // 4.
    const int stride = gdk_pixbuf_get_rowstride(rgba);
    const guchar* data = gdk_pixbuf_read_pixels(rgba);
    pixels.bgra.resize(size_t(pixels.width) * size_t(pixels.height) * 4);
    // gdk-pixbuf rows are red, green, blue, alpha (not premultiplied).
    for (int32_t y = 0; y < pixels.height; ++y) {
        const guchar* from = data + ptrdiff_t(y) * stride;
        uint8_t* to = &pixels.bgra[size_t(y) * size_t(pixels.width) * 4];
        for (int32_t x = 0; x < pixels.width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    g_object_unref(rgba);
    return true;
}

}  // namespace peru::win32::os
