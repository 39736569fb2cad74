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

CEngineExtractor::CEngineExtractor(quorvane_extractor* extractor,
                                   peru::P<peru::IDynamicLibrary> library)
    : m_extractor(extractor), m_library(std::move(library)) {}
CEngineExtractor::~CEngineExtractor() { m_extractor->vtbl->release(m_extractor); }

CEngineAudioExtractor::CEngineAudioExtractor(quorvane_audio_extractor* extractor,
                                             peru::P<peru::IDynamicLibrary> library)
    : m_extractor(extractor), m_library(std::move(library)) {}
CEngineAudioExtractor::~CEngineAudioExtractor() { m_extractor->vtbl->release(m_extractor); }

}  // namespace moviedisc::handler
