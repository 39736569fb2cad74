// kvr2/common/kvr_plugin_params.h: the parameter records that travel with
// every request to create a source, format or image source. Their bytes cross
// the process boundary as they are, so their layout is fixed here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kvr2::common {

/// What an audio source must deliver. 24 bytes, little-endian.
struct SSourceParams {
    int32_t nSize;
    bool bKeepOpen;  // then 3 bytes of padding
    int32_t nSampleRate;
    int32_t nChannels;
    int32_t nBytesPerSample;
    int32_t nReserved;
};
static_assert(sizeof(SSourceParams) == 24);
static_assert(offsetof(SSourceParams, bKeepOpen) == 4);
static_assert(offsetof(SSourceParams, nSampleRate) == 8);
static_assert(offsetof(SSourceParams, nReserved) == 20);

/// What a format is given. 120 bytes; the video part belongs to the plug-ins.
struct SFormatParams {
    int32_t nSize;
    uint8_t abVideo[92];
    int32_t nSampleRate;
    int32_t nChannels;
    int32_t nBytesPerSample;
    uint8_t abReserved[12];
};
static_assert(sizeof(SFormatParams) == 120);
static_assert(offsetof(SFormatParams, nSampleRate) == 96);
static_assert(offsetof(SFormatParams, nChannels) == 100);
static_assert(offsetof(SFormatParams, nBytesPerSample) == 104);
static_assert(offsetof(SFormatParams, abReserved) == 108);

struct SImageParams {
    int32_t nSize;
};
static_assert(sizeof(SImageParams) == 4);

/// The record with its `bKeepOpen` byte read as 0 or 1. A peer may send any
/// byte there, and a bool holding another value is undefined behaviour.
inline SSourceParams withKeepOpenAsFlag(SSourceParams record) {
    unsigned char raw;
    std::memcpy(&raw, &record.bKeepOpen, 1);
    record.bKeepOpen = raw != 0;
    return record;
}

/// A record of full size with everything zero (padding too) but `nSize`.
template <class T>
T makeRecord() {
    T record;
    std::memset(&record, 0, sizeof record);
    record.nSize = static_cast<int32_t>(sizeof record);
    return record;
}

/// The own copy of a caller's record: zero-filled, then `nSize` bytes of the
/// caller's record but never more than the full size (none for a null record
/// or a negative size), and `nSize` set to the full size. So an older,
/// shorter record is extended with zeros and a longer one is cut.
template <class T>
T copyRecord(const T* from) {
    T record = makeRecord<T>();
    if (from && from->nSize > 0) {
        size_t count = static_cast<size_t>(from->nSize);
        std::memcpy(&record, from, count < sizeof record ? count : sizeof record);
        record.nSize = static_cast<int32_t>(sizeof record);
    }
    return record;
}

}  // namespace kvr2::common
