// authed/data/extractor_calls.h: the picture extractor operations the menu
// animations use, called through the engine object's function table. Only
// the animation's own sources include it.
#pragma once

#include "moviedisc/handler/engine_objects.h"

namespace authed::data {

inline void playExtractor(moviedisc::handler::CEngineExtractor& e) {
    e.getHandle()->vtbl->play(e.getHandle());
}
/// May block until the engine's work has ended.
inline void closeExtractor(moviedisc::handler::CEngineExtractor& e) {
    e.getHandle()->vtbl->close(e.getHandle());
}
inline void seekExtractor(moviedisc::handler::CEngineExtractor& e, double seconds) {
    e.getHandle()->vtbl->seek(e.getHandle(), seconds, 1);
}
/// True when a new frame is ready.
inline bool advanceExtractor(moviedisc::handler::CEngineExtractor& e) {
    return e.getHandle()->vtbl->advance(e.getHandle()) != 0;
}
/// Seconds.
inline double getExtractorTimestamp(moviedisc::handler::CEngineExtractor& e) {
    return e.getHandle()->vtbl->getTimestamp(e.getHandle());
}
inline int getExtractorWidth(moviedisc::handler::CEngineExtractor& e) {
    return e.getHandle()->vtbl->getWidth(e.getHandle());
}
inline int getExtractorHeight(moviedisc::handler::CEngineExtractor& e) {
    return e.getHandle()->vtbl->getHeight(e.getHandle());
}
inline void setExtractorFrameDrop(moviedisc::handler::CEngineExtractor& e, double share) {
    e.getHandle()->vtbl->setFrameDrop(e.getHandle(), share);
}
inline void postExtractorMessage(moviedisc::handler::CEngineExtractor& e,
                                 moviedisc::handler::CEngineMessage& message) {
    e.getHandle()->vtbl->postMessage(e.getHandle(), message.getHandle());
}
/// Rows of 32-bit pixels B, G, R, X; valid until `unlockExtractorFrame`. False when
/// the engine has no frame to give.
inline bool lockExtractorFrame(moviedisc::handler::CEngineExtractor& e, void*& pixels,
                               int& strideBytes) {
    return e.getHandle()->vtbl->lockFrame(e.getHandle(), &pixels, &strideBytes) != 0;
}
inline void unlockExtractorFrame(moviedisc::handler::CEngineExtractor& e) {
    e.getHandle()->vtbl->unlockFrame(e.getHandle());
}

}  // namespace authed::data
