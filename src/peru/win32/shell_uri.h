// peru/win32/shell_uri.h: the text form of "shellid" URIs, which name items
// of our shell namespace by their item ID lists.
#pragma once

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/win32/item_id_list.h"

namespace peru::win32 {

/// "shellid:" and, for every item, "/" and its data bytes as lower-case
/// hexadecimal; the folder form ends with "/". The empty list gives
/// "shellid:/" in both forms.
PERU_EXPORT P<IURI> itemIDListToShellURI(const CItemIDList& list, bool folder);

/// Reads the list back. Raises `CURITypeNotSupportedError` for another
/// scheme, `CURIFormatError` for a path not beginning with "/", and
/// `CParseError` ("Error parsing hex data.") for a piece that is no
/// hexadecimal. A last odd digit of a piece is ignored.
PERU_EXPORT P<CItemIDList> shellURIToItemIDList(const IURI* uri);

}  // namespace peru::win32
