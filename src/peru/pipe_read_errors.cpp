// peru/pipe_read_errors.cpp: the errors of a pipe read.
#include "peru/pipe_read_errors.h"

namespace peru {

CAbortedError::CAbortedError() : CError(String("Read was aborted")) {}

CAbortedError::~CAbortedError() = default;

P<CException> CAbortedError::clone() const { return newObject<CAbortedError>(*this); }

CFinishedError::CFinishedError() : CError(String("Pipe was closed")) {}

CFinishedError::~CFinishedError() = default;

P<CException> CFinishedError::clone() const { return newObject<CFinishedError>(*this); }

}  // namespace peru
