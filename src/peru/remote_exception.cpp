// peru/remote_exception.cpp: the remote-call layer's error.
#include "peru/remote_exception.h"

namespace peru {

CRemoteException::CRemoteException(const String& text, const String& type)
    : CException(text, type) {}

CRemoteException::CRemoteException(const CRemoteException& other) = default;

CRemoteException::~CRemoteException() = default;

P<CException> CRemoteException::clone() const {
    P<CException> copy;
    copy.attach(new CRemoteException(*this));
    return copy;
}

}  // namespace peru
