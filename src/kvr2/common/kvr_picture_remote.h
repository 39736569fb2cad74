// kvr2/common/kvr_picture_remote.h: `CKVRPictureRemote`, the form in which a
// picture crosses the process boundary.
#pragma once

#include "kvr2/common/i_kvr_picture.h"
#include "kvr2_export.h"
#include "peru/i_memory_manager.h"
#include "peru/object.h"

namespace kvr2::common {

/// Wire form: the type id (int32), then the picture's own bytes. Reading
/// drops the held picture, builds an empty picture of the type with the
/// memory manager and lets it read; an unknown type raises
/// `peru::CRemoteException` "CKVRPictureRemote: unknown picture type
/// received", and any failure leaves the holder without a picture. Writing
/// without a picture raises `CKVRError`. The picture operations answer
/// neutral values: the holder exists only to be serialised.
class KVR2_EXPORT CKVRPictureRemote : public peru::CObject, public virtual IKVRPictureRemote {
public:
    CKVRPictureRemote(const peru::P<IKVRPicture>& picture,
                      const peru::P<peru::IMemoryManager>& memoryManager);
    ~CKVRPictureRemote() override;

    peru::P<IKVRPicture> getPicture() override { return m_picture; }

    double getTimestamp() override { return 0; }
    int32_t getWidth() override { return 0; }
    int32_t getHeight() override { return 0; }
    bool isBottomUp() override { return false; }
    peru::P<peru::IMemoryBlock> getPixels(int32_t, int32_t, int32_t, int32_t) override {
        return nullptr;
    }
    void copyPixels(uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    peru::P<IKVRPicture> getRGBPicture() override { return nullptr; }
    int32_t getType() override { return 0; }
    peru::P<peru::IMemoryBlock> getImagePlane(int32_t, int32_t, int32_t, int32_t,
                                              int32_t) override {
        return nullptr;
    }
    void clearRegion(uint8_t*, int32_t, int32_t, int32_t) override {}
    void copyRegion(uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                    int32_t, int32_t) override {}
    peru::String getConverterName() override { return peru::String(peru::SNull()); }
    void reduceByFour() override {}

    void write(peru::IDataOutStream* out) override;
    bool read(peru::IDataInStream* in) override;

private:
    peru::P<IKVRPicture> m_picture;
    peru::P<peru::IMemoryManager> m_memoryManager;
};

}  // namespace kvr2::common
