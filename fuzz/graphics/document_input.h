// fuzz/graphics/document_input.h: a graphic document read from outside text the way the
// program reads one (the inline base64 store, file links off), for the document targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"

namespace lumi_fuzz {

inline peru::P<graphics::CGraphicDocument> readDocument(std::string_view bytes) {
    auto document = graphics::CGraphicDocument::create();
    auto store = peru::newObject<graphics::CBase64Resources>();
    graphics::readGraphicDocumentText(*document, bytes, *store);
    return document;
}

inline peru::P<graphics::CGraphicDocument> readDocument(const uint8_t* data, size_t size) {
    return readDocument(std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace lumi_fuzz
