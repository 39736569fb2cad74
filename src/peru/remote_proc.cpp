// peru/remote_proc.cpp: the procedure objects.
#include "peru/remote_proc.h"

namespace peru {

CRemoteProc::CRemoteProc(const String& name) : m_name(name) {}
CRemoteProc::~CRemoteProc() = default;
CRemoteVoid::~CRemoteVoid() = default;
CRemoteFunction::~CRemoteFunction() = default;

}  // namespace peru
