// peru/file_error.h: errors about files: the general file error, a missing
// file, denied access, an unknown format and corrupted contents. "%FILE%"
// in their texts stands for the file's local path.
#pragma once

#include "peru/uri_error.h"

namespace peru {

/// An error about a file named by a URI (or by none). Type "FileError".
class PERU_EXPORT CFileError : public CURIError {
public:
    CFileError(const String& text, const IURI* uri);
    CFileError(const CFileError& other) = default;
    ~CFileError() override;
    P<CException> clone() const override;
};

/// Type "FileNotFoundError". The URI forms name the file; a detail text is
/// appended after one blank.
class PERU_EXPORT CFileNotFoundError : public CFileError {
public:
    CFileNotFoundError();
    explicit CFileNotFoundError(const String& text);
    explicit CFileNotFoundError(const IURI* uri);
    CFileNotFoundError(const IURI* uri, const String& detail);
    CFileNotFoundError(const CFileNotFoundError& other) = default;
    ~CFileNotFoundError() override;
    P<CException> clone() const override;
};

/// A file that may not be opened. Type "FileAccessDeniedError".
class PERU_EXPORT CFileAccessDeniedError : public CFileError {
public:
    explicit CFileAccessDeniedError(const IURI* uri);
    CFileAccessDeniedError(const CFileAccessDeniedError& other) = default;
    ~CFileAccessDeniedError() override;
    P<CException> clone() const override;
};

/// Data that a loader cannot read. Type "FileFormatNotSupportedError".
class PERU_EXPORT CFileFormatNotSupportedError : public CFileError {
public:
    explicit CFileFormatNotSupportedError(const IURI* uri = nullptr);
    CFileFormatNotSupportedError(const CFileFormatNotSupportedError& other) = default;
    ~CFileFormatNotSupportedError() override;
    P<CException> clone() const override;
};

/// Data that breaks the rules of its own format. Type "FileCorruptedError".
class PERU_EXPORT CFileCorruptedError : public CFileError {
public:
    explicit CFileCorruptedError(const IURI* uri = nullptr);
    CFileCorruptedError(const CFileCorruptedError& other) = default;
    ~CFileCorruptedError() override;
    P<CException> clone() const override;
};

}  // namespace peru
