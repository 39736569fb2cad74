// peru/remote_exception.h: `CRemoteException`, the error of the remote-call
// layer.
#pragma once

#include "peru/exception.h"
#include "peru_export.h"

namespace peru {

/// Raised with a null type by the remote-call layer and by the readers of
/// what a peer sent.
class PERU_EXPORT CRemoteException : public CException {
public:
    explicit CRemoteException(const String& text, const String& type = String(SNull()));
    CRemoteException(const CRemoteException& other);
    ~CRemoteException() override;
    P<CException> clone() const override;
};

}  // namespace peru
