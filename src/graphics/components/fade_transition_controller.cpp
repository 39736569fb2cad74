#include "graphics/components/fade_transition_controller.h"

#include <algorithm>
#include <cstring>

#include <wx/dc.h>

namespace graphics::components {

namespace {
/// Ten percent further, capped at 100; true once there.
bool advanceFade(double& progress) {
    progress += 10;
    if (progress < 100)
        return false;
    progress = 100;
    return true;
}

void blendBytes(unsigned char* out, const unsigned char* from, const unsigned char* to,
                size_t count, double r) {
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>((1 - r) * from[i] + r * to[i]);
}
}  // namespace

CFadeTransitionController::CFadeTransitionController() = default;
CFadeTransitionController::~CFadeTransitionController() = default;

void CFadeTransitionController::start(wxBitmap* from, wxBitmap* to) {
    CTransitionController::start(from, to);
    if (!from || !to || !from->IsOk() || !to->IsOk())
        return;
    m_from = std::make_unique<wxImage>(from->ConvertToImage());
    m_to = std::make_unique<wxImage>(to->ConvertToImage());
    if (m_to->GetSize() != m_from->GetSize())
        m_to->Rescale(m_from->GetWidth(), m_from->GetHeight());
    m_work = std::make_unique<wxImage>(m_from->Copy());
}

void CFadeTransitionController::step() {
    m_finished = advanceFade(m_progress);
    if (!m_work)
        return;
    const double r = m_progress / 100;
    const size_t pixels = static_cast<size_t>(m_work->GetWidth()) * m_work->GetHeight();
    blendBytes(m_work->GetData(), m_from->GetData(), m_to->GetData(), pixels * 3, r);
    if (m_work->HasAlpha() && m_from->HasAlpha() && m_to->HasAlpha())
        blendBytes(m_work->GetAlpha(), m_from->GetAlpha(), m_to->GetAlpha(), pixels, r);
}

void CFadeTransitionController::paint(wxDC& dc) {
    if (m_work)
        dc.DrawBitmap(wxBitmap(*m_work), 0, 0, true);
}

CFastFadeTransitionController::CFastFadeTransitionController(int threshold, int targetAlpha)
    : m_threshold(threshold), m_targetAlpha(targetAlpha) {}

CFastFadeTransitionController::~CFastFadeTransitionController() = default;

void CFastFadeTransitionController::start(wxBitmap* from, wxBitmap* to) {
    CTransitionController::start(from, to);
    if (!to || !to->IsOk())
        return;
    m_image = std::make_unique<wxImage>(to->ConvertToImage());
    if (!m_image->HasAlpha())
        m_image->InitAlpha();
    if (m_threshold != 0) {
        const size_t pixels = static_cast<size_t>(m_image->GetWidth()) * m_image->GetHeight();
        m_sourceAlpha.assign(m_image->GetAlpha(), m_image->GetAlpha() + pixels);
    }
}

void CFastFadeTransitionController::step() {
    m_finished = advanceFade(m_progress);
    if (!m_image)
        return;
    // The quotient first, as stored fades were timed with; the last step
    // shows the target itself (2.55 x 100 truncates to 254).
    const int a = m_finished ? m_targetAlpha
                             : std::min(m_targetAlpha,
                                        static_cast<int>(m_targetAlpha / 100.0 * m_progress));
    const auto alpha = static_cast<unsigned char>(std::clamp(a, 0, 255));
    unsigned char* bytes = m_image->GetAlpha();
    const size_t pixels = static_cast<size_t>(m_image->GetWidth()) * m_image->GetHeight();
    if (m_threshold == 0) {
        std::memset(bytes, alpha, pixels);
        return;
    }
    for (size_t i = 0; i < pixels; ++i)
        if (m_sourceAlpha[i] > m_threshold)
            bytes[i] = alpha;
}

void CFastFadeTransitionController::paint(wxDC& dc) {
    if (const wxBitmap* from = getFromBitmap(); from && from->IsOk())
        dc.DrawBitmap(*from, 0, 0, true);
    if (m_image)
        dc.DrawBitmap(wxBitmap(*m_image), 0, 0, true);
}

}  // namespace graphics::components
