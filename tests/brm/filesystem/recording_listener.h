// brm/filesystem/recording_listener.h: a disc creator listener that writes every call as a
// line of text, and the fake movie engine library's test entry points.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brm/filesystem/i_disc_creator_listener.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/dynamic_library_loader.h"
#include "peru/i_array.h"
#include "peru/object.h"
#include "quorvane.h"
#include "support/string_printer.h"

namespace lumi_test {

/// Lines like "onStreamStarted mainpage 1 3 7"; answers isAborted with `aborted`.
class CRecordingListener : public peru::CObject,
                           public virtual brm::filesystem::IDiscCreatorListener {
public:
    // The named events all go through log, which puts the name first and then the numbers in
    // parameter order. Tests compare whole lines, so a change of order or spacing here breaks
    // their expected texts.
    void onStreamStarted(const peru::String& name, int32_t phase, int32_t index,
                         int32_t count) override {
        log("onStreamStarted", name, phase, index, count);
    }
    void onStreamFinished(const peru::String& name, int32_t phase, int32_t index,
                          int32_t count) override {
        log("onStreamFinished", name, phase, index, count);
    }
    void onEncodingFinished() override { calls.push_back("onEncodingFinished"); }
    void onStreamProgress(const peru::String& name, int32_t index, int32_t value,
                          double fraction) override {
        log("onStreamProgress", name, index, value, fraction);
    }
    void onStreamPicture(const peru::String& name, int32_t index, int32_t width, int32_t height,
                         const uint32_t* pixels, int32_t stride) override {
        log("onStreamPicture", name, index, width, height, stride);
        // Keeps the address, not the pixels. Compare it with the buffer that was passed in;
        // reading through it needs that buffer to be still alive.
        lastPixels = pixels;
    }
    void onStreamWork(const peru::String& name, int32_t index, int32_t value) override {
        log("onStreamWork", name, index, value);
    }
    bool isAborted() override {
        // Counted so that a test can tell how often the flag was asked for, since the question
        // leaves no line in calls.
        ++abortQuestions;
        return aborted;
    }
    // Has no stream name, so it can't use log. Default stream formatting applies: 0.25 and 90.0
    // give "onProgress 0.25 90".
    void onProgress(double fraction, double remainingSeconds) override {
        std::ostringstream line;
        line << "onProgress " << fraction << ' ' << remainingSeconds;
        calls.push_back(line.str());
    }
    void onStreamFilesWritten(const peru::String& name, int32_t index,
                              peru::IArray* files) override {
        // Writes the number of files, or -1 for a null array, which keeps null apart from an empty
        // list.
        log("onStreamFilesWritten", name, index, files ? files->getCount() : -1);
    }

    std::vector<std::string> calls;
    const uint32_t* lastPixels = nullptr;
    int abortQuestions = 0;
    bool aborted = false;

private:
    // The fold expression appends the values from left to right, each after a space. An empty name
    // still gets its own space, so the call onStreamWork with "", -1 and 0 becomes "onStreamWork
    // -1 0".
    template <class... T> void log(const char* call, const peru::String& name, T... values) {
        std::ostringstream line;
        line << call << ' ' << peru::utf8Of(name);
        ((line << ' ' << values), ...);
        calls.push_back(line.str());
    }
};

/// The fake engine library (libquorvane_fake.so) and its test entry points.
struct SFakeEngine {
    // Resolves the test entry points first and resets last, because reset is itself one of the
    // resolved pointers. The scripts and recorded calls live in the library rather than in this
    // object, so they have to be cleared at the start.
    SFakeEngine()
        : library(peru::getDynamicLibraryLoader()->loadLibrary(peru::String("quorvane_fake.dll"))) {
        EXPECT_TRUE(library && library->isLoaded());
        reset = symbol<void (*)()>("fake_reset");
        callCount = symbol<int (*)()>("fake_callCount");
        call = symbol<const char* (*)(int, int)>("fake_call");
        scriptStatuses = symbol<void (*)(const quorvane_status*, int)>("fake_scriptStatuses");
        addOutputFile = symbol<void (*)(const char*)>("fake_addOutputFile");
        failEncode = symbol<void (*)(int)>("fake_failEncode");
        setEncodeHook = symbol<void (*)(void (*)(void*), void*)>("fake_setEncodeHook");
        reset();
    }
    // Clears scripts and recorded calls for the next user of the library. The body runs before the
    // members are destroyed, so the library is still held at this point.
    ~SFakeEngine() { reset(); }

    /// A binding of the fake engine.
    peru::P<moviedisc::handler::CMovieDiscHandler> binding() const {
        return peru::newObject<moviedisc::handler::CMovieDiscHandler>(library);
    }
    /// The recorded calls named `name`, each as its argument texts (name first).
    std::vector<std::vector<std::string>> calls(const std::string& name) const {
        // Walks the recorded calls in order and keeps those whose entry 0 equals the name. The
        // comparison is by text, as the left side is a std::string.
        std::vector<std::vector<std::string>> found;
        for (int i = 0; i < callCount(); ++i) {
            if (name != call(i, 0))
                continue;
            std::vector<std::string> arguments;
            // A null entry marks the end of a call's arguments.
            for (int arg = 0; call(i, arg); ++arg)
                arguments.push_back(call(i, arg));
            found.push_back(arguments);
        }
        return found;
    }

    // F is the function pointer type and must match the entry point's real signature, since the
    // cast can't check it. A missing symbol is reported by name without ending the constructor.
    template <class F> F symbol(const char* name) {
        void* address = library->getSymbol(peru::String(name));
        EXPECT_NE(nullptr, address) << name;
        return reinterpret_cast<F>(address);
    }

    // Must be held as long as the function pointers below are in use, because they point into this
    // library.
    peru::P<peru::IDynamicLibrary> library;
    void (*reset)();
    int (*callCount)();
    const char* (*call)(int, int);
    void (*scriptStatuses)(const quorvane_status*, int);
    void (*addOutputFile)(const char*);
    void (*failEncode)(int);
    void (*setEncodeHook)(void (*)(void*), void*);
};

}  // namespace lumi_test
