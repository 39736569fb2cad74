// kvr2/common/kvr_picture_remote.cpp: pictures on the plug-in host's pipe.
#include "kvr2/common/kvr_picture_remote.h"

#include "kvr2/common/kvr_error.h"
#include "kvr2/common/rgb_picture.h"
#include "kvr2/common/yuv_pictures.h"
#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/remote_exception.h"

namespace kvr2::common {

namespace {

template <class T>
peru::P<IKVRPicture> makeEmpty(const peru::P<peru::IMemoryManager>& memoryManager) {
    return peru::newObject<T>(memoryManager, 0.0, nullptr, 0, 0, false);
}

}  // namespace

CKVRPictureRemote::CKVRPictureRemote(const peru::P<IKVRPicture>& picture,
                                     const peru::P<peru::IMemoryManager>& memoryManager)
    : m_picture(picture), m_memoryManager(memoryManager) {}

CKVRPictureRemote::~CKVRPictureRemote() = default;

void CKVRPictureRemote::write(peru::IDataOutStream* out) {
    if (!m_picture)
        throw CKVRError("CKVRPictureRemote: no picture to send");
    out->writeInt32(m_picture->getType());
    m_picture->write(out);
}

bool CKVRPictureRemote::read(peru::IDataInStream* in) {
    m_picture = nullptr;
    peru::P<IKVRPicture> picture;
    switch (in->readInt32()) {
    case IKVRPicture::TYPE_RGB: picture = makeEmpty<CRGBPicture>(m_memoryManager); break;
    case IKVRPicture::TYPE_YUY2: picture = makeEmpty<CYUY2Picture>(m_memoryManager); break;
    case IKVRPicture::TYPE_NV12: picture = makeEmpty<CNV12Picture>(m_memoryManager); break;
    case IKVRPicture::TYPE_YV12: picture = makeEmpty<CYV12Picture>(m_memoryManager); break;
    default: throw peru::CRemoteException("CKVRPictureRemote: unknown picture type received");
    }
    picture->read(in);
    m_picture = picture;
    return true;
}

}  // namespace kvr2::common
