// med/core/i_error.h: the editor's error as its catchers see it. The editor's own
// error class, which implements it, comes with the application shell.
#pragma once

#include <cstdint>

namespace med {

/// An editor failure: a numeric id, the id's name and a message. Raised by
/// value by the implementing class and caught as `const IError&` or
/// `IError&`; the texts are zero-terminated UTF-8 owned by the error, or
/// null when empty. Default visibility so that a catch in any library
/// matches what another one throws.
class __attribute__((visibility("default"))) IError {
public:
    /// Destroys the error (one made with `new`).
    virtual void release() = 0;
    virtual int32_t getCode() const = 0;
    /// The message.
    virtual const char* getString() const = 0;
    /// The name of the id.
    virtual const char* getWhat() const = 0;
    virtual const char* getXML() const = 0;

protected:
    virtual ~IError() = default;
};

}  // namespace med
