// med/core/error.h: the editor's error class, raised by value by the application
// shell and the editor windows; catchers see it through `IError`.
#pragma once

#include <cstdint>
#include <string>

#include <wx/string.h>

#include "med/core/i_error.h"
#include "med_export.h"

namespace med {

/// Ids of `CError`, with the name `getWhat` answers for each. Ids without a
/// name of their own (9, 10, 13 to 17 and any other) answer "unknown".
enum EErrorId : int32_t {
    kFileNotFoundError = 0,
    kKvrError = 1,
    kInternalError = 2,
    kMissingPlugin = 3,
    kMissingResource = 4,
    kAnimationMissing = 5,
    kAnimationError = 6,
    kXmlError = 7,
    kFileNotReadable = 8,
    kFreeImageError = 11,
    kProjectXmlError = 12,
    kAnvilError = 18,
    kCouldNotCreateDirectory = 19,
};

/// An editor failure: id, the id's name and a UTF-8 message. A plain value
/// (no reference count): thrown by value, caught as `CError&` or `IError&`
/// in any library (default visibility), copied to hand it to another thread.
/// Any thread; one object is confined to its holder.
class __attribute__((visibility("default"))) CError : public IError {
public:
    /// Only a target for a later assignment; the id is 0.
    MED_EXPORT CError();
    MED_EXPORT CError(int32_t id, const wxString& message);
    MED_EXPORT CError(const CError& other);
    MED_EXPORT CError& operator=(const CError& other);
    MED_EXPORT ~CError() override;

    /// Destroys an error made with `new`.
    MED_EXPORT void release() override;
    MED_EXPORT int32_t getCode() const override;
    MED_EXPORT const char* getString() const override;
    MED_EXPORT const char* getWhat() const override;
    MED_EXPORT const char* getXML() const override;

    /// The name of an id ("unknown" when it has none of its own).
    MED_EXPORT static const char* nameOfId(int32_t id);

protected:
    /// For errors of other parts that carry an XML description.
    void setXml(const std::string& xml) { m_xml = xml; }

private:
    int32_t m_id = 0;
    std::string m_text;
    std::string m_name;
    std::string m_xml;
};

}  // namespace med
