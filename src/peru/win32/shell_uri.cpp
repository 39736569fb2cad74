/*
 * Converts between an item ID list and its "shellid" URI text, one path segment per item and two
 * hex digits per byte. Reading checks the text form but not what the items mean, so a list it
 * returns may still be one that resolveShellList refuses.
 */
#include "peru/win32/shell_uri.h"

#include <string>

#include "peru/hex_text.h"
#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/uri_format_error.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

P<IURI> itemIDListToShellURI(const CItemIDList& list, bool folder) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text = "shellid:";
    for (int32_t i = 0; i < list.getItemCount(); ++i) {
        text += '/';
        for (uint8_t byte : list.getItemData(i)) {
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0xF];
        }
    }
    // A list without items needs the slash: a bare "shellid:" has an empty path, which
    // shellURIToItemIDList would refuse.
    if (folder || list.getItemCount() == 0)
        text += '/';
    return makeURI(fromUTF8Bytes(text));
}

P<CItemIDList> shellURIToItemIDList(const IURI* uri) {
    if (uri == nullptr || !uri->isScheme(u"shellid"))
        throw CURITypeNotSupportedError(uri);
    std::string path = uri->hasPath() ? toUTF8Bytes(uri->getRawPath()) : std::string();
    // "shellid://" reads as an empty authority: the desktop as well.
    if (path.empty() && uri->hasAuthority() && uri->getAuthority()->isEmpty())
        path = "/";
    if (path.empty() || path[0] != '/')
        throw CURIFormatError(uri);
    P<CItemIDList> list = newObject<CItemIDList>();
    list->append(CItemIDList());  // the empty list, not the null one
    size_t start = 1;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // Empty pieces add no item, so the trailing slash of the folder form reads back as the
        // same list.
        if (end > start) {
            CItemIDList::Bytes data;
            // Stops before an unpaired last digit: "306" gives the single byte 0x30.
            for (size_t i = start; i + 1 < end; i += 2) {
                int high = hexDigitValue(path[i]);
                int low = hexDigitValue(path[i + 1]);
                if (high < 0 || low < 0) {
                    throw CParseError(String(u"Error parsing hex data."));
                }
                data.push_back(static_cast<uint8_t>(high << 4 | low));
            }
            list->appendItem(data);
        }
        start = end + 1;
    }
    return list;
}

}  // namespace peru::win32
