// mge/slv/slv_error.h: the error of the worker protocol and of the worker's
// process manager.
#pragma once

#include "mge_slv_export.h"
#include "peru/exception.h"

namespace mge::slv {

/// Type text "vornexa error"; thrown by value, caught by reference.
class MGE_SLV_EXPORT CSlvError : public peru::CError {
public:
    explicit CSlvError(const peru::String& text);
    CSlvError(const CSlvError& other) = default;
    ~CSlvError() override;
    peru::P<peru::CException> clone() const override;
};

}  // namespace mge::slv
