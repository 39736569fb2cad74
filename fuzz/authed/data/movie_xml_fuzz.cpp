// Reads arbitrary bytes as a stored disc movie (the project's "movie" node
// with inline resources): the kind from "type", then the movie's own read,
// its description (an editable movie parses its stored text), a filled
// description and the engine record. Errors of our own classes are the
// expected outcome; crashes, endless loops, sanitizer reports and leaks
// are faults. Thumbnails need a running toolkit: run under Xvfb.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <wx/xml/xml.h>

#include "authed/data/movie.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/exception.h"
#include "support/fuzz_input.h"
#include "support/gui_toolkit.h"

namespace {

void readMovie(std::string_view bytes) {
    std::unique_ptr<wxXmlDocument> document = graphics::parseXmlText(bytes);
    const wxXmlNode* root = document->GetRoot();
    if (!root)
        return;
    peru::P<authed::data::CMovie> movie =
        authed::data::createMovie(authed::data::MovieKindFromXml(root->GetAttribute("type")));
    if (!movie)
        return;
    movie->readXml(root, peru::newObject<graphics::CBase64Resources>());
    // Bounded, so that a huge stored duration does not make the run slow.
    if (movie->getDuration() > 600)
        movie->setDuration(600);
    movie->writeDescription(0);
    movie->writeFilledDescription(0, 120);
    moviedisc::handler::SAnimationNodeParams record{};
    movie->fillAnimationInfo(record, 0, 720, 576);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!lumi_fuzz::startGuiToolkit() || size > lumi_fuzz::kMaxInput)
        return 0;
    try {
        readMovie(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const peru::CException&) {
        // Refused input: the expected outcome.
    }
    return 0;
}
