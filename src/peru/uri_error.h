// peru/uri_error.h: errors about URIs and volumes. The file errors are in
// file_error.h, the stream errors in stream_error.h.
#pragma once

#include "peru/exception.h"
#include "peru/i_uri.h"

namespace peru {

/// An error about a URI, keeping a private copy of it (null when the error
/// concerns none). "%URI%" in the text becomes the URI's local path (its
/// text form when it names no local file), or "<uri unknown>" without one.
/// Copies and clones share the URI copy. Type "Error".
class PERU_EXPORT CURIError : public CError {
public:
    CURIError(const String& text, const IURI* uri);
    CURIError(const CURIError& other) = default;
    ~CURIError() override;
    P<CException> clone() const override;

    /// The stored copy (another reference to it), or null.
    virtual P<IURI> getURI() const;

private:
    P<IURI> m_uri;
};

/// A URI whose scheme no factory serves. Type "Error" (none of its own).
class PERU_EXPORT CURITypeNotSupportedError : public CURIError {
public:
    explicit CURITypeNotSupportedError(const IURI* uri);
    CURITypeNotSupportedError(const CURITypeNotSupportedError& other) = default;
    ~CURITypeNotSupportedError() override;
    P<CException> clone() const override;
};

/// A volume id ("osfs:/") that no file system knows.
class PERU_EXPORT CInvalidVolumeIDError : public CError {
public:
    explicit CInvalidVolumeIDError(const String& volumeId);
    CInvalidVolumeIDError(const CInvalidVolumeIDError& other) = default;
    ~CInvalidVolumeIDError() override;
    P<CException> clone() const override;
};

/// The local path of `uri` for error texts, its text form when it names no
/// local file.
PERU_EXPORT String describeURIForError(const IURI* uri);

}  // namespace peru
