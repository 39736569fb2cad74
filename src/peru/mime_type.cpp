// peru/mime_type.cpp: the MIME type and its extension table.
#include "peru/mime_type.h"

#include <cstring>
#include <string>

#include "peru/exception.h"
#include "peru/string_tokenizer_enum.h"

namespace peru {

namespace {

// Turns a text such as "image/png" or a file extension such as ".png" into a MIME type with
// separate type and subtype. The text constructor sends a text with a leading dot through
// lookupExtension, which searches the constant table, and then splits the result at the slash;
// other texts go straight to the split. Both ways meet the same check for two parts, so an
// extension without a table row fails there and not in the lookup. A new row needs a lower-case
// extension with its dot and a type with exactly one slash.
struct SExtensionType {
    const char* extension;
    const char* type;
};

// Grouped by type; where an extension occurs twice (".dvr-ms") the later
// pair wins.
const SExtensionType kExtensionTypes[] = {
    {".nsc", "application/x-conference"},
    {".divx", "video/x-divx"},
    {".dvr-ms", "video/x-ms-dvr"},
    {".ai", "application/postscript"},
    {".eps", "application/postscript"},
    {".ps", "application/postscript"},
    {".aif", "audio/x-aiff"},
    {".aifc", "audio/x-aiff"},
    {".aiff", "audio/x-aiff"},
    {".asc", "text/plain"},
    {".txt", "text/plain"},
    {".ape", "audio/ape"},
    {".atom", "application/atom+xml"},
    {".au", "audio/basic"},
    {".snd", "audio/basic"},
    {".avi", "video/x-msvideo"},
    {".bcpio", "application/x-bcpio"},
    {".bin", "application/octet-stream"},
    {".class", "application/octet-stream"},
    {".dll", "application/octet-stream"},
    {".dmg", "application/octet-stream"},
    {".dms", "application/octet-stream"},
    {".exe", "application/octet-stream"},
    {".lha", "application/octet-stream"},
    {".lzh", "application/octet-stream"},
    {".so", "application/octet-stream"},
    {".bmp", "image/bmp"},
    {".cdf", "application/x-netcdf"},
    {".nc", "application/x-netcdf"},
    {".cgm", "image/cgm"},
    {".cpio", "application/x-cpio"},
    {".cpt", "application/mac-compactpro"},
    {".csh", "application/x-csh"},
    {".css", "text/css"},
    {".dcr", "application/x-director"},
    {".dir", "application/x-director"},
    {".dxr", "application/x-director"},
    {".dif", "video/x-dv"},
    {".dv", "video/x-dv"},
    {".djv", "image/vnd.djvu"},
    {".djvu", "image/vnd.djvu"},
    {".doc", "application/msword"},
    {".dtd", "application/xml-dtd"},
    {".dvi", "application/x-dvi"},
    {".etx", "text/x-setext"},
    {".ez", "application/andrew-inset"},
    {".flac", "audio/flac"},
    {".flv", "video/flv"},
    {".vob", "video/mpeg"},
    {".mpe", "video/mpeg"},
    {".mpeg", "video/mpeg"},
    {".mpg", "video/mpeg"},
    {".ts", "video/mpeg"},
    {".dvr-ms", "video/mpeg"},
    {".m2v", "video/mpeg"},
    {".m1v", "video/mpeg"},
    {".gif", "image/gif"},
    {".gram", "application/srgs"},
    {".grxml", "application/srgs+xml"},
    {".gtar", "application/x-gtar"},
    {".hdf", "application/x-hdf"},
    {".hqx", "application/mac-binhex40"},
    {".htm", "text/html"},
    {".html", "text/html"},
    {".ice", "x-conference/x-cooltalk"},
    {".ico", "image/x-icon"},
    {".ics", "text/calendar"},
    {".ifb", "text/calendar"},
    {".ief", "image/ief"},
    {".iges", "model/iges"},
    {".igs", "model/iges"},
    {".jnlp", "application/x-java-jnlp-file"},
    {".jp2", "image/jp2"},
    {".jpe", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "application/x-javascript"},
    {".kar", "audio/midi"},
    {".mid", "audio/midi"},
    {".midi", "audio/midi"},
    {".latex", "application/x-latex"},
    {".m3u", "audio/x-mpegurl"},
    {".m4a", "audio/mp4a-latm"},
    {".m4b", "audio/mp4a-latm"},
    {".m4p", "audio/mp4a-latm"},
    {".m4u", "video/vnd.mpegurl"},
    {".mxu", "video/vnd.mpegurl"},
    {".m4v", "video/x-m4v"},
    {".mac", "image/x-macpaint"},
    {".pnt", "image/x-macpaint"},
    {".pntg", "image/x-macpaint"},
    {".m2t", "video/m2t-dvstream"},
    {".mts", "video/bluray-video"},
    {".m2ts", "video/bluray-video"},
    {".man", "application/x-troff-man"},
    {".mathml", "application/mathml+xml"},
    {".me", "application/x-troff-me"},
    {".mesh", "model/mesh"},
    {".msh", "model/mesh"},
    {".silo", "model/mesh"},
    {".mif", "application/vnd.mif"},
    {".mov", "video/quicktime"},
    {".qt", "video/quicktime"},
    {".mod", "video/mod-mpeg"},
    {".movie", "video/x-sgi-movie"},
    {".mp2", "audio/mpeg"},
    {".mp3", "audio/mpeg"},
    {".mpga", "audio/mpeg"},
    {".mpa", "audio/mpeg"},
    {".mp4", "video/mp4"},
    {".mkv", "video/matroska"},
    {".wtv", "video/wtv"},
    {".ms", "application/x-troff-ms"},
    {".oda", "application/oda"},
    {".ogg", "audio/ogg"},
    {".tlmaudio", "audio/ogg"},
    {".pbm", "image/x-portable-bitmap"},
    {".pct", "image/pict"},
    {".pic", "image/pict"},
    {".pict", "image/pict"},
    {".pdb", "chemical/x-pdb"},
    {".pdf", "application/pdf"},
    {".pgm", "image/x-portable-graymap"},
    {".pgn", "application/x-chess-pgn"},
    {".png", "image/png"},
    {".pnm", "image/x-portable-anymap"},
    {".ppm", "image/x-portable-pixmap"},
    {".ppt", "application/vnd.ms-powerpoint"},
    {".qti", "image/x-quicktime"},
    {".qtif", "image/x-quicktime"},
    {".ra", "audio/x-pn-realaudio"},
    {".ram", "audio/x-pn-realaudio"},
    {".ras", "image/x-cmu-raster"},
    {".rdf", "application/rdf+xml"},
    {".rgb", "image/x-rgb"},
    {".rm", "application/vnd.rn-realmedia"},
    {".roff", "application/x-troff"},
    {".t", "application/x-troff"},
    {".tr", "application/x-troff"},
    {".rtf", "text/rtf"},
    {".rtx", "text/richtext"},
    {".sgm", "text/sgml"},
    {".sgml", "text/sgml"},
    {".sh", "application/x-sh"},
    {".shar", "application/x-shar"},
    {".sit", "application/x-stuffit"},
    {".skd", "application/x-koan"},
    {".skm", "application/x-koan"},
    {".skp", "application/x-koan"},
    {".skt", "application/x-koan"},
    {".smi", "application/smil"},
    {".smil", "application/smil"},
    {".spl", "application/x-futuresplash"},
    {".src", "application/x-wais-source"},
    {".sv4cpio", "application/x-sv4cpio"},
    {".sv4crc", "application/x-sv4crc"},
    {".svg", "image/svg+xml"},
    {".swf", "application/x-shockwave-flash"},
    {".tar", "application/x-tar"},
    {".tcl", "application/x-tcl"},
    {".tex", "application/x-tex"},
    {".texi", "application/x-texinfo"},
    {".texinfo", "application/x-texinfo"},
    {".tif", "image/tiff"},
    {".tiff", "image/tiff"},
    {".tsv", "text/tab-separated-values"},
    {".ustar", "application/x-ustar"},
    {".vcd", "application/x-cdlink"},
    {".vrml", "model/vrml"},
    {".wrl", "model/vrml"},
    {".vxml", "application/voicexml+xml"},
    {".wav", "audio/x-wav"},
    {".wbmp", "image/vnd.wap.wbmp"},
    {".wbmxl", "application/vnd.wap.wbxml"},
    {".wml", "text/vnd.wap.wml"},
    {".wmlc", "application/vnd.wap.wmlc"},
    {".wmls", "text/vnd.wap.wmlscript"},
    {".wmlsc", "application/vnd.wap.wmlscriptc"},
    {".xbm", "image/x-xbitmap"},
    {".xht", "application/xhtml+xml"},
    {".xhtml", "application/xhtml+xml"},
    {".xls", "application/vnd.ms-excel"},
    {".xml", "application/xml"},
    {".xsl", "application/xml"},
    {".xpm", "image/x-xpixmap"},
    {".xslt", "application/xslt+xml"},
    {".xul", "application/vnd.mozilla.xul+xml"},
    {".xwd", "image/x-xwindowdump"},
    {".xyz", "chemical/x-xyz"},
    {".zip", "application/zip"},
    {".asf", "video/x-ms-asf"},
    {".wma", "audio/x-ms-wma"},
    {".wmv", "video/x-ms-wmv"},
    {".3gp", "video/3gp"},
    {".h263", "video/h263"},
    {".h264", "video/h264"},
    {".aac", "audio/aac"},
    {".ac3", "audio/ac3"},
};

}  // namespace

// Works on a lower-cased copy of the extension and compares it with each row. The match is exact
// and includes the dot: ".JPG" finds "image/jpeg", while "jpg" and "photo.jpg" find nothing.
String CMimeType::lookupExtension(const String& extension) {
    // The table holds narrow strings, so the text is converted before the comparison. narrow must
    // stay alive while the next statement copies its bytes.
    String narrow = extension.toCodePage();
    // The explicit length copies the bytes without relying on a terminator, and the copy can be
    // changed without touching the caller's string.
    std::string key(static_cast<const char*>(narrow->getData()),
                    static_cast<size_t>(narrow->getByteLength()));
    // ASCII only: other bytes belong to multi-byte characters.
    for (char& c : key) {
        // 'J' is 9 past 'A' and becomes 9 past 'a', which is 'j'. Digits and the dot stay, so
        // ".MP4" becomes ".mp4".
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    const char* found = nullptr;
    // There is no early exit: ".dvr-ms" first finds "video/x-ms-dvr" and ends with "video/mpeg"
    // from the later row. Stopping at the first match would change that result.
    for (const SExtensionType& pair : kExtensionTypes) {
        // The whole text is compared, so ".mp" does not match ".mp3".
        if (key == pair.extension)
            found = pair.type;
    }
    // A null pointer here means that no row matched. The empty text stands for that, so a direct
    // caller has to test for it instead of catching an error.
    return found ? String(found) : String();
}

CMimeType::CMimeType() = default;

// The base is default-constructed, not copied, so the copy starts as an object of its own. A field
// added to the class must be added to this list too.
CMimeType::CMimeType(const CMimeType& other)
    : CObject(), m_type(other.m_type), m_subtype(other.m_subtype) {}

// A plain text is taken as it stands: its case is kept and nothing is checked against the table,
// so "foo/bar" is accepted.
CMimeType::CMimeType(const String& text) {
    String mimeText = text;
    // The first character decides. ".jpg" goes to the table, but "photo.jpg" is treated as MIME
    // text and, having no slash, is refused below.
    if (text->startsWith(".", 0))
        mimeText = lookupExtension(text);
    CStringTokenizerEnum tokens(mimeText, u'/');
    // "text" has one part and "a/b/c" three, so both are refused. The message ends with mimeText,
    // which is empty after a failed lookup.
    if (tokens.countTokens() != 2)
        throw CException(String("Incomplete Mimetype: ") + mimeText, String(SNull()));
    // The order of the two calls matters: the first token is the type, the second the subtype.
    m_type = tokens.next();
    m_subtype = tokens.next();
}

CMimeType::~CMimeType() = default;

// Both strings start empty rather than null, so the calls work on a default-made value too.
bool CMimeType::isEmpty() const { return m_type->isEmpty() && m_subtype->isEmpty(); }

// An empty value yields "/", not an empty text, so use isEmpty to detect it.
String CMimeType::getDescription() const { return m_type + "/" + m_subtype; }

}  // namespace peru
