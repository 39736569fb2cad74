// peru/pipe_read_errors.h: the two ways a pipe read ends without data: it
// was cancelled on this side, or the other end closed the pipe.
#pragma once

#include "peru/exception.h"

namespace peru {

/// A read was cancelled ("Read was aborted"): this side closed the pipe
/// while the read waited.
class PERU_EXPORT CAbortedError : public CError {
public:
    CAbortedError();
    CAbortedError(const CAbortedError& other) = default;
    ~CAbortedError() override;
    P<CException> clone() const override;
};

/// The other end closed the pipe ("Pipe was closed"). Readers that loop on a
/// pipe end their loop on it.
class PERU_EXPORT CFinishedError : public CError {
public:
    CFinishedError();
    CFinishedError(const CFinishedError& other) = default;
    ~CFinishedError() override;
    P<CException> clone() const override;
};

}  // namespace peru
