// images/i_stream.h: the random-access stream chunk files are read through.
#pragma once

#include <cstdint>

#include "images/i_interface.h"

namespace chf {

/// A reference-counted random-access byte stream (count 1 after making).
/// `insertSpace` and `removeSpace` open or close a gap at the position and
/// move the bytes after it. Errors are `std::exception`s (the base library's
/// errors among them).
class IMAGES_EXPORT IStream : public IInterface {
public:
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual int64_t getPosition() = 0;
    virtual int64_t getLength() = 0;
    virtual void setPosition(int64_t position) = 0;
    virtual void write(const void* buffer, int32_t count) = 0;
    virtual void read(void* buffer, int32_t count) = 0;
    virtual void insertSpace(int64_t count) = 0;
    virtual void removeSpace(int64_t count) = 0;
};

}  // namespace chf
