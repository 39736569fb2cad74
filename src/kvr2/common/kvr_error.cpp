// kvr2/common/kvr_error.cpp: the plug-in host's error and its debug trace.
#include "kvr2/common/kvr_error.h"

#include "peru/win32/debug_output.h"

namespace kvr2::common {

CKVRError::CKVRError(const peru::String& text) : peru::CError(text, "CKVRError") {
    peru::win32::outputDebugText(getText() + "\n");
}

CKVRError::CKVRError(const CKVRError& other) = default;

CKVRError::~CKVRError() = default;

peru::P<peru::CException> CKVRError::clone() const {
    peru::P<peru::CException> copy;
    copy.attach(new CKVRError(*this));
    return copy;
}

}  // namespace kvr2::common
