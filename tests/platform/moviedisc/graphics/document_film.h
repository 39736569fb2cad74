// Helpers of the graphic-document filter tests: a started toolkit with the element
// factories a host registers, documents as the writers store them, engine frames and
// reference pictures as PNG files, and ImageMagick's PSNR between two of them.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/element_types.h"
#include "graphics/graphic_container.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "peru/system.h"
#include "platform/moviedisc/support/engine_fixture.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"

namespace quorvanetest {

class CDocumentFilmTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        // As the editor and the worker do at start-up: the system object lives on the
        // main thread, and documents know skin buttons.
        peru::getSystem();
        static const bool registered = [] {
            graphics::registerGraphicElementFactory(
                peru::newObject<graphics::skin::CGraphicElementSkinFactory>().get());
            return true;
        }();
        (void)registered;
    }
};

/// The document as the movie description writers store it: root "graphicdocument",
/// pictures inline with file links on, indent step 1.
inline std::string documentText(graphics::CGraphicContainer& document) {
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    store->setLinkFiles(true);
    return graphics::writeGraphicDocumentText(document, "graphicdocument", *store, 1);
}

/// XML text escaped for an element's text or an attribute.
inline std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

inline std::string passthrough(const std::string& name, const std::string& text) {
    return "<passthrough name=\"" + name + "\">" + escaped(text) + "</passthrough>";
}

inline std::string stringParam(const std::string& name, const std::string& text) {
    return param("string", name, escaped(text));
}

/// Saves an engine frame as an opaque PNG.
inline void saveFrame(const Frame& frame, const std::string& path) {
    wxImage image(frame.width, frame.height);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < size_t(frame.width) * frame.height; ++i) {
        rgb[i * 3] = frame.bytes[i * 4 + 2];
        rgb[i * 3 + 1] = frame.bytes[i * 4 + 1];
        rgb[i * 3 + 2] = frame.bytes[i * 4];
    }
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
}

inline void saveBitmap(const wxBitmap& bitmap, const std::string& path) {
    ASSERT_TRUE(bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
}

/// ImageMagick's PSNR of two pictures in dB; infinity for equal ones, NaN when it fails.
inline double psnr(const std::string& a, const std::string& b) {
    const lumi_test::SToolResult result =
        lumi_test::runTool("compare -metric PSNR '" + a + "' '" + b + "' null: 2>&1");
    if (result.output.rfind("inf", 0) == 0)
        return std::numeric_limits<double>::infinity();
    char* end = nullptr;
    const double value = std::strtod(result.output.c_str(), &end);
    return end == result.output.c_str() ? std::numeric_limits<double>::quiet_NaN() : value;
}

/// Pictures and tiles the bridge has drawn so far (it is loaded by the first document).
inline long bridgeDrawnCount() {
    Dl_info engine{};
    if (!dladdr(reinterpret_cast<void*>(&MovieDisc_createContext), &engine) || !engine.dli_fname)
        return -1;
    std::string path = engine.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + "libquorvane_graphics.so";
    void* bridge = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!bridge)
        return -1;
    auto count = reinterpret_cast<long (*)()>(
        dlsym(bridge, "quorvane_graphics_getDrawnCountForTesting"));
    const long drawn = count ? count() : -1;
    dlclose(bridge);
    return drawn;
}

}  // namespace quorvanetest
