// quorvane/context.cpp: the context's operations. Serial form:
//   <quorvanecontext movie="0" option="0"><video id="..." text="..."/><audio
//   .../></quorvanecontext>
#include "platform/moviedisc/core/context.h"

#include <tinyxml.h>

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/xml_guard.h"

namespace quorvane {

namespace {

// Implements the reference-counted context behind a C function table: it stores description texts
// by id, holds two settings, and converts the whole to and from XML. Registration replaces a
// registry with an extended copy under the lock, so snapshots handed to renderers stay unchanged
// while others register. Reading XML goes through the same registration and setter functions as
// direct calls. The count starts at one, and the release that brings it to zero deletes the
// context.
void ctxAddRef(quorvane_context* c) { ++contextOf(c)->refs; }
void ctxRelease(quorvane_context* c) {
    if (--contextOf(c)->refs == 0)
        delete contextOf(c);
}

int registerInto(quorvane_context* c, bool audio, const char* id, const char* text) {
    return guarded(0, [&] {
        if (!id || !text)
            throw EngineError("registering a description needs an id and a text");
        Context* ctx = contextOf(c);
        std::lock_guard<std::mutex> lock(ctx->lock);
        // A reference to the context's own pointer, so that assigning reg below publishes the new
        // registry.
        auto& reg = audio ? ctx->audio : ctx->video;
        // Copy on write: renderers keep the snapshot they were made with.
        auto copy = std::make_shared<InfileRegistry>(*reg);
        (*copy)[id] = text;
        // Holders of the old registry keep it alive through their own pointers. Registering an id
        // again replaces its text.
        reg = copy;
        return 1;
    });
}

int ctxRegisterInfile(quorvane_context* c, const char* id, const char* text) {
    return registerInto(c, false, id, text);
}
int ctxRegisterAudioInfile(quorvane_context* c, const char* id, const char* text) {
    return registerInto(c, true, id, text);
}

void ctxSetMovieFileFlag(quorvane_context* c, int flag) {
    Context* ctx = contextOf(c);
    std::lock_guard<std::mutex> lock(ctx->lock);
    ctx->movieFileFlag = flag != 0;
}

void ctxSetOption(quorvane_context* c, int option) {
    Context* ctx = contextOf(c);
    std::lock_guard<std::mutex> lock(ctx->lock);
    ctx->option = option;
}

const char* ctxSerialize(quorvane_context* c) {
    Context* ctx = contextOf(c);
    std::lock_guard<std::mutex> lock(ctx->lock);
    TiXmlElement root("quorvanecontext");
    root.SetAttribute("movie", ctx->movieFileFlag ? 1 : 0);
    root.SetAttribute("option", ctx->option);
    for (bool audio : {false, true}) {
        for (const auto& [id, text] : audio ? *ctx->audio : *ctx->video) {
            TiXmlElement e(audio ? "audio" : "video");
            e.SetAttribute("id", id.c_str());
            e.SetAttribute("text", text.c_str());  // attributes keep white space as it is
            root.InsertEndChild(e);
        }
    }
    TiXmlPrinter printer;
    root.Accept(&printer);
    // The text is kept in the context because the caller gets a bare pointer, valid until the next
    // serialisation or the context's deletion.
    ctx->serialized = printer.CStr();
    return ctx->serialized.c_str();
}

int ctxReadSerialized(quorvane_context* c, const char* text) {
    return guarded(0, [&] {
        TiXmlDocument document;
        // A null text is parsed as an empty one.
        parseXmlChecked(document, text ? text : "", "engine context");
        const TiXmlElement* root = document.RootElement();
        if (!root || std::string(root->Value()) != "quorvanecontext")
            throw EngineError("engine context text has no \"quorvanecontext\" root");
        // Missing attributes reset the settings to 0, whereas the registries are added to and keep
        // their other entries.
        int flag = 0, option = 0;
        root->QueryIntAttribute("movie", &flag);
        root->QueryIntAttribute("option", &option);
        // The lock is not held here: the setters and registerInto take it themselves, and
        // std::mutex cannot be locked twice by one thread. Another thread may therefore see a
        // partly read context.
        ctxSetMovieFileFlag(c, flag);
        ctxSetOption(c, option);
        for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
            std::string kind = e->Value();
            const char* id = e->Attribute("id");
            const char* body = e->Attribute("text");
            // Elements without an id or of another kind are skipped; a missing text registers as
            // empty.
            if (id && (kind == "video" || kind == "audio"))
                registerInto(c, kind == "audio", id, body ? body : "");
        }
        return 1;
    });
}

// Entries are matched by position, so their order must follow the table's declaration.
const quorvane_context_vtbl kContextVtbl = {
    ctxAddRef,           ctxRelease,   ctxRegisterInfile, ctxRegisterAudioInfile,
    ctxSetMovieFileFlag, ctxSerialize, ctxReadSerialized, ctxSetOption};

}  // namespace

std::shared_ptr<const InfileRegistry> Context::videoInfiles() {
    // The lock covers copying the pointer; the registry behind it is not altered once published,
    // so it can be read without the lock.
    std::lock_guard<std::mutex> guard(lock);
    return video;
}

std::shared_ptr<const InfileRegistry> Context::audioInfiles() {
    std::lock_guard<std::mutex> guard(lock);
    return audio;
}

Context* newContext(int mode) {
    auto* c = new Context;
    // contextOf casts the base pointer straight back to Context, which relies on base staying the
    // first member.
    c->base.vtbl = &kContextVtbl;
    c->mode = mode;
    return c;
}

}  // namespace quorvane
