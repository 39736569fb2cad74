// kvr2/common/kvr_error.h: `CKVRError`, the error of the plug-in host.
#pragma once

#include "kvr2_export.h"
#include "peru/exception.h"

namespace kvr2::common {

/// Type "CKVRError". Making one from a text writes the text and "\n" to the
/// debugger output, so that an error nobody catches still leaves a trace;
/// copies and clones write nothing.
class KVR2_EXPORT CKVRError : public peru::CError {
public:
    explicit CKVRError(const peru::String& text);
    CKVRError(const CKVRError& other);
    ~CKVRError() override;
    peru::P<peru::CException> clone() const override;
};

}  // namespace kvr2::common
