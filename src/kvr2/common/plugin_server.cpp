// kvr2/common/plugin_server.cpp: the procedures a plug-in host serves.
#include "kvr2/common/plugin_server.h"

#include "kvr2/audio/audio_chunk_remote.h"
#include "kvr2/common/kvr_error.h"
#include "kvr2/common/kvr_picture_remote.h"
#include "kvr2/common/plugin_extensions.h"
#include "kvr2/common/remote_calls.h"
#include "peru/cast.h"

namespace kvr2::common {

using peru::CRemoteVarBool;
using peru::CRemoteVarDouble;
using peru::CRemoteVarInteger;
using peru::CRemoteVarObject;
using peru::CRemoteVarString;
using peru::newObject;
using peru::P;

namespace {

// Typed shortcuts for the result variables the bodies fill.
P<CRemoteVarInteger> integerResult() { return newObject<CRemoteVarInteger>("Result", 0); }
P<CRemoteVarBool> boolResult() { return newObject<CRemoteVarBool>("Result", false); }
P<CRemoteVarDouble> doubleResult() { return newObject<CRemoteVarDouble>("Result", 0.0); }
P<CRemoteVarString> stringResult() { return newObject<CRemoteVarString>("Result", ""); }
// Starts as null, which is also the answer for "nothing made" or "nothing left".
P<CRemoteVarObject> objectResult() { return newObject<CRemoteVarObject>("Result", nullptr); }

// A caller may send the null flag for any object: a served body that needs
// the object answers an error instead (the host keeps serving).
template <class T>
T& sentObject(const CRemoteVarObject& variable) {
    // The check below is for the null flag. An object of another class raises peru::CCastError in
    // the cast itself.
    T* object = peru::cast<T>(variable.getValue().get());
    if (!object)
        throw CKVRError(peru::String("No object was sent for ") + variable.getName());
    // The reference points into the object the variable holds, so use it before the variable takes
    // another value.
    return *object;
}

// The CRemoteVarURI counterpart of sentObject: the factories get a URI that is not null, or the
// call ends in a CKVRError before the plug-in is reached.
P<peru::IURI> sentURI(const peru::CRemoteVarURI& variable) {
    P<peru::IURI> uri = variable.getValue();
    if (!uri)
        throw CKVRError(peru::String("No URI was sent for ") + variable.getName());
    return uri;
}

}  // namespace

// The plug-in's procedures are registered during construction, after the members their bodies use
// are set. Those bodies capture this, and the destructor does not take them back, so the remote
// must serve no further call once the server is gone.
CPluginServer::CPluginServer(peru::CRemoteStreamClient& remote, const P<IKVRPlugin>& plugin,
                             const P<peru::IMemoryManager>& memoryManager,
                             std::function<peru::String()> log)
    : m_remote(remote), m_plugin(plugin), m_memoryManager(memoryManager), m_log(std::move(log)) {
    registerPluginProcedures();
}

CPluginServer::~CPluginServer() = default;

// The variables in the list are the same objects the body has captured. That sharing is the link
// between the values received and the code that reads them, so an argument left out of the list
// would keep its initial value in the body.
void CPluginServer::addVoid(const char* name, std::function<void()> body,
                            std::initializer_list<P<peru::CRemoteVar>> arguments) {
    auto procedure = newObject<CServedVoid>(name, std::move(body));
    for (const P<peru::CRemoteVar>& argument : arguments)
        procedure->addArgument(argument);
    // Registered last, when the argument list is complete.
    m_remote.registerProcedure(procedure);
}

// Works as addVoid, with one result variable added after the arguments, the order makeCall uses on
// the client's side. The body must set that variable on every call, because the same object serves
// all calls and would otherwise still hold the previous answer.
void CPluginServer::addFunction(const char* name, const P<peru::CRemoteVar>& result,
                                std::function<void()> body,
                                std::initializer_list<P<peru::CRemoteVar>> arguments) {
    auto procedure = newObject<CServedFunction>(name, std::move(body));
    for (const P<peru::CRemoteVar>& argument : arguments)
        procedure->addArgument(argument);
    procedure->addResult(result);
    m_remote.registerProcedure(procedure);
}

// Variables are captured as smart pointers by value, so they live on in the registered bodies
// after this method returns. Each procedure gets variables of its own; only the body and its
// procedure share them.
void CPluginServer::registerPluginProcedures() {
    auto log = stringResult();
    // The log function runs anew for each request, so the answer is the log at that moment and not
    // at registration.
    addFunction("getLog", log, [this, log] { log->setValue(m_log()); });
    auto name = stringResult();
    addFunction("getPluginName", name, [this, name] { name->setValue(m_plugin->getPluginName()); });
    auto types = integerResult();
    addFunction("getValidTypes", types, [this, types] { types->setValue(m_plugin->getValidTypes()); });

    auto extensionTypes = newObject<CRemoteVarInteger>("nTypes", 0);
    auto extensions = objectResult();
    addFunction(
        "getValidExtensions", extensions,
        [this, extensions, extensionTypes] {
            P<IPluginExtensions> list = m_plugin->getValidExtensions(extensionTypes->getValue());
            // The wire form is the list class's own: copy any other list.
            P<CPluginExtensions> copy;
            // Null and empty stay distinct: a null list is answered as null, a list with no
            // entries as an empty CPluginExtensions. The entries themselves are passed on, not
            // cloned.
            if (list) {
                copy = newObject<CPluginExtensions>();
                for (int32_t i = 0; i < list->getCount(); ++i)
                    copy->addExtension(list->getExtension(i));
            }
            extensions->setValue(copy);
        },
        {extensionTypes});

    // The null start value is what sentURI turns into an error if no URI arrives.
    auto uri = newObject<peru::CRemoteVarURI>("uri", nullptr);
    auto nTypes = newObject<CRemoteVarInteger>("nTypes", 0);
    auto keep = newObject<CRemoteVarBool>("bDontCloseAfterTesting", false);
    auto sourceParams =
        newObject<peru::CRemoteVarStruct<SSourceParams>>("pParams", makeRecord<SSourceParams>());
    auto source = objectResult();
    addFunction(
        "tryCreateSource", source,
        [this, source, uri, nTypes, keep, sourceParams] {
            // The record is a local copy and the plug-in gets its address, so the pointer is valid
            // only while tryCreateSource runs.
            const SSourceParams record = withKeepOpenAsFlag(sourceParams->getValue());
            P<ISource> created =
                m_plugin->tryCreateSource(sentURI(*uri), nTypes->getValue(), keep->getValue(), &record);
            // The source stays in this process. The caller gets an empty object as a sign of
            // success, or null when the plug-in made nothing, and then works on the source through
            // the procedures registered next.
            source->setValue(created ? newObject<CEmptySerializable>() : nullptr);
            // Registration happens before the body returns, so the source's procedures are in
            // place when this call ends. If nothing was made, an earlier source and its procedures
            // stay as they were.
            if (created)
                serveSource(created);
        },
        {uri, nTypes, keep, sourceParams});

    auto formatURI = newObject<peru::CRemoteVarURI>("uri", nullptr);
    auto formatTypes = newObject<CRemoteVarInteger>("nTypes", 0);
    auto formatKeep = newObject<CRemoteVarBool>("bDontCloseAfterTesting", false);
    auto formatParams =
        newObject<peru::CRemoteVarStruct<SFormatParams>>("pParams", makeRecord<SFormatParams>());
    auto format = objectResult();
    addFunction(
        "tryCreateFormat", format,
        [this, format, formatURI, formatTypes, formatKeep, formatParams] {
            // Unlike the source's record, this one goes to the plug-in unchanged.
            const SFormatParams record = formatParams->getValue();
            P<IFormat> created = m_plugin->tryCreateFormat(
                sentURI(*formatURI), formatTypes->getValue(), formatKeep->getValue(), &record);
            format->setValue(created ? newObject<CEmptySerializable>() : nullptr);
            // As with sources, a null result leaves an earlier format in service.
            if (created)
                serveFormat(created);
        },
        {formatURI, formatTypes, formatKeep, formatParams});
}

// The bodies hold a plain pointer and do not keep the object alive. The caller must therefore
// store it in m_source or m_format before calling this.
template <class T>
void CPluginServer::serveCommon(T* object) {
    auto opened = boolResult();
    addFunction("isOpened", opened, [object, opened] { opened->setValue(object->isOpened()); });
    addVoid("open", [object] { object->open(); });
    addVoid("close", [object] { object->close(); });
    auto uri = newObject<peru::CRemoteVarURI>("Result", nullptr);
    addFunction("getURI", uri, [object, uri] { uri->setValue(object->getURI().get()); });
    auto licence = boolResult();
    addFunction("isLicenceFree", licence,
                [object, licence] { licence->setValue(object->isLicenceFree()); });
    auto name = stringResult();
    // This name is already registered for the plug-in itself. From here on the created object
    // answers it instead of m_plugin.
    addFunction("getPluginName", name, [object, name] { name->setValue(object->getPluginName()); });
}

// m_source is the owner behind the plain pointers s, v and a in the bodies below. Every procedure
// here is registered whether or not the source has the part for it, so a second source replaces
// the whole set and no body is left with a pointer to the first one. A procedure added under a
// condition would break that.
void CPluginServer::serveSource(const P<ISource>& source) {
    m_source = source;
    ISource* s = source.get();
    // Parts the source lacks answer neutral values, as a boxed source does.
    IVideoSource* v = peru::query<IVideoSource>(s);
    IAudioSource* a = peru::query<IAudioSource>(s);

    serveCommon(s);
    auto timestamp = newObject<CRemoteVarDouble>("fTimestamp", 0.0);
    addVoid("skipToTime", [s, timestamp] { s->skipToTime(timestamp->getValue()); }, {timestamp});
    auto duration = doubleResult();
    addFunction("getDuration", duration, [s, duration] { duration->setValue(s->getDuration()); });
    auto buffer = integerResult();
    addFunction("getBufferStatus", buffer, [s, buffer] { buffer->setValue(s->getBufferStatus()); });
    auto eof = boolResult();
    addFunction("isEOF", eof, [s, eof] { eof->setValue(s->isEOF()); });
    auto start = newObject<CRemoteVarDouble>("fStartTime", 0.0);
    addVoid("setStartTime", [s, start] { s->setStartTime(start->getValue()); }, {start});
    auto startTime = doubleResult();
    addFunction("getStartTime", startTime, [s, startTime] { startTime->setValue(s->getStartTime()); });

    auto width = newObject<CRemoteVarInteger>("nWidth", 0);
    auto height = newObject<CRemoteVarInteger>("nHeight", 0);
    addVoid("setMaxSize", [v, width, height] { if (v) v->setMaxSize(width->getValue(), height->getValue()); },
            {width, height});
    // Pairs a remote name with the method that answers it, so that one loop can register all the
    // integer queries of the video part. A new query of this shape needs just one more row.
    struct SIntegerQuery {
        const char* name;
        int32_t (IVideoSource::*query)();
    };
    static const SIntegerQuery kVideoIntegers[] = {
        {"getWidth", &IVideoSource::getWidth},
        {"getHeight", &IVideoSource::getHeight},
        {"getPixelAspectNum", &IVideoSource::getPixelAspectNum},
        {"getPixelAspectDen", &IVideoSource::getPixelAspectDen},
        {"getFrameRateNum", &IVideoSource::getFrameRateNum},
        {"getFrameRateDen", &IVideoSource::getFrameRateDen},
    };
    for (const SIntegerQuery& entry : kVideoIntegers) {
        // Made inside the loop, since each procedure needs a result variable of its own.
        auto result = integerResult();
        // The method pointer is copied, so the body does not depend on the loop variable. For the
        // first row a call of "getWidth" runs v->getWidth(), or answers 0 if the source has no
        // video part.
        auto method = entry.query;
        addFunction(entry.name, result, [v, result, method] { result->setValue(v ? (v->*method)() : 0); });
    }
    auto peek = doubleResult();
    addFunction("peekNextPictureTimestamp", peek,
                [v, peek] { peek->setValue(v ? v->peekNextPictureTimestamp() : 0.0); });
    auto frameDuration = doubleResult();
    addFunction("getFrameDuration", frameDuration,
                [v, frameDuration] { frameDuration->setValue(v ? v->getFrameDuration() : 0.0); });
    auto picture = objectResult();
    addFunction("getNextPicture", picture, [v, picture] {
        // A missing video part and a null picture from the plug-in give the caller the same
        // answer, null.
        P<IKVRPicture> next = v ? v->getNextPicture() : nullptr;
        // The carrier that sends gets the picture and no memory manager; the one that receives in
        // serveFormat is set up the other way round.
        picture->setValue(next ? newObject<CKVRPictureRemote>(next, nullptr) : nullptr);
    });

    auto infos = objectResult();
    // The list object is handed over as it is, without the carrier that pictures and chunks need.
    addFunction("getAudioStreamInfos", infos,
                [a, infos] { infos->setValue(a ? a->getAudioStreamInfos() : nullptr); });
    auto streamIndex = newObject<CRemoteVarInteger>("nAudioIndex", 0);
    addVoid("setAudioStream", [a, streamIndex] { if (a) a->setAudioStream(streamIndex->getValue()); },
            {streamIndex});
    auto chunk = objectResult();
    addFunction("getNextAudioChunk", chunk, [a, chunk] {
        P<audio::IAudioChunk> next = a ? a->getNextAudioChunk() : nullptr;
        chunk->setValue(next ? newObject<audio::CAudioChunkRemote>(next, nullptr) : nullptr);
    });
    // A second struct is needed because a pointer to a method of IAudioSource has a different type
    // from one of IVideoSource and cannot stand in the same table.
    struct SAudioQuery {
        const char* name;
        int32_t (IAudioSource::*query)();
    };
    static const SAudioQuery kAudioIntegers[] = {
        {"getSampleRate", &IAudioSource::getSampleRate},
        {"getChannelCount", &IAudioSource::getChannelCount},
        {"getBytesPerSample", &IAudioSource::getBytesPerSample},
        {"getChannelConfiguration", &IAudioSource::getChannelConfiguration},
    };
    for (const SAudioQuery& entry : kAudioIntegers) {
        auto result = integerResult();
        auto method = entry.query;
        addFunction(entry.name, result, [a, result, method] { result->setValue(a ? (a->*method)() : 0); });
    }
}

// Ownership works as in serveSource, with m_format as the owner. Some names, such as "open" and
// "getSampleRate", are shared with sources, so the object made last answers them. m_source is not
// cleared here, so bodies that belong to a source alone, such as "skipToTime", still have a live
// object behind them.
void CPluginServer::serveFormat(const P<IFormat>& format) {
    m_format = format;
    IFormat* f = format.get();
    IVideoFormat* v = peru::query<IVideoFormat>(f);
    IAudioFormat* a = peru::query<IAudioFormat>(f);

    serveCommon(f);
    auto duration = newObject<CRemoteVarDouble>("fDuration", 0.0);
    // Needs 64 bits: one hour at 8,000,000 bits per second is 3,600,000,000 bytes, more than an
    // int32_t can hold.
    auto size = newObject<peru::CRemoteVarInteger64>("Result", 0);
    addFunction("getEstimatedSizeBytes", size,
                [f, size, duration] { size->setValue(f->getEstimatedSizeBytes(duration->getValue())); },
                {duration});
    auto parameter =
        newObject<peru::CRemoteVarStruct<SFormatParams>>("Result", makeRecord<SFormatParams>());
    addFunction("getVideoParameter", parameter, [v, parameter] {
        // The plug-in returns a pointer, and the variable is given the record it points to.
        // Without a video part or a record the answer is a fresh default record, so the caller
        // cannot tell these cases apart by a null.
        const SFormatParams* record = v ? v->getVideoParameter() : nullptr;
        parameter->setValue(record ? *record : makeRecord<SFormatParams>());
    });
    // Starts with an empty carrier that holds the memory manager, ready for a picture from the
    // caller.
    auto picture = newObject<CRemoteVarObject>(
        "pPicture", newObject<CKVRPictureRemote>(nullptr, m_memoryManager));
    addVoid("writeFrame", [v, picture] {
        // Runs before the check of v, so a call without a carrier is an error even for a format
        // that has no video part.
        P<IKVRPicture> frame = sentObject<CKVRPictureRemote>(*picture).getPicture();
        if (v)
            v->writeFrame(frame);
    }, {picture});
    auto wanted = integerResult();
    addFunction("getWantedImageType", wanted,
                [v, wanted] { wanted->setValue(v ? v->getWantedImageType() : 0); });
    auto rate = integerResult();
    addFunction("getSampleRate", rate, [a, rate] { rate->setValue(a ? a->getSampleRate() : 0); });
    auto channels = integerResult();
    addFunction("getChannelCount", channels,
                [a, channels] { channels->setValue(a ? a->getChannelCount() : 0); });
    auto width = integerResult();
    addFunction("getBytesPerSample", width, [a, width] { width->setValue(a ? a->getBytesPerSample() : 0); });
    auto quality = newObject<CRemoteVarDouble>("fQuality", 0.0);
    addVoid("setAudioQuality", [a, quality] { if (a) a->setAudioQuality(quality->getValue()); }, {quality});
    auto nominal = newObject<CRemoteVarInteger>("nNominal", 0);
    auto minimum = newObject<CRemoteVarInteger>("nMin", 0);
    auto maximum = newObject<CRemoteVarInteger>("nMax", 0);
    // Three integers of the same type: the order here must follow the parameters of
    // setAudioBitRate, as the compiler would accept a swap.
    addVoid("setAudioBitRate", [a, nominal, minimum, maximum] {
        if (a)
            a->setAudioBitRate(nominal->getValue(), minimum->getValue(), maximum->getValue());
    }, {nominal, minimum, maximum});
    auto chunk = newObject<CRemoteVarObject>(
        "pAudioChunk", newObject<audio::CAudioChunkRemote>(nullptr, m_memoryManager));
    addVoid("writeAudioChunk", [a, chunk] {
        // A carrier without a chunk is how a caller sends none: nothing to write.
        P<audio::IAudioChunk> data = sentObject<audio::CAudioChunkRemote>(*chunk).getChunk();
        // A chunk sent to a format without an audio part is dropped without an error.
        if (a && data)
            a->writeAudioChunk(data);
    }, {chunk});
}

}  // namespace kvr2::common
