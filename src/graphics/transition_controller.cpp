/*
 * Owns the two pictures of a transition and marks it active once they are handed over.
 */
#include "graphics/transition_controller.h"

namespace graphics {

CTransitionController::~CTransitionController() = default;

void CTransitionController::start(wxBitmap* from, wxBitmap* to) {
    m_from.reset(from);
    m_to.reset(to);
    m_active = true;
}

}  // namespace graphics
