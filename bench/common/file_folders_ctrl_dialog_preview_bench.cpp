// The file and folder dialog's preview of a JPEG of about 9 MiB (random
// noise made by ImageMagick), timed from the selection of its row to the
// picture handed to the preview pane, against `djpeg -outfile /dev/null`
// decoding the same file in the same run. Counter "vs_djpeg" (goal at most
// 1.5); "bytes" gives the file's size.
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <glib.h>

#include "bench_gui.h"
#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/dialog/wx/file_folders_ctrl_dialog.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/jpg/jpg_loader.h"
#include "peru/win32/file_system_paths.h"

namespace {

using common::dialog::wx::CFileFoldersCtrlDialog;
using Clock = std::chrono::steady_clock;

constexpr const char* kPicture = "noise.jpg";

/// A folder holding the picture, made once and removed at exit; empty when
/// ImageMagick could not make it.
const std::string& previewBenchFolder() {
    static const std::string path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumi-preview-bench-XXXXXX").string();
        std::string made = mkdtemp(pattern.data());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(previewBenchFolder(), ignored);
        });
        // Noise at quality 92 takes about 1.75 bytes a pixel: 5.4 million
        // pixels give about 9 MiB, below the 10 MiB the preview accepts.
        const std::string command = "convert -size 2700x2000 xc: +noise Random -quality 92 '" +
                                    made + "/" + kPicture + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            return std::string();
        return made;
    }();
    return path;
}

bool startPreviewBenchApp() {
    static bool started = [] {
        if (!lumi_bench::startBenchApp("common_preview_bench"))
            return false;
        // The editor registers its loaders at start-up.
        peru::gui::getImageManager()->addImageLoader(
            peru::newObject<peru::gui::format::jpg::CJPGLoader>().get());
        return true;
    }();
    return started;
}

void pumpUntil(const std::function<bool()>& done) {
    const auto limit = Clock::now() + std::chrono::seconds(20);
    while (!done() && Clock::now() < limit)
        g_main_context_iteration(nullptr, FALSE);
}

void BM_PreviewNineMiBJpeg(benchmark::State& state) {
    const std::string& folder = previewBenchFolder();
    if (folder.empty()) {
        state.SkipWithError("ImageMagick could not make the picture");
        return;
    }
    if (!startPreviewBenchApp()) {
        state.SkipWithError("no display");
        return;
    }
    const std::string picture = folder + "/" + kPicture;
    auto* dialog = new CFileFoldersCtrlDialog(nullptr, common::dialog::wx::kFileDialogPreview,
                                              wxLC_SINGLE_SEL);
    auto fileSystem = peru::newObject<lumi_bench::CBenchRootedFileSystem>(folder);
    dialog->addFileSystem(peru::String(u"Bench"), fileSystem, peru::getIconFactory(), false, 0);
    common::components::wx::CFilesFoldersListCtrl* list = dialog->getList();
    list->folderSelected(peru::win32::toFileURI(folder, true).get());
    pumpUntil([&] { return !list->isFetching() && list->GetItemCount() == 1; });
    if (list->GetItemCount() != 1) {
        state.SkipWithError("the list did not show the picture");
        delete dialog;
        return;
    }

    double preview = 0;
    double djpeg = 0;
    for (auto _ : state) {
        list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        pumpUntil([] { return false == g_main_context_pending(nullptr); });
        const int32_t shown = dialog->getPicturesShownForTesting();
        auto start = Clock::now();
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        pumpUntil([&] { return dialog->getPicturesShownForTesting() > shown; });
        preview += std::chrono::duration<double>(Clock::now() - start).count();
        if (dialog->getPicturesShownForTesting() == shown) {
            state.SkipWithError("the preview did not arrive");
            break;
        }
        start = Clock::now();
        if (std::system(("djpeg -outfile /dev/null '" + picture + "'").c_str()) != 0) {
            state.SkipWithError("djpeg failed");
            break;
        }
        djpeg += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["vs_djpeg"] = djpeg > 0 ? preview / djpeg : 0;
    state.counters["djpeg_ms"] = 1000 * djpeg / double(state.iterations());
    state.counters["bytes"] = double(std::filesystem::file_size(picture));
    delete dialog;
}
BENCHMARK(BM_PreviewNineMiBJpeg)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
