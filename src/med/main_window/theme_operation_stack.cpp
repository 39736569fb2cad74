// med/main_window/theme_operation_stack.cpp
#include "med/main_window/theme_operation_stack.h"

namespace med {

// Builds a named operation stack that also holds the applied theme; grouping and undoing stay with
// the base class.
CThemeOperationStack::CThemeOperationStack(const wxString& name,
                                           const peru::P<theme::CTheme>& theme)
    : graphics::components::COperationStack(name), m_theme(theme) {}

CThemeOperationStack::~CThemeOperationStack() = default;

}  // namespace med
