// med/profile/media_formats.h: the classes of the production profiles
// catalogue. Only the reader (media_formats_reader.h) fills them; everyone
// else sees the interfaces.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "med/profile/i_audio.h"
#include "med/profile/i_audio_quality.h"
#include "med/profile/i_frame_rate.h"
#include "med/profile/i_media_format.h"
#include "med/profile/i_media_formats.h"
#include "med/profile/i_profile.h"
#include "med/profile/i_video.h"
#include "med/profile/i_video_aspect.h"
#include "med/profile/i_video_quality.h"
#include "med/profile/media_parameter.h"
#include "peru/object.h"
#include "peru/p.h"

namespace med::profile {

// Each class: made by the reader with its parameter table copied from the
// parent's, filled, then immutable; any thread may read it. Fields are public
// for the reader; a parent holds its children in document order.

class CVideoQuality : public peru::CObject, public virtual IVideoQuality {
public:
    // The parent pointer is only passed on to build this level's own table; no field keeps it.
    explicit CVideoQuality(const CMediaParameter* parent);
    int32_t getWidth() override { return width; }
    int32_t getHeight() override { return height; }
    double getQualityFactor() override { return quality; }
    peru::P<IMediaParameter> getParameters() override;

    peru::P<CMediaParameter> parameters;
    // The -1 values mark a level that has not been read. The reader overwrites them even when an
    // attribute is missing, and then stores 0, so test for both when looking for an unknown size.
    int32_t width = -1;
    int32_t height = -1;
    double quality = -1.0;
};

// The interface is a virtual base, so a pointer to it cannot be turned back into this class with
// static_cast; code that must write the fields has to keep the concrete pointer, as the reader
// does.
class CAudioQuality : public peru::CObject, public virtual IAudioQuality {
public:
    explicit CAudioQuality(const CMediaParameter* parent);
    int32_t getSampleRate() override { return sampleRate; }
    int32_t getChannels() override { return channels; }
    int32_t getBitrate() override { return bitrate; }
    double getQualityFactor() override { return quality; }
    peru::P<IMediaParameter> getParameters() override;

    // As with video sizes, -1 means not read and 0 means that the document left the attribute out
    // or gave no digits.
    int32_t sampleRate = -1;
    int32_t channels = -1;
    int32_t bitrate = -1;
    double quality = -1.0;
    peru::P<CMediaParameter> parameters;
};

class CVideoAspect : public peru::CObject, public virtual IVideoAspect {
public:
    explicit CVideoAspect(const CMediaParameter* parent);
    int32_t getQualityCount() override;
    peru::P<IVideoQuality> getQuality(int32_t index) override;
    peru::P<IMediaParameter> getParameters() override;

    // The reader appends levels as they come and nothing sorts them here, so index 0 is the best
    // level only if the document lists it first.
    std::vector<peru::P<CVideoQuality>> qualities;
    peru::P<CMediaParameter> parameters;
};

// The one class here without a parameter table: params written inside a "framerates" element are
// not read.
class CFrameRate : public peru::CObject, public virtual IFrameRate {
public:
    int32_t getCount() override;
    void getFrameRate(int32_t index, int32_t& numerator, int32_t& denominator) override;

    // Each pair is numerator, then denominator, of one frame's duration. (1, 25) lasts 0.04 s,
    // which is 25 frames per second; (1001, 30000) gives about 29.97. Swapping the two would turn
    // the duration into the rate.
    std::vector<std::pair<int32_t, int32_t>> rates;
};

class CVideo : public peru::CObject, public virtual IVideo {
public:
    explicit CVideo(const CMediaParameter* parent);
    int32_t getType() override { return type; }
    peru::P<IVideoAspect> getAspect4to3() override;
    peru::P<IVideoAspect> getAspect16to9() override;
    peru::P<IFrameRate> getFrameRates() override;
    peru::P<IMediaParameter> getParameters() override;

