// peru/uri.h: `CURI`, the generic URI of the system, and the functions that
// make URIs. No scheme is treated specially here; the file-system manager and
// the platform layer interpret the schemes they serve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "peru/i_uri.h"
#include "peru/object.h"

namespace peru {

/// A parsed URI in the manner of RFC 2396. Made with `makeURI` (or on the
/// stack); copies are independent. Parsing never fails: a text that is no
/// well-formed URI still gives its best split. Building from components
/// raises `CParseError` for a port text that is no decimal number.
/// Deviations from RFC 3986 that callers rely on: ".." segments above the
/// root stay in the path, an invalid port clears the whole host part, and
/// an opaque URI keeps its query and fragment inside its path. An escaped
/// byte above 127 that starts no UTF-8 sequence stays escaped in the raw
/// forms (a file name's byte) and reads as the character of its code in the
/// decoded ones.
/// No lock: see `IURI` for the thread rule.
class PERU_EXPORT CURI : public CObject, public virtual IURI {
public:
    /// Every component absent, port -1, relative and hierarchical.
    CURI();
    CURI(const CURI& other);
    explicit CURI(const IURI& other);
    explicit CURI(const String& text);
    /// A copy of `reference` resolved against `base`.
    CURI(const IURI& base, const IURI& reference);
    /// From decoded components (null for absent); each is escaped with its
    /// allowed set, and a path is given a leading "/" when there is a host.
    CURI(const String& scheme, const String& path, const String& host, const String& portText,
         const String& userInfo, const String& query, const String& fragment);
    ~CURI() override;

    CURI& operator=(const CURI& other);
    void assign(const IURI& other);
    /// Null makes every component absent.
    void assignFrom(const IURI* other);
    /// Sets the decoded query and its escaped raw form; nothing else changes.
    void setQuery(const String& query);

    String getDescription() const override;

    bool isEmpty() const override;
    bool isRelative() const override;
    bool isHierarchical() const override;
    bool isFolder() const override;
    bool hasScheme() const override;
    bool isScheme(const String& name) const override;
    String getScheme() const override;
    String getSchemeSpecificPart() const override;
    String getRawSchemeSpecificPart() const override;
    bool hasAuthority() const override;
    String getAuthority() const override;
    String getRawAuthority() const override;
    bool hasUserInfo() const override;
    String getUserInfo() const override;
    String getRawUserInfo() const override;
    bool hasHost() const override;
    String getHost() const override;
    bool hasPort() const override;
    String getPortText() const override;
    int32_t getPort() const override;
    bool hasPath() const override;
    String getPath() const override;
    String getRawPath() const override;
    bool hasFileName() const override;
    String getFileName() const override;
    String getRawFileName() const override;
    bool hasName() const override;
    String getName() const override;
    String getRawName() const override;
    bool isExtension(const String& extension) const override;
    bool hasExtension() const override;
    String getExtension() const override;
    String getRawExtension() const override;
    bool hasFolder() const override;
    String getFolder() const override;
    String getRawFolder() const override;
    P<IURI> getParent() const override;
    P<IURI> getContainingFolder() const override;
    bool hasQuery() const override;
    String getQuery() const override;
    String getRawQuery() const override;
    P<IArray> getQueryParameterNames() const override;
    String getQueryParameter(const String& name) const override;
    bool hasFragment() const override;
    String getFragment() const override;
    String getRawFragment() const override;
    bool isRoot() const override;
    bool isInRoot() const override;
    void resolve(const IURI* base) override;
    void makeRelativeTo(const IURI* base) override;
    P<IURI> clone() const override;
    String toEscapedString() const override;
    String toUTF8String() const override;

private:
    using Text = std::optional<std::u16string>;

    void clearAll();
    void parse(const std::u16string& text);
    void parseAuthority();
    void derivePathParts();
    void rebuildSchemeSpecificPart(bool withAuthority);
    void decodeAll();
    std::u16string textForm() const;

    Text m_scheme;
    Text m_rawSchemeSpecificPart, m_schemeSpecificPart;
    Text m_rawAuthority, m_authority;
    Text m_rawUserInfo, m_userInfo;
    Text m_host;
    Text m_portText;
    int32_t m_port = -1;
    Text m_rawPath, m_path;
    Text m_rawFileName, m_fileName;
    Text m_rawName, m_name;
    Text m_rawExtension, m_extension;
    Text m_rawFolder, m_folder;
    Text m_rawQuery, m_query;
    Text m_rawFragment, m_fragment;
    bool m_relative = true;
    bool m_hierarchical = true;
};

PERU_EXPORT P<IURI> makeURI(const String& text);
PERU_EXPORT P<IURI> makeURI(const CURI& uri);
PERU_EXPORT P<IURI> makeURI(const IURI& uri);
PERU_EXPORT P<IURI> makeURI(const String& scheme, const String& path, const String& host,
                            const String& portText, const String& userInfo, const String& query,
                            const String& fragment);

/// "%" and two upper-case hexadecimal digits for each byte of the UTF-8 form
/// of `c`.
PERU_EXPORT String percentEncode(uint32_t c);

/// True when `uri` names `folder` itself or something below it: the same
/// scheme (ignoring case) and authority, and a decoded path that starts
/// with the folder's path and has no "." or ".." segment left. `folder`
/// counts as its containing folder when it does not end with "/". For
/// callers that resolve references from outside input (archives, project
/// files) and must not leave their base.
PERU_EXPORT bool isInside(const IURI& folder, const IURI& uri);

}  // namespace peru
