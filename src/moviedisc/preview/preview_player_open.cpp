// moviedisc/preview/preview_player_open.cpp: opening a movie: the engine's picture and sound
// extractors of a description, the silent track and the level meter that stand in for a
// missing side, and a single sound file.
#include "moviedisc/preview/preview_player.h"

#include <algorithm>

#include "moviedisc/handler/engine_objects.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/audio_tracklist.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/preview/wx_preview_error.h"

namespace moviedisc::wx::preview {

namespace {

/// The engine's base text for descriptions without a base of their own.
constexpr const char* kNoBase = "C:\\";

std::string utf8TextOf(const peru::String& text) {
    if (text->isNull())
        return {};
    peru::String utf8 = text.toUTF8();
    return std::string(static_cast<const char*>(utf8->getData()), utf8->getByteLength());
}

bool hasTracks(const infilexml::CTracklistBase* list) { return list && list->getTrackCount() > 0; }

}  // namespace

void CPreviewPlayer::resetForOpen() {
    stampQualityChange();
    stop();
    stopPlayerThread(false);
    // Only now: the player thread writes these until it has ended.
    m_noAudioClock = false;
    m_frameDropRatio = 0;
    m_analyzerMode = false;
}

void CPreviewPlayer::openMovie(const SOpenRequest& request) {
    resetForOpen();
    // Texts go to the engine as UTF-8, which it reads everywhere. Without a description the
    // texts of the given extractors stay.
    if (request.description) {
        m_videoText = utf8TextOf(request.description->getVideoXml());
        m_audioText = utf8TextOf(request.description->getAudioXml());
    }
    m_folders[0] = request.folder1;
    m_folders[1] = request.folder2;
    m_folders[2] = request.folder3;
    m_bufferListener->setEnabled(request.useBuffering);
    if (request.description) {
        createExtractors(request);
    } else {
        m_animation = request.animation;
        m_audio = request.audio;
    }
    if (!m_animation) {
        if (!m_audio)
            return;  // nothing to play, and no error
        m_animation = m_host->makeLevelMeter(m_audio->getDuration(), m_innerWidth, m_innerHeight);
        m_bufferListener->setEnabled(false);
        if (auto* meter = dynamic_cast<CAudioAnalyzerAnimationExtractor*>(m_animation.get()))
            meter->setBottomMargin(m_analyzerBottomMargin);
        m_analyzerMode = true;
    }
    if (!m_audio)
        makeSilentTrack();
    m_frameDropRatio = 0;
    stampQualityChange();
    if (m_frameDropAllowed)
        m_animation->setFrameDropRatio(0);
    m_duration = std::min(m_animation->getDuration(), m_audio->getDuration());
    m_animation->start();
    m_audio->start();
    startAudio();
    if (m_frameDropAllowed)
        m_animation->setFrameDropRatio(m_frameDropRatio);
    play();
    if (request.startTime > 0 && request.startTime < m_duration)
        seek(request.startTime);
}

void CPreviewPlayer::playWithoutSoundForTesting(peru::P<moviedisc::IAnimationExtractor> animation) {
    resetForOpen();
    m_animation = std::move(animation);
    m_audio = nullptr;
    m_duration = m_animation->getDuration();
    m_animation->start();
    stopPlayerThread(false);
    m_stopped = false;
    m_paused = false;
    m_started = true;
    m_buffering = false;
    startPlayerThread();
}

void CPreviewPlayer::createExtractors(const SOpenRequest& request) {
    const infilexml::CInfile& description = *request.description;
    handler::SAnimationNodeParams pictures{};
    pictures.height = request.height;
    pictures.width = request.width;
    pictures.infile = m_videoText.c_str();
    pictures.baseUri = kNoBase;
    pictures.frameRateNum = 25;
    pictures.frameRateDen = 1;
    pictures.filterBaseUri = m_folders[0].c_str();
    pictures.animationBaseUri = m_folders[1].c_str();
    pictures.themeBaseUri = m_folders[2].c_str();

    const handler::SAudioExtractorParams sound = makeSoundParams();

    CMoviediscHandler& engine = *m_services.handler;
    peru::P<handler::CEngineContext> context = engine.createContext();
    for (int32_t i = 0; i < description.getInfileCount(); ++i) {
        peru::P<infilexml::CInfile> nested = description.getInfile(i);
        context->registerInfile(nested->getId(), nested->getVideoXml());
    }
    // The last movie's extractors go first: a side without tracks gets its stand-in (the
    // level meter, the silent track) or nothing, never the last movie's pictures or sound.
    // A refusal leaves the failed extractor null.
    m_animation = nullptr;
    m_audio = nullptr;
    if (hasTracks(description.getVideoTracklist().get())) {
        m_animation = engine.getAnimationExtractor(pictures, m_bufferListener.get(), context.get(),
                                                   1, 0);
        if (!m_animation)
            throw CwxPreviewError(engine.getLastError(), "Could not create VideoExtractor");
    }
    if (hasTracks(description.getAudioTracklist().get())) {
        m_audio = engine.getAudioExtractor(sound);
        if (!m_audio)
            throw CwxPreviewError(engine.getLastError(), "Could not create AudioExtractor");
    }
}

handler::SAudioExtractorParams CPreviewPlayer::makeSoundParams() {
    handler::SAudioExtractorParams sound{};
    sound.sampleRate = getDeviceFormat(44100)->getSampleRate();
    sound.infile = m_audioText.c_str();
    sound.baseUri = kNoBase;
    sound.folder1 = m_folders[0].c_str();
    sound.folder2 = m_folders[1].c_str();
    sound.folder3 = m_folders[2].c_str();
    return sound;
}

void CPreviewPlayer::makeSilentTrack() {
    peru::P<infilexml::CTrack> track = infilexml::CTrack::create(0, 0, m_animation->getDuration());
    track->setItem(peru::newObject<infilexml::CSilentAudio>(m_animation->getDuration()));
    peru::P<infilexml::CInfile> silent = infilexml::CInfile::create();
    silent->getAudioTracklist()->addTrack(track);
    silent->getAudioTracklist()->setDuration(m_animation->getDuration());
    m_audioText = utf8TextOf(silent->getAudioXml());
    const handler::SAudioExtractorParams sound = makeSoundParams();
    m_audio = m_services.handler->getAudioExtractor(sound);
    if (!m_audio)
        throw CwxPreviewError(m_services.handler->getLastError(), "Could not create AudioExtractor");
}

void CPreviewPlayer::previewAudio(const peru::String& uriText, double length) {
    m_videoText.clear();
    peru::P<infilexml::CTrack> track = infilexml::CTrack::create(0, 0, length);
    track->setItem(infilexml::CAudio::create(0, length, uriText));
    peru::P<infilexml::CInfile> description = infilexml::CInfile::create();
    description->getAudioTracklist()->addTrack(track);
    description->getAudioTracklist()->setDuration(length);
    m_audioText = utf8TextOf(description->getAudioXml());
    for (std::string& folder : m_folders)
        folder.clear();
    // openMovie keeps the sound text alive, as nothing replaces it without a description.
    SOpenRequest request;
    request.audio = m_services.handler->getAudioExtractor(makeSoundParams());
    openMovie(request);
}

}  // namespace moviedisc::wx::preview
