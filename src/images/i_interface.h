// images/i_interface.h: the root of the chunk file library's small object model.
#pragma once

#include "images_export.h"

namespace chf {

/// Objects of the chunk file library are deleted through this base; they do
/// not take part in the base library's object model.
class IMAGES_EXPORT IInterface {
public:
    virtual ~IInterface() = default;
};

}  // namespace chf
