// med/profile/media_formats.cpp: the catalogue accessors; indices are
// checked, since the wizard computes them from list positions.
#include "med/profile/media_formats.h"

#include "peru/object_error.h"

namespace med::profile {

namespace {

// Answers the catalogue's read calls from fields that were filled beforehand. Counts and object
// lookups go through two shared helpers, so those lists share one range check; frame rates are
// number pairs, not objects, and make the same check themselves. The constructors of the levels
// below the root build their parameter table from the parent's, so a parent's table must exist
// before its children. Object getters wrap the stored pointer in the interface type, so two calls
// with the same index lead to the same object. No getter changes a field.
template <class Interface, class Item>
peru::P<Interface> itemAt(const std::vector<peru::P<Item>>& items, int32_t index,
                          const char* method) {
    // The negative test comes first because the vector would take -1 as a huge unsigned position.
    // With three items, 0 to 2 pass and 3 throws; an empty list refuses even 0.
    if (index < 0 || index >= static_cast<int32_t>(items.size()))
        throw peru::CInvalidArgError("index", method);
    // The list holds pointers to the concrete class; going through the raw pointer lets the
    // language convert it to its interface base.
    return peru::P<Interface>(items[index].get());
}

template <class Item>
int32_t countOf(const std::vector<Item>& items) {
    return static_cast<int32_t>(items.size());
}

peru::P<CMediaParameter> newTable(const CMediaParameter* parent) {
    return peru::newObject<CMediaParameter>(parent);
}

}  // namespace

CVideoQuality::CVideoQuality(const CMediaParameter* parent) : parameters(newTable(parent)) {}

peru::P<IMediaParameter> CVideoQuality::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

CAudioQuality::CAudioQuality(const CMediaParameter* parent) : parameters(newTable(parent)) {}

peru::P<IMediaParameter> CAudioQuality::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

CVideoAspect::CVideoAspect(const CMediaParameter* parent) : parameters(newTable(parent)) {}

int32_t CVideoAspect::getQualityCount() {
    return countOf(qualities);
}

peru::P<IVideoQuality> CVideoAspect::getQuality(int32_t index) {
    return itemAt<IVideoQuality>(qualities, index, "CVideoAspect::getQuality");
}

peru::P<IMediaParameter> CVideoAspect::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

int32_t CFrameRate::getCount() {
    return countOf(rates);
}

void CFrameRate::getFrameRate(int32_t index, int32_t& numerator, int32_t& denominator) {
    // The check comes before both assignments, so a call that throws leaves the caller's two
    // variables as they were.
    if (index < 0 || index >= countOf(rates))
        throw peru::CInvalidArgError("index", "CFrameRate::getFrameRate");
    numerator = rates[index].first;
    denominator = rates[index].second;
}

// The frame rate list is made here and not by the reader, so a video without a "framerates"
// element has an empty list instead of a null one.
CVideo::CVideo(const CMediaParameter* parent)
    : parameters(newTable(parent)), frameRates(peru::newObject<CFrameRate>()) {}

// The slot is filled only when the reader meets a "4:3" aspect, so callers must test the result
// before using it.
peru::P<IVideoAspect> CVideo::getAspect4to3() {
    return peru::P<IVideoAspect>(aspect4to3.get());
}

peru::P<IVideoAspect> CVideo::getAspect16to9() {
    return peru::P<IVideoAspect>(aspect16to9.get());
}

peru::P<IFrameRate> CVideo::getFrameRates() {
    return peru::P<IFrameRate>(frameRates.get());
}

peru::P<IMediaParameter> CVideo::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

CAudio::CAudio(const CMediaParameter* parent) : parameters(newTable(parent)) {}

int32_t CAudio::getQualityCount() {
    return countOf(qualities);
}

peru::P<IAudioQuality> CAudio::getQuality(int32_t index) {
    return itemAt<IAudioQuality>(qualities, index, "CAudio::getQuality");
}

peru::P<IMediaParameter> CAudio::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

CProfile::CProfile(const CMediaParameter* parent) : parameters(newTable(parent)) {}

int32_t CProfile::getVideoCount() {
    return countOf(videos);
}

int32_t CProfile::getAudioCount() {
    return countOf(audios);
}

peru::P<IVideo> CProfile::getVideo(int32_t index) {
    return itemAt<IVideo>(videos, index, "CProfile::getVideo");
}

peru::P<IAudio> CProfile::getAudio(int32_t index) {
    return itemAt<IAudio>(audios, index, "CProfile::getAudio");
}

peru::P<IMediaParameter> CProfile::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

CMediaFormat::CMediaFormat(const CMediaParameter* parent) : parameters(newTable(parent)) {}

int32_t CMediaFormat::getProfileCount() {
    return countOf(profiles);
}

peru::P<IProfile> CMediaFormat::getProfile(int32_t index) {
    return itemAt<IProfile>(profiles, index, "CMediaFormat::getProfile");
}

peru::P<IMediaParameter> CMediaFormat::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

// The root has no parent to start from; the reader fills this table before it creates the first
// format.
CMediaFormats::CMediaFormats() : parameters(peru::newObject<CMediaParameter>()) {}

int32_t CMediaFormats::getFormatCount() {
    return countOf(formats);
}

peru::P<IMediaFormat> CMediaFormats::getFormat(int32_t index) {
    return itemAt<IMediaFormat>(formats, index, "CMediaFormats::getFormat");
}

peru::P<IMediaParameter> CMediaFormats::getParameters() {
    return peru::P<IMediaParameter>(parameters.get());
}

}  // namespace med::profile
