// kvr2/common/i_kvr_plugin.h: the media plug-in, its type mask and the
// entry point every plug-in library exports.
#pragma once

#include <cstdint>

#include "kvr2/common/i_format.h"
#include "kvr2/common/i_kvr_context.h"
#include "kvr2/common/i_plugin_extensions.h"
#include "kvr2/common/i_source.h"
#include "kvr2/common/kvr_plugin_params.h"
#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace kvr2::common {

/// One media plug-in: what it can open and create, and the factories. The
/// factories answer null when the file is not the plug-in's and raise a
/// `peru::CException` (usually `CKVRError`) when the plug-in claims the file
/// but fails. Records may be null; the operation names are those of the
/// remote calls.
class KVR2_EXPORT IKVRPlugin : public virtual peru::IBase {
public:
    using SSourceParams = common::SSourceParams;
    using SFormatParams = common::SFormatParams;
    using SImageParams = common::SImageParams;

    /// Bits of the media type mask (`nTypes`).
    enum ETypes : int32_t {
        TYPE_VIDEO_SOURCE = 1,
        TYPE_AUDIO_SOURCE = 2,
        TYPE_IMAGE = 4,
        TYPE_VIDEO_FORMAT = 8,
        TYPE_AUDIO_FORMAT = 16,
        TYPE_IMAGE_SOURCE = 64,
    };

    virtual peru::String getPluginName() = 0;
    virtual int32_t getValidTypes() = 0;
    virtual peru::P<IPluginExtensions> getValidExtensions(int32_t nTypes) = 0;
    virtual peru::P<ISource> tryCreateSource(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                             bool bDontCloseAfterTesting,
                                             const SSourceParams* pParams) = 0;
    virtual peru::P<IFormat> tryCreateFormat(const peru::P<peru::IURI>& uri, int32_t nTypes,
                                             bool bDontCloseAfterTesting,
                                             const SFormatParams* pParams) = 0;
    /// The plug-in's image object; nothing in the editor calls it.
    virtual peru::P<peru::IBase> tryCreateImageSource(const peru::P<peru::IURI>& uri,
                                                      const SImageParams* params) = 0;
};

/// The exported entry point "kvr2_pluginCreate": sets `*result` to the
/// plug-in made for `context` (may be null), or leaves it null.
using KVRPluginCreateFunction = void (*)(IKVRContext* context, peru::P<IKVRPlugin>* result);

/// The name under which plug-in libraries export their entry point.
constexpr const char* kPluginCreateName = "kvr2_pluginCreate";

}  // namespace kvr2::common
