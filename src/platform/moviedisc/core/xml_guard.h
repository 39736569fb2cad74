// quorvane/xml_guard.h: the engine's one way from description text to TinyXML. The engine
// cannot use the system's guarded parser (it links none of the system's libraries), so it
// makes the same checks itself in front of TinyXML: valid UTF-8 (TinyXML 2.6 skips a
// sequence by the length its first byte declares and reads past a cut-off one), no NUL
// byte, and a nesting depth limit (TinyXML's costs grow with the square of the depth).
#pragma once

#include <string_view>

#include <tinyxml.h>

namespace quorvane {

/// Deepest element nesting a description may have; real ones stay below 20.
constexpr int kMaxXmlDepth = 256;

/// Parses text into document (empty); throws EngineError with the reason when the
/// bytes are refused or TinyXML reports an error.
void parseXmlChecked(TiXmlDocument& document, std::string_view text, const char* what);

}  // namespace quorvane
