// The editor's commands: one update-UI pass over every command id while
// another program (xclip) owns a picture on the X11 clipboard, with the paste
// answer of this idle cycle cached against a pass that asks the clipboard
// again ("vs_uncached"; the clipboard answers from what the owner last
// offered without asking it, so both passes cost about the same, near 1);
// and duplicating 50 selected shapes
// through the clipboard's archive form against cloning the same elements
// ("vs_clone", goal 3 at most), with the archive's own part of it
// ("archive_share"). Run under a display (xvfb-run -a).
#include <chrono>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graphics/bench_support.h"
#include "graphics/clipboard.h"
#include "graphics/components/editor.h"
#include "graphics/data_object_graphic_document.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_shape.h"
#include "support/child_process.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace graphics::components {
namespace {

struct SEditorWindow {
    SEditorWindow() {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        editor = new CEditor(frame, wxID_ANY, wxPoint(0, 0), wxSize(640, 480), wxNO_BORDER);
        document = CGraphicDocument::create();
        document->setContentBox(SRect(0, 0, 400, 300));
        for (int i = 0; i < 50; ++i) {
            auto shape =
                peru::newObject<CGraphicShape>(SRect(5 + (i % 10) * 38, 5 + (i / 10) * 50, 30, 40),
                                               *wxBLACK_PEN, wxBrush(wxColour(200, 90, 20)));
            shape->addStateFlags(kStateSelectable | kStateEditable);
            document->add(shape);
        }
        editor->setDocument(document);
    }
    ~SEditorWindow() { frame->Destroy(); }
    void selectOriginals() {
        std::vector<peru::P<CGraphicElement>> originals;
        for (int i = 0; i < 50; ++i)
            originals.push_back(document->getElement(i));
        editor->setSelection(originals, true);
    }
    wxFrame* frame;
    CEditor* editor;
    peru::P<CGraphicDocument> document;
};

/// One update-UI event for every command id, as a host's menus and tools ask.
void updatePass(CEditor& editor) {
    for (int id = kCmdFirstCommand; id <= kCmdLastCommand; ++id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(&editor);
        editor.GetEventHandler()->ProcessEvent(event);
    }
}

void BM_EditorUpdatePassWithOutsidePicture(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    lumi_test::CTempFolder folder;
    const std::string picture = folder.path() + "/picture.png";
    wxImage(64, 48).SaveFile(picture, wxBITMAP_TYPE_PNG);
    lumi_test::CChildProcess xclip(
        {"xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", picture});
    // Asked between loop runs: a question inside one would nest in the
    // toolkit's own wait for the answer.
    bool offered = false;
    for (int tries = 0; tries < 100 && !offered; ++tries) {
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
        offered = CClipboard::get()->hasBitmap();
    }
    if (!offered) {
        state.SkipWithError("xclip offered no picture");
        return;
    }
    SEditorWindow window;
    window.selectOriginals();
    double cached = 0, uncached = 0;
    for (auto _ : state) {
        // The first pass of an idle cycle asks the clipboard; later passes
        // of the cycle (the menu bar, the tool bar) take the kept answer.
        window.editor->forgetPasteAnswer();
        uncached += bench::secondsOf([&] { updatePass(*window.editor); });
        cached += bench::secondsOf([&] { updatePass(*window.editor); });
    }
    state.counters["paste_enabled"] = window.editor->isCommandEnabled(kCmdPaste);
    state.counters["vs_uncached"] = uncached > 0 ? cached / uncached : 0;
}
BENCHMARK(BM_EditorUpdatePassWithOutsidePicture)->Unit(benchmark::kMicrosecond);

void BM_EditorDuplicateFifty(benchmark::State& state) {
    if (!bench::startGuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    SEditorWindow window;
    double duplicating = 0, cloning = 0;
    for (auto _ : state) {
        window.selectOriginals();
        duplicating += bench::secondsOf([&] { window.editor->duplicateSelection(); });
        window.editor->undo();
        cloning += bench::secondsOf([&] {
            for (int i = 0; i < 50; ++i)
                benchmark::DoNotOptimize(window.document->getElement(i)->clone());
        });
    }
    state.counters["vs_clone"] = cloning > 0 ? duplicating / cloning : 0;
    // How much of a duplicate is the archive's write and read alone.
    double archive = 0;
    for (int i = 0; i < 20; ++i)
        archive += bench::secondsOf([&] {
            CDataObjectGraphicDocument data;
            CDataObjectGraphicDocument::writeDocument(data, *window.document);
            peru::P<CGraphicDocument> copies = CGraphicDocument::create();
            CDataObjectGraphicDocument::readDocument(data, *copies);
        });
    const double perDuplicate = duplicating / double(state.iterations());
    state.counters["archive_share"] = perDuplicate > 0 ? archive / 20 / perDuplicate : 0;
}
BENCHMARK(BM_EditorDuplicateFifty)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace graphics::components