    peru::P<CMediaParameter> parameters;
    // At most one object per aspect: a further element of the same aspect replaces the earlier
    // one, levels included.
    peru::P<CVideoAspect> aspect4to3;
    peru::P<CVideoAspect> aspect16to9;
    // Set by the constructor; the reader fills this list in place and does not replace the object,
    // so the pointer stays valid.
    peru::P<CFrameRate> frameRates;
    // Zero equals vt_none, which is also what the reader stores for a missing or unknown codec
    // name.
    int32_t type = 0;
};

class CAudio : public peru::CObject, public virtual IAudio {
public:
    explicit CAudio(const CMediaParameter* parent);
    int32_t getType() override { return type; }
    int32_t getQualityCount() override;
    peru::P<IAudioQuality> getQuality(int32_t index) override;
    peru::P<IMediaParameter> getParameters() override;

    peru::P<CMediaParameter> parameters;
    int32_t type = 0;
    // Held as the concrete class so that the reader can fill them; callers get each one as its
    // interface from getQuality.
    std::vector<peru::P<CAudioQuality>> qualities;
};

class CProfile : public peru::CObject, public virtual IProfile {
public:
    explicit CProfile(const CMediaParameter* parent);
    int32_t getType() override { return type; }
    // The text getters return by value, so a caller's string outlives the profile and changing it
    // leaves the catalogue alone.
    std::string getExtension() override { return extension; }
    int32_t getVideoCount() override;
    int32_t getAudioCount() override;
    peru::P<IVideo> getVideo(int32_t index) override;
    peru::P<IAudio> getAudio(int32_t index) override;
    std::string getText() override { return text; }
    std::string getTextId() override { return textId; }
    std::string getDescriptionText() override { return descriptionText; }
    std::string getDescriptionTextId() override { return descriptionTextId; }
    peru::P<IMediaParameter> getParameters() override;
    std::string getIcon() override { return icon; }

    int32_t type = 0;
    // Audio and video entries have separate lists with their own indices; how the two kinds were
    // interleaved in the document is not kept.
    std::vector<peru::P<CAudio>> audios;
    std::vector<peru::P<CVideo>> videos;
    std::string textId, text, descriptionTextId, descriptionText, extension, icon;
    peru::P<CMediaParameter> parameters;
};

class CMediaFormat : public peru::CObject, public virtual IMediaFormat {
public:
    explicit CMediaFormat(const CMediaParameter* parent);
    int32_t getType() override { return type; }
    int32_t getSubtype() override { return subtype; }
    std::string getIcon() override { return icon; }
    std::string getTopRightIcon() override { return topRightIcon; }
    int32_t getProfileCount() override;
    peru::P<IProfile> getProfile(int32_t index) override;
    std::string getTextId() override { return textId; }
    std::string getText() override { return text; }
    std::string getDescriptionTextId() override { return descriptionTextId; }
    std::string getDescriptionText() override { return descriptionText; }
    peru::P<IMediaParameter> getParameters() override;

    peru::P<CMediaParameter> parameters;
    int32_t type = 0;
    // A file export is the default here and in the reader, so only an explicit "portalupload"
    // makes a format an upload.
    int32_t subtype = mfs_fileexport;
    std::vector<peru::P<CProfile>> profiles;
    std::string textId, text, descriptionTextId, descriptionText, icon, topRightIcon;
};

class CMediaFormats : public peru::CObject, public virtual IMediaFormats {
public:
    CMediaFormats();
    int32_t getFormatCount() override;
    peru::P<IMediaFormat> getFormat(int32_t index) override;
    peru::P<IMediaParameter> getParameters() override;

    // The top of the ownership chain: formats hold profiles, which hold videos and audios, which
    // lead down to the quality levels. No child has a pointer back to its parent.
    std::vector<peru::P<CMediaFormat>> formats;
    peru::P<CMediaParameter> parameters;
};

}  // namespace med::profile
