// graphics/cdata_lifting.h: large base64 sections are lifted out of a
// document's text before it is parsed, so that the parser and the toolkit
// tree copy a few bytes per picture instead of megabytes; each section's
// bytes are then read where they lie.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics_export.h"

namespace graphics {

/// The text with each lifted section's content replaced by a marker, and
/// the lifted contents (views into the original text) in text order.
struct SLiftedText {
    std::string reduced;
    std::vector<std::string_view> sections;
};

/// Lifts the content of every CDATA section of at least `minimum` bytes
/// that holds only printable ASCII (no line breaks, so line numbers stay).
/// Nothing is lifted when the text already contains the marker.
GRAPHICS_EXPORT SLiftedText liftCDataSections(std::string_view text, size_t minimum = 1024);

/// The index of the lifted section a CDATA value stands for, or -1 when it
/// is no marker of `lifted`.
GRAPHICS_EXPORT int liftedSectionOf(std::string_view value, const SLiftedText& lifted);

}  // namespace graphics
