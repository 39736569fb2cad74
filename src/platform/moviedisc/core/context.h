// quorvane/context.h: the engine context of the C interface: registered sub-descriptions
// ("infile-id" targets) and options; serialised as a small XML document.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "quorvane.h"

#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

/// Made by MovieDisc_createContext with one reference; any thread, fields guarded by lock.
struct Context {
    quorvane_context base;
    std::atomic<int> refs{1};
    int mode = 0;
    std::mutex lock;  // guards the fields below
    std::shared_ptr<InfileRegistry> video = std::make_shared<InfileRegistry>();
    std::shared_ptr<InfileRegistry> audio = std::make_shared<InfileRegistry>();
    bool movieFileFlag = false;
    int option = 0;
    std::string serialized;

    /// A snapshot of the registered video descriptions for a renderer.
    std::shared_ptr<const InfileRegistry> videoInfiles();
    /// A snapshot of the registered audio descriptions.
    std::shared_ptr<const InfileRegistry> audioInfiles();
};

Context* newContext(int mode);
inline Context* contextOf(quorvane_context* c) { return reinterpret_cast<Context*>(c); }

}  // namespace quorvane
