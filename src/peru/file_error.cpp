// peru/file_error.cpp: texts and types of the file errors.
#include "peru/file_error.h"

#include "peru/localize.h"

namespace peru {

namespace {

/// The localised text of `key` with "%FILE%" replaced by the URI's path.
String fileText(const String& key, const String& defaultText, const IURI* uri) {
    // The placeholder is replaced after the translation is looked up, so a translated text may put
    // the path anywhere in its sentence.
    return localize(key, defaultText).replace("%FILE%", describeURIForError(uri));
}

}  // namespace

// The constructors of the subclasses run this body first and call setType again afterwards, so the
// last call decides which type the finished error carries.
CFileError::CFileError(const String& text, const IURI* uri) : CURIError(text, uri) {
    setType("FileError");
}

CFileError::~CFileError() = default;

// Copies through the concrete class. The subclasses override this for the same reason: a clone
// inherited from here would copy only the CFileError part and lose the class that a handler
// catches by.
P<CException> CFileError::clone() const {
    return newObject<CFileError>(*this);
}

CFileNotFoundError::CFileNotFoundError() : CFileError(String(SNull()), nullptr) {
    setText(localize("peru.CFileNotFoundError.GeneralDesc", "The file was not found."));
    setType("FileNotFoundError");
}

CFileNotFoundError::CFileNotFoundError(const String& text) : CFileError(text, nullptr) {
    setType("FileNotFoundError");
}

CFileNotFoundError::CFileNotFoundError(const IURI* uri) : CFileError(String(SNull()), uri) {
    setText(fileText("peru.CFileNotFoundError.Desc", "The file '%FILE%' was not found.", uri));
    setType("FileNotFoundError");
}

// The delegated constructor has already set the type and the full text, so only the detail is
// added here. With the default text, the path /a/b and the detail "Try again." the result is "The
// file '/a/b' was not found. Try again."
CFileNotFoundError::CFileNotFoundError(const IURI* uri, const String& detail)
    : CFileNotFoundError(uri) {
    setText(getText() + " " + detail);
}

CFileNotFoundError::~CFileNotFoundError() = default;

P<CException> CFileNotFoundError::clone() const {
    return newObject<CFileNotFoundError>(*this);
}

CFileAccessDeniedError::CFileAccessDeniedError(const IURI* uri)
    : CFileError(String(SNull()), uri) {
    setText(fileText("peru.CFileAccessDeniedError.Desc",
                     "The access of the file '%FILE%' was denied.", uri));
    setType("FileAccessDeniedError");
}

CFileAccessDeniedError::~CFileAccessDeniedError() = default;

P<CException> CFileAccessDeniedError::clone() const {
    return newObject<CFileAccessDeniedError>(*this);
}

CFileFormatNotSupportedError::CFileFormatNotSupportedError(const IURI* uri)
    : CFileError(String(SNull()), uri) {
    // A null uri, which is the default argument, gives no path to fill in, so that case has a key
    // of its own and a text without the placeholder.
    if (uri)
        setText(fileText("peru.CFileFormatNotSupportedError.Desc",
                         "The format of file '%FILE%' is not supported.", uri));
    else
        setText(localize("peru.CFileFormatNotSupportedError.Desc.FileUnknown",
                                   "The file format is not supported."));
    setType("FileFormatNotSupportedError");
}

CFileFormatNotSupportedError::~CFileFormatNotSupportedError() = default;

P<CException> CFileFormatNotSupportedError::clone() const {
    return newObject<CFileFormatNotSupportedError>(*this);
}

CFileCorruptedError::CFileCorruptedError(const IURI* uri) : CFileError(String(SNull()), uri) {
    // Chooses as the format error does. The two texts are translated under separate keys, so new
    // wording has to go into both.
    if (uri)
        setText(fileText("peru.CFileCorruptedError.Desc", "The file '%FILE%' is corrupted.", uri));
    else
        setText(localize("peru.CFileCorruptedError.Desc.FileUnknown",
                                   "The file is corrupted."));
    setType("FileCorruptedError");
}

CFileCorruptedError::~CFileCorruptedError() = default;

P<CException> CFileCorruptedError::clone() const {
    return newObject<CFileCorruptedError>(*this);
}

}  // namespace peru
