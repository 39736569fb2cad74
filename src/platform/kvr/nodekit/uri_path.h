// kvr/nodekit/uri_path.h: file paths from the URI texts of command tables.
#pragma once

#include <string>

namespace kvr::nodekit {

/// "file:///a%20b" -> "/a b" (percent escapes decoded when unescape is set);
/// a text without scheme is taken as a path. Throws NodeError for other schemes
/// and for escapes that decode to a zero byte.
std::string uriToPath(const std::string &uri, bool unescape = true);

}  // namespace kvr::nodekit
