// Switching between the 20 pages of fading credits over the movie's picture
// (the background at the page's time, the left page's thumbnail, the editor
// repainted), against drawing the same page documents once each at the
// editor's size with the document renderer ("vs_render_floor"; the goal:
// below 3, and "switch_ms" below 100 on one core). Run under a display.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "common/dialog/wx/wizard.h"
#include "graphics/components/editor.h"
#include "graphics/document_renderer.h"
#include "graphics/graphic_container.h"
#include "med/app_test_folders.h"
#include "med/credits/credits_edit_fading_page.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "med/credits/credits_wizard_edit_pages_list.h"
#include "med/credits/credits_wizard_result.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "support/bench_app.h"

namespace {

constexpr int kPageCount = 20;

/// A 60-second movie whose pictures are 1280 x 720, shaded by their time.
class CBenchMovie : public med::ICreditsWizardImagePreviewListener {
public:
    double getMovieDuration() override { return 60; }
    std::unique_ptr<wxBitmap> getPreviewImage(double seconds) override {
        wxImage picture(1280, 720);
        const auto shade = static_cast<unsigned char>(int(seconds * 4) % 256);
        picture.SetRGB(wxRect(picture.GetSize()), shade, 64, 255 - shade);
        return std::make_unique<wxBitmap>(picture);
    }
};

/// The fading page in a wizard over a private copy of the program data (the
/// tests' application folders), holding 20 pages made from the shipped
/// templates.
struct SBenchFadingPage {
    SBenchFadingPage() {
        app = peru::newObject<med::CMovieEditorApp>(folders.roots);
        const std::string skinFolder = folders.program("skins/default");
        wxXmlResource::Get()->InitAllHandlers();
        wxXmlResource::Get()->Load(wxString::FromUTF8(skinFolder + "/med.xrc"));
        skins = peru::newObject<med::CSkinManager>(
            wxFileName::DirName(wxString::FromUTF8(skinFolder)));
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        wizard = new common::dialog::wx::CWizard;
        wizard->Create(frame, wxID_ANY, "credits");
        page = new med::CCreditsWizard::CEditFadingPage(
            wizard, &movie, *app, *skins,
            wxFileName(wxString::FromUTF8(skinFolder), "creditsmodules.xml"));
        page->SetSize(1000, 790);
        page->Layout();
        wizard->Show();
        wizard->ShowPage(page);

        peru::P<med::CCreditsWizardResult> credits;
        med::CCreditsWizardResult::create(credits);
        credits->setType(med::ct_fading);
        credits->setTransparent();
        credits->setPosition(med::cp_end);
        credits->setDuration(40);
        med::CCreditsWizardEditModulesList* templates = page->getTemplates();
        for (int i = 0; i < kPageCount && templates->GetItemCount() > 0; ++i)
            credits->addDocument(
                templates->getModuleDocument(i % templates->GetItemCount())->clone());
        page->readFromResult(*credits);
    }
    ~SBenchFadingPage() {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    med_test::CAppTestFolders folders;
    CBenchMovie movie;
    peru::P<med::CMovieEditorApp> app;
    peru::P<med::CSkinManager> skins;
    wxFrame* frame = nullptr;
    common::dialog::wx::CWizard* wizard = nullptr;
    med::CCreditsWizard::CEditFadingPage* page = nullptr;
};

void BM_CreditsFadingPageSwitch(benchmark::State& state) {
    if (!lumi_bench::startBenchApp("med_credits_fading_bench")) {
        state.SkipWithError("no display");
        return;
    }
    SBenchFadingPage bench;
    med::CCreditsWizardEditPagesList* pages = bench.page->getPages();
    graphics::components::CEditor* editor = bench.page->getEditor();
    if (pages->getPageCount() != kPageCount) {
        state.SkipWithError("the shipped catalogue offers no fading templates");
        return;
    }
    const wxSize window = editor->GetClientSize();
    int next = 0;
    auto switchPage = [&] {
        for (int i = 0; i < pages->getPageCount(); ++i)
            pages->Select(i, false);
        pages->Select(next);
        bench.page->showSelectedPage();
        // The first picture of the fade into the new page.
        editor->Update();
        next = (next + 1) % kPageCount;
    };
    auto floor = [&] {
        wxBitmap drawn = graphics::renderElementsToBitmap(
            window.x, window.y, pages->getPage(next).get(), nullptr, true, graphics::SPoint(0, 0),
            1);
        benchmark::DoNotOptimize(drawn.GetWidth());
    };
    // Fonts and text layouts are made on the first paint.
    for (int i = 0; i < kPageCount; ++i) {
        switchPage();
        floor();
    }
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours += lumi_bench::timeOf(switchPage);
        peer += lumi_bench::timeOf(floor);
    }
    state.counters["vs_render_floor"] = ours / peer;
    state.counters["switch_ms"] = 1000 * ours / double(state.iterations());
}
BENCHMARK(BM_CreditsFadingPageSwitch)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
