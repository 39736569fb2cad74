// brm/filesystem/movie_disc_encode.cpp: the DVD encoding run and its status call-back.
#include "brm/filesystem/movie_disc_encode.h"

#include <cstdlib>
#include <cstring>

#include "brm/filesystem/error.h"
#include "brm/filesystem/i_disc_creator_listener.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "moviedisc/infilexml/attribute_io.h"

namespace brm::filesystem {

namespace {

enum EStatusType {
    STATUS_PROGRESS = 0,
    STATUS_WORKING = 1,
    STATUS_STREAM_STARTED = 2,
    STATUS_STREAM_FINISHED = 3,
    STATUS_PICTURE = 4,
    STATUS_STREAM_TIME = 5,
    STATUS_FINISHED = 6
};

/// The title or menu a status is about: "main" is the main menu page; no name is empty.
peru::String statusName(const char* name) {
    if (!name)
        return peru::String("");
    if (std::strcmp(name, "main") == 0)
        return peru::String("mainpage");
    return peru::String::fromCodePage(name, int(std::strlen(name)));
}

/// The stream kind of a start or end: 1 video, 2 audio, 0 anything else.
int32_t streamKind(const char* mediaKind) {
    if (!mediaKind)
        return 0;
    if (std::strcmp(mediaKind, "audio") == 0)
        return 2;
    if (std::strcmp(mediaKind, "video") == 0)
        return 1;
    return 0;
}

void forwardStatus(IDiscCreatorListener& listener, const quorvane_status& status) {
    peru::String name = statusName(status.name);
    switch (status.type) {
    case STATUS_PROGRESS:
        listener.onProgress(status.progress1, status.progress2);
        break;
    case STATUS_STREAM_STARTED:
        listener.onStreamStarted(name, streamKind(status.mediaKind), status.value1, status.value2);
        break;
    case STATUS_STREAM_FINISHED:
        listener.onStreamFinished(name, streamKind(status.mediaKind), status.value1, status.value2);
        break;
    case STATUS_PICTURE:
        // A picture without lines or without a line length has nothing to show.
        if (status.height > 0 && status.lineDelta != 0)
            listener.onStreamPicture(name, status.value1, std::abs(status.lineDelta) / 4,
                                     status.height, static_cast<const uint32_t*>(status.pixels),
                                     status.lineDelta);
        break;
    case STATUS_STREAM_TIME:
        listener.onStreamProgress(name, status.value1, 0, status.time);
        break;
    case STATUS_FINISHED:
        listener.onEncodingFinished();
        break;
    case STATUS_WORKING:
    default:
        break;
    }
    listener.onStreamWork(peru::String(""), -1, 0);
}

/// A text of the engine's error; a missing one is empty.
std::string errorText(const peru::String& text) {
    return text->isNull() ? std::string() : moviedisc::infilexml::codePageBytes(text);
}

}  // namespace

int onMovieDiscEncodeProgress(void* user, const quorvane_status* status) {
    auto* listener = static_cast<IDiscCreatorListener*>(user);
    if (!listener)
        return 1;
    try {
        if (listener->isAborted())
            return 0;
        if (status)
            forwardStatus(*listener, *status);
        return 1;
    } catch (...) {
        // No exception may cross into the engine. Stopping makes the engine fail, and the run
        // then raises the engine's report of the stopped encoding.
        return 0;
    }
}

void runMovieDiscEncode(moviedisc::handler::CMovieDiscHandler& engine,
                        const peru::String& authoring, const peru::String& baseUri,
                        const peru::String& tempPath, const peru::String& filterPath,
                        const peru::String& animationsPath, const peru::String& themesPath,
                        int32_t availableLow, int32_t availableHigh, IDiscCreatorListener* listener,
                        moviedisc::handler::CEngineContext* context) {
    using moviedisc::infilexml::codePageBytes;
    using moviedisc::infilexml::utf8Bytes;
    const std::string authoringBytes = codePageBytes(authoring);
    const std::string baseBytes = utf8Bytes(baseUri);
    const std::string tempBytes = codePageBytes(tempPath);
    const std::string filterBytes = codePageBytes(filterPath);
    const std::string animationsBytes = codePageBytes(animationsPath);
    const std::string themesBytes = codePageBytes(themesPath);
    int result =
        engine.encode(authoringBytes.c_str(), baseBytes.c_str(), tempBytes.c_str(),
                      filterBytes.c_str(), animationsBytes.c_str(), themesBytes.c_str(),
                      availableLow, availableHigh, &onMovieDiscEncodeProgress, listener, context);
    if (result != 0)
        return;
    std::string text = "String: ";
    std::string what;
    std::string xml;
    if (peru::P<moviedisc::IError> error = engine.getLastError()) {
        text += errorText(error->getString());
        what = errorText(error->getWhat());
        xml = errorText(error->getXML());
    }
    text += "\nWhat: " + what + "\n\nXml:\n" + xml;
    throw CError(peru::String::fromCodePage(text.data(), int(text.size())),
                 peru::String("Moviediscerror"));
}

}  // namespace brm::filesystem
