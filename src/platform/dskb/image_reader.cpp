// platform/dskb/image_reader.cpp: libisofs image import, top level or one
// folder at a time.
#include "platform/dskb/image_reader.h"

#include <cstdint>
#include <memory>

#include <libisofs/libisofs.h>

#include "platform/dskb/error.h"
#include "platform/dskb/libraries.h"

namespace dskb2 {

namespace {

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

SImageListing readImage(const std::string& imagePath, const std::string& folder) {
    startLibraries();
    IsoDataSource* rawSource = nullptr;
    if (iso_data_source_new_from_file(imagePath.c_str(), &rawSource) < 0)
        throw CError(38, "cannot open the image " + imagePath);
    Owned<IsoDataSource> source(rawSource, iso_data_source_unref);
    IsoReadOpts* rawOptions = nullptr;
    if (iso_read_opts_new(&rawOptions, 0) < 0)
        throw CError(3, "cannot make read options");
    Owned<IsoReadOpts> options(rawOptions, iso_read_opts_free);
    iso_read_opts_set_preferjoliet(rawOptions, 0);
    IsoImage* rawImage = nullptr;
    if (iso_image_new("", &rawImage) < 0)
        throw CError(3, "cannot make an image");
    Owned<IsoImage> image(rawImage, iso_image_unref);
    const int imported = iso_image_import(rawImage, rawSource, rawOptions, nullptr);
    if (imported < 0)
        throw CError(38,
                     "the image " + imagePath + " cannot be read: " + iso_error_to_msg(imported));

    SImageListing listing;
    const char* volumeId = iso_image_get_volume_id(rawImage);
    listing.volumeId = volumeId ? volumeId : "";
    while (!listing.volumeId.empty() && listing.volumeId.back() == ' ')
        listing.volumeId.pop_back();
    IsoNode* node = nullptr;
    const std::string path = folder.empty() ? "/" : folder;
    if (iso_tree_path_to_node(rawImage, path.c_str(), &node) != 1 ||
        iso_node_get_type(node) != LIBISO_DIR)
        throw CError(6, "the image holds no folder " + path);
    IsoDirIter* rawIter = nullptr;
    if (iso_dir_get_children(reinterpret_cast<IsoDir*>(node), &rawIter) < 0)
        throw CError(38, "cannot list " + path);
    Owned<IsoDirIter> iter(rawIter, iso_dir_iter_free);
    IsoNode* child = nullptr;
    while (iso_dir_iter_next(rawIter, &child) == 1) {
        SImageEntry entry;
        entry.name = iso_node_get_name(child);
        entry.folder = iso_node_get_type(child) == LIBISO_DIR;
        if (iso_node_get_type(child) == LIBISO_FILE)
            entry.size = iso_file_get_size(reinterpret_cast<IsoFile*>(child));
        listing.entries.push_back(std::move(entry));
    }
    return listing;
}

}  // namespace dskb2
