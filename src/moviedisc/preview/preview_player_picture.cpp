// moviedisc/preview/preview_player_picture.cpp: the pictures the player thread makes for the
// inner area (a scaled movie picture, the idle picture or the last one again) and the end of
// a movie, found while advancing the pictures.
#include "moviedisc/preview/preview_player.h"

#include <algorithm>

#include "peru/gui/format/pixel_scalers.h"

namespace moviedisc::wx::preview {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

SPlayerFrame blackFrame(int width, int height) {
    SPlayerFrame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(size_t(width) * size_t(height), kOpaqueBlack);
    return frame;
}

/// frame's picture at another size (nearest neighbour), or unchanged when it fits.
SPlayerFrame resizedCopy(const SPlayerFrame& frame, int width, int height) {
    if (frame.width == width && frame.height == height)
        return frame;
    SPlayerFrame resized = blackFrame(width, height);
    resized.pictureTime = frame.pictureTime;
    if (frame.width > 0 && frame.height > 0)
        peru::gui::scaleNearest(reinterpret_cast<const uint8_t*>(frame.pixels.data()), frame.width,
                                frame.height, frame.width * 4,
                                reinterpret_cast<uint8_t*>(resized.pixels.data()), 0, 0, width,
                                height, width * 4);
    return resized;
}

}  // namespace

void CPreviewPlayer::present(bool force) {
    const int width = m_innerWidth, height = m_innerHeight;
    SPlayerFrame frame;
    if (m_stopped) {
        std::lock_guard<std::mutex> locked(m_pictureLock);
        frame = m_idlePicture.pixels.empty() ? blackFrame(width, height)
                                             : resizedCopy(m_idlePicture, width, height);
        frame.pictureTime = -1;
    } else if (!force && (m_paused || updateBuffering())) {
        frame = m_lastFrame.pixels.empty() ? blackFrame(width, height)
                                           : resizedCopy(m_lastFrame, width, height);
    } else {
        frame = blackFrame(width, height);
        if (!renderFrame(frame))
            return;
    }
    if (force)
        m_lastFrame = frame;
    frame.stopped = m_stopped;
    frame.buffering = updateBuffering();
    m_services.presenter->present(std::move(frame));
}

CPreviewPlayer::SIdleState CPreviewPlayer::idleState() {
    SIdleState state;
    state.stopped = m_stopped;
    state.width = m_innerWidth;
    state.height = m_innerHeight;
    std::lock_guard<std::mutex> locked(m_pictureLock);
    state.idlePicture = m_idlePictureVersion;
    return state;
}

void CPreviewPlayer::presentIdleOnChange() {
    // Read before the state, so that a request made while this picture is made brings another.
    const bool requested = m_presentRequested.exchange(false);
    const SIdleState state = idleState();
    if (!requested && m_turnFlags.idleShown == state)
        return;
    m_turnFlags.idleShown = state;
    present(false);
}

bool CPreviewPlayer::advancePicture() {
    if (!m_animation)
        return false;
    if (!m_animation->nextPicture()) {
        onMovieEnd();
        return false;
    }
    return true;
}

bool CPreviewPlayer::renderFrame(SPlayerFrame& frame) {
    if (!m_pictureAdvanced && !advancePicture())
        return false;
    frame.pictureTime = m_animation->getCurrentTime() - m_animation->getStartTime();
    void* pixels = nullptr;
    int pitch = 0;
    if (!m_animation->lockPicture(&pixels, &pitch))
        return true;
    // The size is read under the picture lock: the level meter is resized by the GUI thread,
    // and a size read before the lock may belong to a larger picture than the one handed out.
    const int sourceWidth = m_animation->getWidth(), sourceHeight = m_animation->getHeight();
    // A picture without size is not scaled: the area stays black.
    const double scale = sourceWidth <= 0 || sourceHeight <= 0
                             ? 0
                             : std::min(double(frame.height) / sourceHeight,
                                        double(frame.width) / sourceWidth);
    const int fittedWidth = std::clamp(int(sourceWidth * scale), 0, frame.width);
    const int fittedHeight = std::clamp(int(sourceHeight * scale), 0, frame.height);
    if (fittedWidth <= 0 || fittedHeight <= 0) {
        m_animation->unlockPicture();
        return true;
    }
    const int x = (frame.width - fittedWidth) / 2, y = (frame.height - fittedHeight) / 2;
    const auto* source = static_cast<const uint8_t*>(pixels);
    auto* dest = reinterpret_cast<uint8_t*>(frame.pixels.data());
    if (m_bilinear)
        peru::gui::scaleBilinear(source, sourceWidth, sourceHeight, pitch, dest, x, y, fittedWidth,
                                 fittedHeight, frame.width * 4);
    else
        peru::gui::scaleNearest(source, sourceWidth, sourceHeight, pitch, dest, x, y, fittedWidth,
                                fittedHeight, frame.width * 4);
    m_animation->unlockPicture();
    // The engine's pixels carry no alpha: the picture is opaque.
    for (int row = y; row < y + fittedHeight; ++row) {
        uint32_t* line = frame.pixels.data() + size_t(row) * size_t(frame.width);
        for (int column = x; column < x + fittedWidth; ++column)
            line[column] |= kOpaqueBlack;
    }
    return true;
}

void CPreviewPlayer::onMovieEnd() {
    if (!m_loop) {
        m_stopped = true;
        m_animation->rewind();
        if (m_audio)
            m_audio->rewind();
        m_services.device->stop();
        m_host->onPlayerReachedEnd();
        return;
    }
    m_services.device->stop();
    m_seekOffset = 0;
    if (m_audio)
        m_audio->rewind();
    m_animation->rewind();
    if (!m_audio) {
        m_noAudioClock = true;
        closeAudio();
    } else {
        m_noAudioClock = false;
        startAudio();
    }
    stampQualityChange();
    m_animation->start();
    if (m_audio)
        m_audio->start();
    m_animation->nextPicture();
}

}  // namespace moviedisc::wx::preview
