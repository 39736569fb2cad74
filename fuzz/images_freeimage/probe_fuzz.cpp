// Probes arbitrary bytes as a picture file, reads its tags, loads what the probe takes
// fitted into a small box, and checks that it holds its whole picture: the first byte
// picks the name's extension (the reader takes the format from the name), the rest is
// the file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "images/freeimage/error.h"
#include "images/freeimage/free_image_reader.h"
#include "images/freeimage/picture_data_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kExtensions[] = {"jpg", "png", "bmp",  "gif", "tif",
                                              "psd", "tga", "webp", "mng", "ico"};
    if (size == 0)
        return 0;
    const std::string extension =
        std::string(".") + kExtensions[data[0] % (sizeof kExtensions / sizeof *kExtensions)];
    std::string path = std::string(P_tmpdir) + "/lumi-probe-XXXXXX" + extension;
    const int file = mkstemps(path.data(), int(extension.size()));
    if (file < 0)
        return 0;
    const bool written = write(file, data + 1, size - 1) == ssize_t(size - 1);
    close(file);
    if (written) {
        const std::u16string name(path.begin(), path.end());
        auto reader = freeimage::createFreeImageReader(name);
        reader->loadMetadata();
        if (reader->probe()) {
            reader->setSize(64, 48);
            try {
                reader->load();
            } catch (const freeimage::CError&) {
                // a file the probe takes may still fail to decode
            }
        }
        freeimage::hasWholePictureData(name);
    }
    unlink(path.c_str());
    return 0;
}
