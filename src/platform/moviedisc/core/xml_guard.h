// quorvane/xml_guard.h: the engine's one way from description text to TinyXML. The engine
// links none of the system's shared libraries, so it runs the same static check as the
// system's guarded parser (xmlscreen: UTF-8, NUL bytes, nesting and attribute limits)
// and raises its own error.
#pragma once

#include <string_view>

#include <tinyxml.h>

#include "xmlscreen/xml_screen.h"

namespace quorvane {

/// Deepest element nesting a description may have; real ones stay below 20.
constexpr int kMaxXmlDepth = xmlscreen::kMaxNesting;

/// Parses text into document (empty); throws EngineError with the reason when the
/// bytes are refused or TinyXML reports an error.
void parseXmlChecked(TiXmlDocument& document, std::string_view text, const char* what);

}  // namespace quorvane
