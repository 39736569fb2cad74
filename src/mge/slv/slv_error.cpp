// mge/slv/slv_error.cpp: the worker protocol's error.
#include "mge/slv/slv_error.h"

namespace mge::slv {

CSlvError::CSlvError(const peru::String& text) : peru::CError(text, "vornexa error") {}

CSlvError::~CSlvError() = default;

peru::P<peru::CException> CSlvError::clone() const { return peru::newObject<CSlvError>(*this); }

}  // namespace mge::slv
