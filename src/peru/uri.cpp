// peru/uri.cpp: parsing, building, resolving and relativising URIs. The text
// algorithms they share are in uri_text.cpp.
#include "peru/uri.h"

#include <vector>

#include "peru/array.h"
#include "peru/parse_error.h"
#include "peru/uri_text.h"

namespace peru {

namespace {

using uri_text::Text;

// Keeps a URI as optional texts, most of them in a raw and a decoded form. An absent part differs
// from an empty one: "a?" has an empty query, "a" has none. Parsing and the constructor from parts
// fill the raw members first; the path is then split, and decodeAll runs last because it reads the
// raw members. resolve and makeRelativeTo change raw members and repeat those steps. The getters
// hand out an absent part as a null String, and textForm joins the raw parts.
Text toText(const String& text) {
    if (text->isNull())
        return std::nullopt;
    String utf16 = text.toUTF16();
    return std::u16string(static_cast<const char16_t*>(utf16->getData()),
                          static_cast<size_t>(utf16->getByteLength()) / 2);
}

// The inverse of toText: an absent text becomes a null String, so absence survives a trip through
// the String interface.
String toString(const Text& text) {
    if (!text)
        return String(SNull());
    return String::fromUTF16(text->data(), static_cast<int>(text->size()));
}

String toString(const std::u16string& text) {
    return String::fromUTF16(text.data(), static_cast<int>(text.size()));
}

// An absent text equals nothing, not even a null or empty String.
bool equalsIgnoreCase(const Text& text, const String& other) {
    return text && toString(text)->equalsIgnoreCase(other.get());
}

bool endsWithSlash(const Text& text) {
    return text && !text->empty() && text->back() == u'/';
}

/// The path segments of a raw path: without the leading "/", split at "/";
/// an empty piece is an absent segment, a trailing "/" adds none.
std::vector<Text> pathSegments(const Text& path) {
    // "/a//b/" gives a, an absent segment and b; "/" and an absent path both give no segments.
    std::vector<Text> segments;
    if (!path)
        return segments;
    std::u16string rest = !path->empty() && path->front() == u'/' ? path->substr(1) : *path;
    size_t begin = 0;
    while (begin < rest.size()) {
        size_t slash = rest.find(u'/', begin);
        size_t end = slash == std::u16string::npos ? rest.size() : slash;
        if (end == begin)
            segments.push_back(std::nullopt);
        else
            segments.push_back(rest.substr(begin, end - begin));
        if (slash == std::u16string::npos)
            break;
        begin = slash + 1;
    }
    return segments;
}

}  // namespace

CURI::CURI() = default;

CURI::CURI(const CURI& other) = default;

// Starts from the empty state, then copies through assign, which accepts other implementations of
// IURI too.
CURI::CURI(const IURI& other) : CURI() {
    assign(other);
}

// A null text is parsed like an empty one.
CURI::CURI(const String& text) : CURI() {
    Text parsed = toText(text);
    parse(parsed ? *parsed : std::u16string());
}

// Copies the reference first and then completes it from the base; a reference that is not relative
// stays as it was copied.
CURI::CURI(const IURI& base, const IURI& reference) : CURI(reference) {
    resolve(&base);
}

// Takes the parts in unescaped form and escapes user info, path, query and fragment itself;
// scheme, host and port text are stored as given. A null String leaves its part absent.
CURI::CURI(const String& scheme, const String& path, const String& host, const String& portText,
           const String& userInfo, const String& query, const String& fragment)
    : CURI() {
    m_scheme = toText(scheme);
    m_relative = !m_scheme;
    m_rawUserInfo = uri_text::escape(toText(userInfo), uri_text::kUserInfoAllowed);
    m_host = toText(host);
    m_portText = toText(portText);
    // One of the three is enough for an authority. User info "u", host "h" and port "80" give
    // "u@h:80"; a port alone gives ":80".
    if (m_rawUserInfo || m_host || m_portText) {
        std::u16string authority;
        if (m_rawUserInfo)
            authority += *m_rawUserInfo + u"@";
        if (m_host)
            authority += *m_host;
        if (m_portText)
            authority += u":" + *m_portText;
        m_rawAuthority = authority;
    }
    if (m_portText) {
        // A port text that is no number makes the construction fail, whereas parseAuthority drops
        // the parts and carries on.
        std::optional<int32_t> port = uri_text::parsePort(*m_portText);
        if (!port)
            throw CParseError("Error parsing integer.");
        m_port = *port;
    }
    Text rawPath = toText(path);
    if (rawPath) {
        // After a host the path must start with "/", or the two would run together in the text
        // form: host "h" and path "a" would read "//ha". Without a host the path may stay
        // relative.
        if (m_host && (rawPath->empty() || rawPath->front() != u'/'))
            rawPath->insert(0, u"/");
        rawPath = uri_text::escape(rawPath, uri_text::kPathAllowed);
        uri_text::removeDotSegments(*rawPath);
    }
    m_rawPath = rawPath;
    m_rawQuery = uri_text::escape(toText(query), uri_text::kQueryAllowed);
    m_rawFragment = uri_text::escape(toText(fragment), uri_text::kQueryAllowed);
    // The order counts: the path is split and the scheme-specific part joined from raw members,
    // and decodeAll then reads the results of both.
    derivePathParts();
    rebuildSchemeSpecificPart(true);
    decodeAll();
}

CURI::~CURI() = default;

CURI& CURI::operator=(const CURI& other) {
    if (this != &other)
        assign(other);
    return *this;
}

// Copies every part as it stands, without parsing again. Another CURI is copied member by member;
// any other implementation is read through its getters, where a null String becomes an absent
// part.
void CURI::assign(const IURI& other) {
    if (const CURI* uri = dynamic_cast<const CURI*>(&other)) {
        // Copying onto itself would change nothing, so it stops here.
        if (uri == this)
            return;
        m_scheme = uri->m_scheme;
        m_rawSchemeSpecificPart = uri->m_rawSchemeSpecificPart;
        m_schemeSpecificPart = uri->m_schemeSpecificPart;
        m_rawAuthority = uri->m_rawAuthority;
        m_authority = uri->m_authority;
        m_rawUserInfo = uri->m_rawUserInfo;
        m_userInfo = uri->m_userInfo;
        m_host = uri->m_host;
        m_portText = uri->m_portText;
        m_port = uri->m_port;
        m_rawPath = uri->m_rawPath;
        m_path = uri->m_path;
        m_rawFileName = uri->m_rawFileName;
        m_fileName = uri->m_fileName;
        m_rawName = uri->m_rawName;
        m_name = uri->m_name;
        m_rawExtension = uri->m_rawExtension;
        m_extension = uri->m_extension;
        m_rawFolder = uri->m_rawFolder;
        m_folder = uri->m_folder;
        m_rawQuery = uri->m_rawQuery;
        m_query = uri->m_query;
        m_rawFragment = uri->m_rawFragment;
        m_fragment = uri->m_fragment;
        m_relative = uri->m_relative;
        m_hierarchical = uri->m_hierarchical;
        return;
    }
    m_scheme = toText(other.getScheme());
    m_rawSchemeSpecificPart = toText(other.getRawSchemeSpecificPart());
    m_schemeSpecificPart = toText(other.getSchemeSpecificPart());
    m_rawAuthority = toText(other.getRawAuthority());
    m_authority = toText(other.getAuthority());
    m_rawUserInfo = toText(other.getRawUserInfo());
    m_userInfo = toText(other.getUserInfo());
    m_host = toText(other.getHost());
    m_portText = toText(other.getPortText());
    m_port = other.getPort();
    m_rawPath = toText(other.getRawPath());
    m_path = toText(other.getPath());
    m_rawFileName = toText(other.getRawFileName());
    m_fileName = toText(other.getFileName());
    m_rawName = toText(other.getRawName());
    m_name = toText(other.getName());
    m_rawExtension = toText(other.getRawExtension());
    m_extension = toText(other.getExtension());
    m_rawFolder = toText(other.getRawFolder());
    m_folder = toText(other.getFolder());
    m_rawQuery = toText(other.getRawQuery());
    m_query = toText(other.getQuery());
    m_rawFragment = toText(other.getRawFragment());
    m_fragment = toText(other.getFragment());
    m_relative = other.isRelative();
    m_hierarchical = other.isHierarchical();
}

// A null pointer empties this URI instead of leaving it unchanged.
void CURI::assignFrom(const IURI* other) {
    if (other)
        assign(*other);
    else
        clearAll();
}

// Here the decoded form is the source and the raw form is derived from it, the reverse of
// decodeAll. textForm uses the raw query, so the description shows the new one. A null String
// removes the query.
void CURI::setQuery(const String& query) {
    m_query = toText(query);
    m_rawQuery = uri_text::escape(m_query, uri_text::kQueryAllowed);
}

// Assigns a default-constructed URI, so every member returns to its initial value. The default
// constructor must therefore not call this method.
void CURI::clearAll() {
    *this = CURI();
}

// Splits the text at its delimiters. Everything is cleared first, since the branches below set
// only the parts they find and rely on the others being absent.
void CURI::parse(const std::u16string& input) {
    clearAll();
    std::u16string text = *uri_text::decode(input, 128);
    // A colon ends a scheme only when it comes before any "/", "?" or "#". "x:/a" has the scheme
    // "x", while "a/b:c" has none and is a relative path.
    size_t delimiter = text.find_first_of(u":/?#");
    if (delimiter != std::u16string::npos && text[delimiter] == u':') {
        m_scheme = text.substr(0, delimiter);
        m_rawSchemeSpecificPart = text.substr(delimiter + 1);
        m_relative = false;
    } else {
        m_rawSchemeSpecificPart = text;
    }
    // A reference into the member, so nothing below may reassign m_rawSchemeSpecificPart while it
    // is in use.
    const std::u16string& part = *m_rawSchemeSpecificPart;
    // With a scheme but no "/" after it the rest is not split: "news:a?b" has the path "a?b" and
    // no query. textForm still gives the whole text back, because the path holds all of it.
    if (m_scheme && (part.empty() || part.front() != u'/')) {
        m_hierarchical = false;
        m_rawPath = part;
    } else {
        size_t pathStart = 0;
        // For "//h:80/a?q#f" the authority ends at position 6, giving "h:80"; the path "/a" ends
        // at 8, the query is "q" and the fragment "f". If no delimiter follows, the authority
        // takes the rest of the text.
        if (part.compare(0, 2, u"//") == 0) {
            size_t end = part.find_first_of(u"/?#", 2);
            pathStart = end == std::u16string::npos ? part.size() : end;
            m_rawAuthority = part.substr(2, pathStart - 2);
        }
        size_t pathEnd = part.find_first_of(u"?#", pathStart);
        size_t pathLength = (pathEnd == std::u16string::npos ? part.size() : pathEnd) - pathStart;
        // A path of no characters stays absent, as in "//h?q".
        if (pathLength > 0)
            m_rawPath = part.substr(pathStart, pathLength);
        // Whichever of "?" and "#" comes first decides. After a "#" a later "?" belongs to the
        // fragment: "a#b?c" has the fragment "b?c" and no query.
        if (pathEnd != std::u16string::npos && part[pathEnd] == u'?') {
            size_t hash = part.find(u'#', pathEnd + 1);
            m_rawQuery = part.substr(pathEnd + 1, hash == std::u16string::npos
                                                      ? std::u16string::npos
                                                      : hash - pathEnd - 1);
            if (hash != std::u16string::npos)
                m_rawFragment = part.substr(hash + 1);
        } else if (pathEnd != std::u16string::npos) {
            m_rawFragment = part.substr(pathEnd + 1);
        }
        parseAuthority();
    }
    derivePathParts();
    decodeAll();
}

// Splits m_rawAuthority into user info, host and port. The old values are dropped first, because
// resolve calls this again after taking over the authority of the base. m_port stays -1 unless a
// port was read.
void CURI::parseAuthority() {
    m_rawUserInfo.reset();
    m_host.reset();
    m_portText.reset();
    m_port = -1;
    if (!m_rawAuthority)
        return;
    const std::u16string& authority = *m_rawAuthority;
    // The first "@" ends the user info.
    size_t at = authority.find(u'@');
    size_t hostStart = 0;
    if (at != std::u16string::npos) {
        m_rawUserInfo = authority.substr(0, at);
        hostStart = at + 1;
    }
    // Looking for the last ":" or "]" keeps the colons of a bracketed host out of the port:
    // "[::1]" ends in "]" and is all host, while "[::1]:80" gives the host "[::1]" and port 80.
    // The colon must also follow the "@", so in "u:p@h" it stays in the user info.
    size_t last = authority.find_last_of(u":]");
    if (last != std::u16string::npos && authority[last] == u':' &&
        (at == std::u16string::npos || last > at)) {
        m_host = authority.substr(hostStart, last - hostStart);
        m_portText = authority.substr(last + 1);
        std::optional<int32_t> port = uri_text::parsePort(*m_portText);
        if (port) {
            m_port = *port;
        } else {
            // An unreadable port discards user info, host and port text together; only the raw
            // authority keeps the text, so the URI still prints unchanged.
            m_rawUserInfo.reset();
            m_host.reset();
            m_portText.reset();
        }
    } else {
        m_host = authority.substr(hostStart);
    }
}

// Splits the raw path, so it must run after each change of m_rawPath and before decodeAll.
void CURI::derivePathParts() {
    uri_text::SPathParts parts = uri_text::derivePathParts(m_rawPath);
    m_rawFileName = parts.fileName;
    m_rawName = parts.name;
    m_rawExtension = parts.extension;
    m_rawFolder = parts.folder;
}

// Joins the raw parts behind the scheme. The result is present even when it is empty. Pass false
// to leave out the authority.
void CURI::rebuildSchemeSpecificPart(bool withAuthority) {
    std::u16string part;
    if (withAuthority && m_rawAuthority)
        part += u"//" + *m_rawAuthority;
    if (m_rawPath)
        part += *m_rawPath;
    if (m_rawQuery)
        part += u"?" + *m_rawQuery;
    if (m_rawFragment)
        part += u"#" + *m_rawFragment;
    m_rawSchemeSpecificPart = part;
}

// Refreshes all decoded members from the raw ones and must come last after a change. The path
// pieces are decoded one by one from pieces already split, so a "/" that appears only through
// decoding does not split a file name.
void CURI::decodeAll() {
    m_schemeSpecificPart = uri_text::decode(m_rawSchemeSpecificPart, 0);
    m_authority = uri_text::decode(m_rawAuthority, 0);
    m_userInfo = uri_text::decode(m_rawUserInfo, 0);
    m_path = uri_text::decode(m_rawPath, 0);
    // Dot segments go from the decoded path only; m_rawPath keeps what it held.
    if (m_path)
        uri_text::removeDotSegments(*m_path);
    m_fileName = uri_text::decode(m_rawFileName, 0);
    m_name = uri_text::decode(m_rawName, 0);
    m_extension = uri_text::decode(m_rawExtension, 0);
    m_folder = uri_text::decode(m_rawFolder, 0);
    m_query = uri_text::decode(m_rawQuery, 0);
    m_fragment = uri_text::decode(m_rawFragment, 0);
}

// Joins the raw parts, with each delimiter written only when its part is present: an empty query
// still prints its "?", an absent one does not.
std::u16string CURI::textForm() const {
    std::u16string text;
    if (m_scheme)
        text += *m_scheme + u":";
    if (m_rawAuthority)
        text += u"//" + *m_rawAuthority;
    if (m_rawPath)
        text += *m_rawPath;
    if (m_rawQuery)
        text += u"?" + *m_rawQuery;
    if (m_rawFragment)
        text += u"#" + *m_rawFragment;
    return text;
}

String CURI::getDescription() const {
    return toString(textForm());
}

// An empty path counts as none, but any other listed part makes the URI non-empty even when its
// text is empty, such as the query of "?".
bool CURI::isEmpty() const {
    return !m_scheme && !m_userInfo && !m_host && !m_portText && !m_query && !m_fragment &&
           (!m_path || m_path->empty());
}

bool CURI::isRelative() const { return m_relative; }
bool CURI::isHierarchical() const { return m_hierarchical; }
// Judged by the decoded path: "/a/" is a folder, "/a" and an absent path are not.
bool CURI::isFolder() const { return endsWithSlash(m_path); }
bool CURI::hasScheme() const { return m_scheme.has_value(); }
bool CURI::isScheme(const String& name) const { return equalsIgnoreCase(m_scheme, name); }
String CURI::getScheme() const { return toString(m_scheme); }
String CURI::getSchemeSpecificPart() const { return toString(m_schemeSpecificPart); }
String CURI::getRawSchemeSpecificPart() const { return toString(m_rawSchemeSpecificPart); }
bool CURI::hasAuthority() const { return m_authority.has_value(); }
String CURI::getAuthority() const { return toString(m_authority); }
String CURI::getRawAuthority() const { return toString(m_rawAuthority); }
bool CURI::hasUserInfo() const { return m_userInfo.has_value(); }
String CURI::getUserInfo() const { return toString(m_userInfo); }
String CURI::getRawUserInfo() const { return toString(m_rawUserInfo); }
bool CURI::hasHost() const { return m_host.has_value(); }
String CURI::getHost() const { return toString(m_host); }
bool CURI::hasPort() const { return m_portText.has_value(); }
String CURI::getPortText() const { return toString(m_portText); }
// -1 when no port was read; getPortText gives the text form.
int32_t CURI::getPort() const { return m_port; }
bool CURI::hasPath() const { return m_path.has_value(); }
String CURI::getPath() const { return toString(m_path); }
String CURI::getRawPath() const { return toString(m_rawPath); }
bool CURI::hasFileName() const { return m_fileName.has_value(); }
String CURI::getFileName() const { return toString(m_fileName); }
String CURI::getRawFileName() const { return toString(m_rawFileName); }
bool CURI::hasName() const { return m_name.has_value(); }
String CURI::getName() const { return toString(m_name); }
String CURI::getRawName() const { return toString(m_rawName); }

// A URI without an extension matches the empty text; otherwise case is ignored.
bool CURI::isExtension(const String& extension) const {
    if (!m_extension)
        return extension->isEmpty();
    return equalsIgnoreCase(m_extension, extension);
}

bool CURI::hasExtension() const { return m_extension.has_value(); }
String CURI::getExtension() const { return toString(m_extension); }
String CURI::getRawExtension() const { return toString(m_rawExtension); }
bool CURI::hasFolder() const { return m_folder.has_value(); }
String CURI::getFolder() const { return toString(m_folder); }
String CURI::getRawFolder() const { return toString(m_rawFolder); }

// Builds a new URI with the folder as its path, or returns null when there is no folder. Query and
// fragment are carried over.
P<IURI> CURI::getParent() const {
    if (!m_folder)
        return nullptr;
    // Decoded parts are passed because the constructor escapes them itself; raw ones would be
    // escaped a second time. Absent parts travel as null Strings and stay absent.
    return makeURI(toString(m_scheme), toString(m_folder), toString(m_host), toString(m_portText),
                   toString(m_userInfo), toString(m_query), toString(m_fragment));
}

// A folder contains itself here: the result is a copy of this URI, not its parent.
P<IURI> CURI::getContainingFolder() const {
    if (isFolder())
        return makeURI(*this);
    return getParent();
}

bool CURI::hasQuery() const { return m_query.has_value(); }
String CURI::getQuery() const { return toString(m_query); }
String CURI::getRawQuery() const { return toString(m_rawQuery); }

// Lists the names in order and keeps duplicates: "a=1&b&a=2" gives a, b, a. Without a query the
// list is empty, but an empty query gives one empty name, as does each empty piece between "&"
// signs.
P<IArray> CURI::getQueryParameterNames() const {
    P<IArray> names = CArray::create();
    if (!m_query)
        return names;
    const std::u16string& query = *m_query;
    size_t begin = 0;
    while (true) {
        size_t amp = query.find(u'&', begin);
        size_t end = amp == std::u16string::npos ? query.size() : amp;
        size_t equals = query.find(u'=', begin);
        // The "=" counts only inside the current piece. In "a&b=1" the first one found lies beyond
        // the "&", so the first name ends at the "&".
        size_t nameEnd = equals != std::u16string::npos && equals < end ? equals : end;
        String name = toString(query.substr(begin, nameEnd - begin));
        names->add(name.get());
        if (amp == std::u16string::npos)
            break;
        begin = amp + 1;
    }
    return names;
}

// Returns the value of the first parameter whose name matches exactly, case included. The result
// is null when there is no query or no match; a null name is searched as an empty one.
String CURI::getQueryParameter(const String& name) const {
    if (!m_query)
        return String(SNull());
    Text wanted = toText(name);
    const std::u16string key = wanted ? *wanted : std::u16string();
    const std::u16string& query = *m_query;
    size_t begin = 0;
    while (true) {
        // The name must start a piece and be followed directly by "=". Looking for "a" in
        // "ab=1&a=2" fails at position 0, where "b" follows, and matches at 5, giving "2". A bare
        // "a" without "=" is no match.
        if (query.compare(begin, key.size(), key) == 0 && begin + key.size() < query.size() &&
            query[begin + key.size()] == u'=') {
            size_t valueStart = begin + key.size() + 1;
            size_t amp = query.find(u'&', valueStart);
            Text value = query.substr(valueStart, amp == std::u16string::npos
                                                      ? std::u16string::npos
                                                      : amp - valueStart);
            return toString(uri_text::decode(value, 0));
        }
        size_t amp = query.find(u'&', begin);
        if (amp == std::u16string::npos)
            return String(SNull());
        // At most the length of the query, even after a trailing "&", which compare and find
        // accept as a start.
        begin = amp + 1;
    }
}

bool CURI::hasFragment() const { return m_fragment.has_value(); }
String CURI::getFragment() const { return toString(m_fragment); }
String CURI::getRawFragment() const { return toString(m_rawFragment); }
bool CURI::isRoot() const { return m_path && *m_path == u"/"; }
bool CURI::isInRoot() const { return m_folder && *m_folder == u"/"; }

// Completes a relative URI from the base, in place. It does nothing when this URI is not relative
// or the base is null.
void CURI::resolve(const IURI* base) {
    if (!m_relative || !base)
        return;
    // A reference with at most a fragment means the base itself: every part is taken from the
    // base, but the fragment, present or absent, stays its own. It is saved first because assign
    // overwrites it.
    if (!m_scheme && !m_rawAuthority && !m_rawPath && !m_rawQuery) {
        Text rawFragment = m_rawFragment;
        Text fragment = m_fragment;
        assign(*base);
        m_rawFragment = rawFragment;
        m_fragment = fragment;
        if (m_hierarchical)
            rebuildSchemeSpecificPart(true);
        return;
    }
    if (base->hasScheme())
        m_scheme = toText(base->getScheme());
    // A reference with its own authority, such as "//h/x", takes only the scheme from the base.
    if (!m_rawAuthority) {
        Text baseAuthority = toText(base->getRawAuthority());
        if (baseAuthority)
            m_rawAuthority = baseAuthority;
        // A path starting with "/" replaces that of the base. Otherwise it is appended to the base
        // path up to its last "/": base "/a/b/c" and reference "../d" give "/a/b/../d", which
        // becomes "/a/d".
        if (!m_rawPath || m_rawPath->empty() || m_rawPath->front() != u'/') {
            Text basePath = toText(base->getRawPath());
            std::u16string merged;
            if (basePath) {
                size_t slash = basePath->rfind(u'/');
                if (slash != std::u16string::npos)
                    merged = basePath->substr(0, slash + 1);
            }
            // A base with an authority and no path stands for the root;
            // without the "/" the reference would run into the host name.
            if (merged.empty() && baseAuthority)
                merged = u"/";
            if (m_rawPath)
                merged += *m_rawPath;
            uri_text::removeDotSegments(merged);
            m_rawPath = merged;
        }
    }
    derivePathParts();
    rebuildSchemeSpecificPart(true);
    // The authority may now be that of the base, so user info, host and port are split again
    // before decoding.
    parseAuthority();
    decodeAll();
    // A base without a scheme leaves the result relative, so it can be resolved again against
    // another base.
    m_relative = !m_scheme;
}

// Turns this URI into a path leading from the base to it, in place. It stays unchanged when it is
// already relative, or when the base is null or has no scheme or a different one; schemes are
// compared with case here.
void CURI::makeRelativeTo(const IURI* base) {
    if (m_relative || !base || !base->hasScheme() || toText(base->getScheme()) != m_scheme)
        return;
    std::vector<Text> own = pathSegments(m_rawPath);
    std::vector<Text> theirs = pathSegments(toText(base->getRawPath()));
    // The index of the last leading segment both paths share, or -1 when they share none.
    int last = -1;
    for (size_t i = 0; i < own.size() && i < theirs.size() && own[i] == theirs[i]; ++i)
        last = static_cast<int>(i);
    // With nothing in common the URI stays absolute, unless the base is the root, from which every
    // path can be reached without going up.
    if (last == -1 && toText(base->getPath()) != Text(u"/"))
        return;
    std::u16string path;
    // One "../" for each segment of the base beyond the shared ones. From "/a/d" to "/a/b/c" only
    // "a" is shared, so one step up and the rest give "../b/c". The last segment of the base
    // counts as a folder with or without a trailing "/".
    for (int up = static_cast<int>(theirs.size()) - last - 1; up > 0; --up)
        path += u"../";
    // An absent segment adds just its "/", which preserves a double slash of the path.
    for (size_t i = static_cast<size_t>(last + 1); i < own.size(); ++i)
        path += (own[i] ? *own[i] : std::u16string()) + u"/";
    // Each piece was added with a "/", which only a folder may keep. isFolder reads the decoded
    // path, still the old one until decodeAll runs below. Equal paths leave the text empty, and
    // pop_back must not be called on that.
    if (!isFolder() && !path.empty())
        path.pop_back();
    // Scheme and authority parts go together, so that the text form consists of path, query and
    // fragment only.
    m_scheme.reset();
    m_rawAuthority.reset();
    m_rawUserInfo.reset();
    m_host.reset();
    m_portText.reset();
    m_port = -1;
    m_relative = true;
    m_rawPath = path;
    derivePathParts();
    rebuildSchemeSpecificPart(false);
    decodeAll();
}

P<IURI> CURI::clone() const {
    return makeURI(*this);
}

// Like getDescription, but with the non-ASCII characters escaped as well.
String CURI::toEscapedString() const {
    return toString(uri_text::escapeNonASCII(textForm()));
}

String CURI::toUTF8String() const {
    return getDescription().toUTF8();
}

P<IURI> makeURI(const String& text) {
    return newObject<CURI>(text);
}

// Chosen for a CURI known by its static type and uses the plain copy constructor; the IURI
// overload below copies through assign.
P<IURI> makeURI(const CURI& uri) {
    return newObject<CURI>(uri);
}

P<IURI> makeURI(const IURI& uri) {
    return newObject<CURI>(uri);
}

// Throws CParseError when the port text is not a number, as the constructor does.
P<IURI> makeURI(const String& scheme, const String& path, const String& host,
                const String& portText, const String& userInfo, const String& query,
                const String& fragment) {
    return newObject<CURI>(scheme, path, host, portText, userInfo, query, fragment);
}

String percentEncode(uint32_t c) {
    return toString(uri_text::percentEncode(c));
}

// Both URIs must be absolute, with the same scheme, case ignored, and equal authorities, case
// included. Two absent authorities count as equal.
bool isInside(const IURI& folder, const IURI& uri) {
    if (folder.isRelative() || uri.isRelative() || !uri.isScheme(folder.getScheme()))
        return false;
    if (toText(folder.getAuthority()) != toText(uri.getAuthority()))
        return false;
    // A URI that is not itself a folder stands for the folder it lies in.
    Text folderPath = folder.isFolder() ? toText(folder.getPath()) : toText(folder.getFolder());
    Text path = toText(uri.getPath());
    // A prefix test on decoded paths: with the folder "/a/b/" the path "/a/b/c" passes and "/a/bc"
    // does not, thanks to the final "/". The folder's own path passes too.
    if (!folderPath || !path || path->compare(0, folderPath->size(), *folderPath) != 0)
        return false;
    // A "." or ".." left in the path could lead out of the folder despite the matching prefix, so
    // any such segment means not inside.
    for (const Text& segment : pathSegments(path)) {
        if (segment && (*segment == u"." || *segment == u".."))
            return false;
    }
    return true;
}

}  // namespace peru
