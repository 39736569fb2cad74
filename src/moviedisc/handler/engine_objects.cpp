// moviedisc/handler/engine_objects.cpp: the wrappers' calls into the engine's tables.
#include "moviedisc/handler/engine_objects.h"

#include <cstring>
#include <string>

namespace moviedisc::handler {

namespace {

peru::String textOf(const char* text) {
    return text ? peru::String::fromCodePage(text, int(std::strlen(text))) : peru::String();
}

std::string bytesOf(const peru::String& text) {
    if (text->isNull())
        return std::string();
    peru::String converted = text.toCodePage();
    if (!converted->getData())
        return std::string();
    return std::string(static_cast<const char*>(converted->getData()),
                       size_t(converted->getByteLength()));
}

}  // namespace

CEngineError::CEngineError(quorvane_error* error, peru::P<peru::IDynamicLibrary> library)
    : m_error(error), m_library(std::move(library)) {}
CEngineError::~CEngineError() { m_error->vtbl->release(m_error); }
int CEngineError::getCode() { return m_error->vtbl->getCode(m_error); }
peru::String CEngineError::getString() { return textOf(m_error->vtbl->getString(m_error)); }
peru::String CEngineError::getWhat() { return textOf(m_error->vtbl->getWhat(m_error)); }
int CEngineError::getAdditionalCode() { return m_error->vtbl->getAdditionalCode(m_error); }
peru::String CEngineError::getXML() { return textOf(m_error->vtbl->getXML(m_error)); }

CEngineContext::CEngineContext(quorvane_context* context, peru::P<peru::IDynamicLibrary> library)
    : m_context(context), m_library(std::move(library)) {}
CEngineContext::~CEngineContext() { m_context->vtbl->release(m_context); }
bool CEngineContext::registerInfile(const peru::String& id, const peru::String& videoText) {
    return m_context->vtbl->registerInfile(m_context, bytesOf(id).c_str(),
                                           bytesOf(videoText).c_str()) != 0;
}
bool CEngineContext::registerAudioInfile(const peru::String& id, const peru::String& audioText) {
    return m_context->vtbl->registerAudioInfile(m_context, bytesOf(id).c_str(),
                                                bytesOf(audioText).c_str()) != 0;
}
void CEngineContext::setMovieFileFlag(bool flag) {
    m_context->vtbl->setMovieFileFlag(m_context, flag ? 1 : 0);
}
peru::String CEngineContext::serialize() { return textOf(m_context->vtbl->serialize(m_context)); }
peru::String CEngineContext::getSerializedText() { return serialize(); }
bool CEngineContext::readSerialized(const peru::String& text) {
    return m_context->vtbl->readSerialized(m_context, bytesOf(text).c_str()) != 0;
}
void CEngineContext::setContextOption(int option) {
    m_context->vtbl->setContextOption(m_context, option);
}

CEngineMessage::CEngineMessage(quorvane_message* message, peru::P<peru::IDynamicLibrary> library)
    : m_message(message), m_library(std::move(library)) {}
CEngineMessage::~CEngineMessage() { m_message->vtbl->release(m_message); }

CEngineNode::CEngineNode(quorvane_node* node, peru::P<peru::IDynamicLibrary> library)
    : m_node(node), m_library(std::move(library)) {}
CEngineNode::~CEngineNode() { m_node->vtbl->release(m_node); }
uint64_t CEngineNode::getOutputPort() { return m_node->vtbl->getOutputPort(m_node); }

namespace {

quorvane_message* handleOf(CEngineMessage* message) {
    return message ? message->getHandle() : nullptr;
}

}  // namespace

// The handle is the first member of its record, which names the target.
const quorvane_extractor_listener_vtbl CExtractorListenerBridge::kVtbl = {
    [](quorvane_extractor_listener* l, int unused) {
        reinterpret_cast<SHandle*>(l)->target->clearActive(unused);
    },
    [](quorvane_extractor_listener* l, int unused, int filled, int capacity) {
        reinterpret_cast<SHandle*>(l)->target->reportBufferState(unused, filled, capacity);
    },
    [](quorvane_extractor_listener* l, int unused) {
        reinterpret_cast<SHandle*>(l)->target->setActive(unused);
    }};

CExtractorListenerBridge::CExtractorListenerBridge(
    peru::P<moviedisc::IBufferedExtractorListener> listener)
    : m_listener(std::move(listener)) {
    m_handle.base.vtbl = &kVtbl;
    m_handle.target = m_listener.get();
}

CEngineExtractor::CEngineExtractor(quorvane_extractor* extractor,
                                   peru::P<peru::IDynamicLibrary> library,
                                   std::unique_ptr<CExtractorListenerBridge> bridge)
    : m_bridge(std::move(bridge)), m_extractor(extractor), m_library(std::move(library)) {}
// Releasing ends a buffered extractor's thread, the last caller of the bridge.
CEngineExtractor::~CEngineExtractor() { m_extractor->vtbl->release(m_extractor); }
void CEngineExtractor::start() { m_extractor->vtbl->play(m_extractor); }
void CEngineExtractor::close() { m_extractor->vtbl->close(m_extractor); }
void CEngineExtractor::rewind() { m_extractor->vtbl->rewind(m_extractor); }
void CEngineExtractor::seek(double seconds, bool exact) {
    m_extractor->vtbl->seek(m_extractor, seconds, exact ? 1 : 0);
}
bool CEngineExtractor::nextPicture() { return m_extractor->vtbl->advance(m_extractor) != 0; }
double CEngineExtractor::getCurrentTime() { return m_extractor->vtbl->getTimestamp(m_extractor); }
double CEngineExtractor::getPictureDuration() {
    return m_extractor->vtbl->getPictureDuration(m_extractor);
}
double CEngineExtractor::getDuration() { return m_extractor->vtbl->getDuration(m_extractor); }
void CEngineExtractor::handleMessage(CEngineMessage* message) {
    m_extractor->vtbl->postMessage(m_extractor, handleOf(message));
}
int CEngineExtractor::getWidth() { return m_extractor->vtbl->getWidth(m_extractor); }
int CEngineExtractor::getHeight() { return m_extractor->vtbl->getHeight(m_extractor); }
int CEngineExtractor::getFrameRateNumerator() {
    return m_extractor->vtbl->getFrameRateNum(m_extractor);
}
int CEngineExtractor::getFrameRateDenominator() {
    return m_extractor->vtbl->getFrameRateDen(m_extractor);
}
bool CEngineExtractor::lockPicture(void** pixels, int* pitch) {
    return m_extractor->vtbl->lockFrame(m_extractor, pixels, pitch) != 0;
}
void CEngineExtractor::unlockPicture() { m_extractor->vtbl->unlockFrame(m_extractor); }
double CEngineExtractor::getStartTime() { return m_extractor->vtbl->getStartTime(m_extractor); }
void CEngineExtractor::setFrameDropRatio(double ratio) {
    m_extractor->vtbl->setFrameDrop(m_extractor, ratio);
}
int CEngineExtractor::getInteger(int index) {
    return m_extractor->vtbl->getInteger(m_extractor, index);
}

CEngineAudioChunk::CEngineAudioChunk(quorvane_audio_chunk* chunk,
                                     peru::P<peru::IDynamicLibrary> library)
    : m_chunk(chunk), m_library(std::move(library)) {}
CEngineAudioChunk::~CEngineAudioChunk() { m_chunk->vtbl->release(m_chunk); }
int CEngineAudioChunk::getChannelCount() { return m_chunk->vtbl->getChannelCount(m_chunk); }
int CEngineAudioChunk::getBitsPerSample() { return m_chunk->vtbl->getBitsPerSample(m_chunk); }
const void* CEngineAudioChunk::getData() { return m_chunk->vtbl->getData(m_chunk); }
int CEngineAudioChunk::getSampleCount() { return m_chunk->vtbl->getSampleCount(m_chunk); }
int CEngineAudioChunk::getByteLength() { return m_chunk->vtbl->getByteLength(m_chunk); }

CEngineAudioExtractor::CEngineAudioExtractor(quorvane_audio_extractor* extractor,
                                             peru::P<peru::IDynamicLibrary> library)
    : m_extractor(extractor), m_library(std::move(library)) {}
CEngineAudioExtractor::~CEngineAudioExtractor() { m_extractor->vtbl->release(m_extractor); }
void CEngineAudioExtractor::start() { m_extractor->vtbl->start(m_extractor); }
void CEngineAudioExtractor::stop() { m_extractor->vtbl->stop(m_extractor); }
bool CEngineAudioExtractor::hasMore() { return m_extractor->vtbl->hasMore(m_extractor) != 0; }
void CEngineAudioExtractor::rewind() { m_extractor->vtbl->rewind(m_extractor); }
bool CEngineAudioExtractor::seek(double seconds) {
    return m_extractor->vtbl->seek(m_extractor, seconds) != 0;
}
double CEngineAudioExtractor::getCurrentTime() {
    return m_extractor->vtbl->getCurrentTime(m_extractor);
}
int CEngineAudioExtractor::getSampleRate() { return m_extractor->vtbl->getSampleRate(m_extractor); }
double CEngineAudioExtractor::getDuration() { return m_extractor->vtbl->getDuration(m_extractor); }
peru::P<moviedisc::IAudioChunk> CEngineAudioExtractor::nextChunk() {
    quorvane_audio_chunk* chunk = m_extractor->vtbl->nextChunk(m_extractor);
    if (!chunk)
        return peru::P<moviedisc::IAudioChunk>();
    return peru::newObject<CEngineAudioChunk>(chunk, m_library);
}
void CEngineAudioExtractor::sendMessage(CEngineMessage* message) {
    m_extractor->vtbl->sendMessage(m_extractor, handleOf(message));
}

}  // namespace moviedisc::handler
