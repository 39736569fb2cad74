// worker/toolkit_start.cpp: toolkit, picture formats and element factories.
#include "worker/toolkit_start.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "authed/data/graphic_element_factory.h"
#include "graphics/animation/graphic_element_animation_factory.h"
#include "graphics/element_types.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "images/wxjng/register_jng_handler.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/mng/mng_loader.h"
#include "peru/wxutil/toolkit_assertions.h"

namespace worker {

namespace {

/// A worker shows no window: GTK need not load OpenGL (Mesa and its compiler cost most of
/// a start) nor look for the accessibility bus (which launches a D-Bus helper). What the
/// environment already says wins.
void leaveOutWindowServices() {
    if (!wxGetEnv("GDK_GL", nullptr))
        wxSetEnv("GDK_GL", "disable");
    if (!wxGetEnv("NO_AT_BRIDGE", nullptr))
        wxSetEnv("NO_AT_BRIDGE", "1");
}

bool startWithoutWindows(const char* programName) {
    leaveOutWindowServices();
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return false;
    // Messages go to stderr: a worker has nobody to answer a message box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    return true;
}

template <class TFactory>
void registerFactory() {
    peru::P<TFactory> factory = peru::newObject<TFactory>();
    graphics::registerGraphicElementFactory(factory.get());
}

}  // namespace

void startToolkit(const char* programName) {
    // A worker has nobody to answer the toolkit's assertion dialog: the
    // assertion is a line on stderr, beside the toolkit's other messages.
    wxutil::installToolkitAssertionSink([](const wxString& line) {
        std::fprintf(stderr, "vornexa: %s\n", line.utf8_str().data());
    });
    const bool started = startWithoutWindows(programName);
    if (!started)
        std::fprintf(stderr, "vornexa: no display, graphic documents cannot be drawn\n");
    peru::P<peru::gui::format::mng::CMNGLoader> mng =
        peru::newObject<peru::gui::format::mng::CMNGLoader>();
    peru::gui::getImageManager()->addImageLoader(mng.get());
    if (started)
        wxjng::registerJngHandler();
    registerFactory<graphics::animation::CGraphicElementAnimationFactory>();
    registerFactory<authed::data::CGraphicElementFactory>();
    registerFactory<graphics::skin::CGraphicElementSkinFactory>();
}

}  // namespace worker
