// authed/data/extractor_calls.h: the picture extractor operations the menu
// animations use, called through the engine object's function table. Only
// the animation's own sources include it.
#pragma once

#include "moviedisc/handler/engine_objects.h"

namespace authed::data::extractor {

using moviedisc::handler::CEngineExtractor;

inline quorvane_extractor* handle(CEngineExtractor& e) { return e.getHandle(); }

inline void play(CEngineExtractor& e) { handle(e)->vtbl->play(handle(e)); }
/// May block until the engine's work has ended.
inline void close(CEngineExtractor& e) { handle(e)->vtbl->close(handle(e)); }
inline void seek(CEngineExtractor& e, double seconds) {
    handle(e)->vtbl->seek(handle(e), seconds, 1);
}
/// True when a new frame is ready.
inline bool advance(CEngineExtractor& e) { return handle(e)->vtbl->advance(handle(e)) != 0; }
/// Seconds.
inline double getTimestamp(CEngineExtractor& e) { return handle(e)->vtbl->getTimestamp(handle(e)); }
inline int getWidth(CEngineExtractor& e) { return handle(e)->vtbl->getWidth(handle(e)); }
inline int getHeight(CEngineExtractor& e) { return handle(e)->vtbl->getHeight(handle(e)); }
inline void setFrameDrop(CEngineExtractor& e, double share) {
    handle(e)->vtbl->setFrameDrop(handle(e), share);
}
inline void postMessage(CEngineExtractor& e, moviedisc::handler::CEngineMessage& message) {
    handle(e)->vtbl->postMessage(handle(e), message.getHandle());
}
/// Rows of 32-bit pixels B, G, R, X; valid until `unlockFrame`. False when
/// the engine has no frame to give.
inline bool lockFrame(CEngineExtractor& e, void*& pixels, int& strideBytes) {
    return handle(e)->vtbl->lockFrame(handle(e), &pixels, &strideBytes) != 0;
}
inline void unlockFrame(CEngineExtractor& e) { handle(e)->vtbl->unlockFrame(handle(e)); }

}  // namespace authed::data::extractor
