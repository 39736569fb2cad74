// platform/kvr2/l3codec/l3codec_plugin.cpp: the plug-in object and the
// library's entry point.
#include "kvr2/common/i_kvr_plugin.h"
#include "kvr2/common/plugin_extensions.h"
#include "peru/object.h"
#include "platform/kvr2/l3codec/mp3_format.h"

namespace l3codec {

namespace {

using namespace kvr2::common;

/// Creates MP3 audio formats for ".mp3" files; opens nothing.
class CL3CodecPlugin : public peru::CObject, public virtual IKVRPlugin {
public:
    peru::String getPluginName() override { return "kvr2_l3codec"; }
    int32_t getValidTypes() override { return TYPE_AUDIO_FORMAT; }
    peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) override {
        // The list names the extension without a dot, while tryCreateFormat tests it with one. A
        // mask without the audio bit gets an empty list, not null.
        auto list = peru::newObject<CPluginExtensions>();
        if (nTypes & TYPE_AUDIO_FORMAT)
            list->addExtension("mp3");
        return list;
    }
    peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>&, int32_t, bool,
                                     const SSourceParams*) override {
        return nullptr;
    }
    peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes, bool,
                                     const SFormatParams* pParams) override {
        // A mask that asks for video as well is refused, since an MP3 holds only sound. The null
        // test on uri has to come before isExtension.
        if (!(nTypes & TYPE_AUDIO_FORMAT) || (nTypes & TYPE_VIDEO_FORMAT) || !uri ||
            !uri->isExtension(".mp3"))
            return nullptr;
        // The sample layout is not checked here: CMp3Format::open refuses what it cannot encode.
        return peru::newObject<CMp3Format>(uri, copyRecord(pParams));
    }
    peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>&,
                                              const SImageParams*) override {
        return nullptr;
    }
};

}  // namespace

}  // namespace l3codec

// C linkage keeps the name unmangled and default visibility exports it, so it can be looked up at
// run time. result must point to a valid pointer.
extern "C" __attribute__((visibility("default"))) void kvr2_pluginCreate(
    kvr2::common::IKVRContext*, peru::P<kvr2::common::IKVRPlugin>* result) {
    *result = peru::newObject<l3codec::CL3CodecPlugin>();
}
