// med/media/movie_disc_handler_display_system_info.cpp: forwarding to the engine's object.
#include "med/media/movie_disc_handler_display_system_info.h"

#include "quorvane.h"

namespace med {

// Answers display questions from an engine object that it owns, with the library held beside it so
// that the object's functions stay callable.
CMovieDiscHandlerDisplaySystemInfo::CMovieDiscHandlerDisplaySystemInfo(
    quorvane_display_info* info, peru::P<peru::IBase> library)
    : m_info(info), m_library(std::move(library)) {}

CMovieDiscHandlerDisplaySystemInfo::~CMovieDiscHandlerDisplaySystemInfo() {
    // Runs before the members are destroyed, so the library is still held while its release code
    // executes.
    m_info->vtbl->release(m_info);
}

int CMovieDiscHandlerDisplaySystemInfo::getWidth() const { return m_info->vtbl->getWidth(m_info); }

double CMovieDiscHandlerDisplaySystemInfo::getFrameDuration() const {
    // The engine gives frames per second; 25 becomes 0.04 seconds.
    return 1.0 / m_info->vtbl->getFrameRate(m_info);
}

double CMovieDiscHandlerDisplaySystemInfo::getAspectRatio() const {
    return m_info->vtbl->getAspectRatio(m_info);
}

}  // namespace med
