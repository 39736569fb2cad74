// web/dispatch_arguments.h: the browser control's event arguments in the
// shape the login window's event table reads them: a small stand-in for
// the VARIANT and DISPPARAMS records of the control's event interface,
// filled by the adapter over the desktop's browser engine.
#pragma once

#include <cstdint>
#include <string>

namespace siec2 {

/// Variant kinds the table tells apart.
enum EVariantType : uint16_t {
    kVtEmpty = 0,
    kVtI4 = 3,
    kVtBstr = 8,
    kVtDispatch = 9,
    kVtBool = 11,
    kVtUnknown = 13,
    kVtByRef = 0x4000,
    kVtVariant = 12,
};

inline constexpr int16_t kVariantTrue = -1;
inline constexpr int16_t kVariantFalse = 0;

/// Results of `Invoke`.
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kNotImplemented = static_cast<int32_t>(0x80004001u);

/// The events' dispatch identifiers.
enum EDispatchId : int32_t {
    kDispidStatusTextChange = 102,
    kDispidProgressChange = 108,
    kDispidTitleChange = 113,
    kDispidBeforeNavigate = 100,
    kDispidNavigateComplete = 101,
    kDispidBeforeNavigate2 = 250,
    kDispidNewWindow2 = 251,
    kDispidNavigateComplete2 = 252,
    kDispidDocumentComplete = 259,
    kDispidNewWindow3 = 273,
};

/// One argument. A by-reference variant (kVtByRef | kVtVariant) points at
/// another; a by-reference flag (the Cancel argument) points at `boolRef`.
struct SVariant {
    uint16_t vt = kVtEmpty;
    int32_t intValue = 0;
    int16_t boolValue = kVariantFalse;
    std::u16string text;
    void* object = nullptr;
    SVariant* variantRef = nullptr;
    int16_t* boolRef = nullptr;
};

/// The arguments of one event in reverse order of declaration: index 0 is
/// the event's last argument.
struct SDispParams {
    SVariant* args = nullptr;
    uint32_t count = 0;
};

}  // namespace siec2
