// platform/dskb/iso_image.cpp: libisofs image trees from a project's content.
#include "platform/dskb/iso_image.h"

#include <cstdint>
#include <memory>

#include <libisofs/libisofs.h>

#include "platform/dskb/content.h"
#include "platform/dskb/error.h"
#include "platform/dskb/libraries.h"
#include "platform/dskb/log.h"
#include "platform/dskb/progress.h"

namespace dskb2 {

namespace {

/// Throws for a libisofs result below 0, with libisofs's text in the log.
void check(int result, int32_t code, const std::string& what, CLog& log) {
    if (result >= 0)
        return;
    drainLibraryMessages(log);
    const std::string text = what + ": " + iso_error_to_msg(result);
    log.add("libisofs: " + text);
    throw CError(code, text);
}

struct SImageTree {
    const CContent& content;
    IsoImage* image;
    CProgress& progress;
    CLog& log;
    int64_t filesDone = 0;
    int64_t files = 0;

    void add(IsoDir* parent, const SContentNode& folder) {
        for (const auto& [name, child] : folder.children) {
            if (child.folder) {
                IsoDir* dir = nullptr;
                check(iso_tree_add_new_dir(parent, name.c_str(), &dir), 1,
                      "cannot make the folder " + name, log);
                add(dir, child);
                continue;
            }
            check(iso_tree_add_new_node(image, parent, name.c_str(), child.localPath.c_str(),
                                        nullptr),
                  34, "cannot add " + child.localPath, log);
            progress.report(DSKB_PHASE_BUILDING, double(++filesDone) / double(files));
        }
    }
};

}  // namespace

::burn_source* makeIsoImageSource(const CContent& content, CProgress& progress, CLog& log) {
    startLibraries();
    progress.report(DSKB_PHASE_BUILDING, 0);
    const std::string title = content.volumeTitle();
    IsoImage* raw = nullptr;
    check(iso_image_new(title.c_str(), &raw), 3, "cannot make an image", log);
    std::unique_ptr<IsoImage, void (*)(IsoImage*)> image(raw, iso_image_unref);
    // The files' contents, not links to them, go onto the disc.
    iso_tree_set_follow_symlinks(raw, 1);
    SImageTree tree{content, raw, progress, log};
    tree.files = std::max<int64_t>(1, content.fileCount());
    tree.add(iso_image_get_root(raw), content.root());

    IsoWriteOpts* rawOptions = nullptr;
    check(iso_write_opts_new(&rawOptions, 2), 3, "cannot make image options", log);
    std::unique_ptr<IsoWriteOpts, void (*)(IsoWriteOpts*)> options(rawOptions, iso_write_opts_free);
    iso_write_opts_set_iso_level(rawOptions, 3);  // files of 4 GiB and more
    iso_write_opts_set_rockridge(rawOptions, 1);
    iso_write_opts_set_joliet(rawOptions, 1);
    iso_write_opts_set_joliet_longer_paths(rawOptions, 1);
    iso_write_opts_set_relaxed_vol_atts(rawOptions, 1);  // the title as given
    iso_write_opts_set_joliet_long_names(rawOptions, 1);
    progress.report(DSKB_PHASE_BUILDING, 1);  // before the generating thread starts
    ::burn_source* source = nullptr;
    check(iso_image_create_burn_source(raw, rawOptions, &source), 1, "cannot start the image", log);
    return source;
}

}  // namespace dskb2
