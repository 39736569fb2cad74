// Runs drawing code while the win32ui stand-in refuses memory DCs, then DIB
// sections, and checks the error each refusal raises.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {

inline void expectRefusedCreationsRaise(const std::function<void()>& draw) {
    for (const char* function : {"CreateCompatibleDC", "CreateDIBSection"}) {
        win32ui::test::setCreationFails(function, true);
        try {
            draw();
            ADD_FAILURE() << function << " refused, yet no error";
        } catch (const CError& error) {
            String expected(std::string(function) == "CreateDIBSection"
                                ? u"Error creating a GDI object of type 'DIBSection'."
                                : u"Error creating a GDI object of type 'Memory Device Context'.");
            EXPECT_TRUE(error.getText()->equals(expected.get())) << function;
        }
        win32ui::test::setCreationFails(function, false);
    }
}

}  // namespace peru::gui::win32
