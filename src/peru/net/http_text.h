// peru/net/http_text.h: texts to and from the bytes of HTTP heads.
#pragma once

#include <string>

#include "peru/string.h"
#include "peru_net_export.h"

namespace peru::net {

/// The Latin-1 bytes of `text` (the null string gives none).
PERU_NET_EXPORT std::string latin1BytesOf(const String& text);
/// `text` without spaces and tabs at either end (header values, list
/// entries).
PERU_NET_EXPORT std::string trimmedOfBlanks(const std::string& text);
/// Head bytes as text: UTF-8 when they are well-formed UTF-8, else Latin-1,
/// so that any bytes a server sends give a text.
PERU_NET_EXPORT String textOfHeadBytes(const std::string& bytes);

}  // namespace peru::net
