// quorvane/paths.h: file paths from the "src" and URI texts of descriptions.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

/// True for the Windows constants that writers pass for "no base folder"
/// ("C:\", "file:///C:/", "file:///c:/") and for an empty text.
bool isNoBase(std::string_view base);

/// The local path of a "file:" URI (escapes decoded) or of a plain path; relative
/// paths are resolved against base when it names a folder. Throws EngineError for
/// other schemes and escapes that decode to a zero byte.
std::string resolvePath(std::string_view srcOrUri, std::string_view base = {});

}  // namespace quorvane
