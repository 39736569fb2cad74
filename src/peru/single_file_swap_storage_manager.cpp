// peru/single_file_swap_storage_manager.cpp: swap storage, one file per block.
#include "peru/single_file_swap_storage_manager.h"

#include <algorithm>

#include "peru/exception.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/object_error.h"
#include "peru/stream_manager.h"
#include "peru/temp_file.h"

namespace peru {
namespace {

// Stream calls move at most this many bytes at once (their counts are 32-bit).
constexpr int64_t kChunk = int64_t(1) << 30;

constexpr int32_t kShareNone = 0;
constexpr int32_t kCreateAlways = 2;

}  // namespace

CSingleFileSwapStorageManager::CSwapStorageBlock::CSwapStorageBlock(int64_t size,
                                                                    const IURI* folder)
    : m_size(size), m_folder(folder ? folder->clone() : nullptr) {}

CSingleFileSwapStorageManager::CSwapStorageBlock::~CSwapStorageBlock() {
    // Someone else may have removed the file already: nothing to report.
    if (m_file)
        deleteFile(m_file.get());
}

int64_t CSingleFileSwapStorageManager::CSwapStorageBlock::getSize() { return m_size; }

int64_t CSingleFileSwapStorageManager::CSwapStorageBlock::getLength() { return m_size; }

void CSingleFileSwapStorageManager::CSwapStorageBlock::read(void* buffer) {
    if (!m_file)
        throw CError(String("uri was not initialized"));
    P<IInStream> in = openInStream(m_file.get(), kShareNone);
    auto* at = static_cast<char*>(buffer);
    for (int64_t done = 0; done < m_size;) {
        int32_t n = static_cast<int32_t>(std::min(kChunk, m_size - done));
        in->readFully(at + done, n);
        done += n;
    }
    in->close();
}

void CSingleFileSwapStorageManager::CSwapStorageBlock::write(const void* buffer) {
    P<IURI> file = m_file;
    m_file = nullptr;
    try {
        if (!file)
            file = createUniqueFile(m_folder.get(), String("tlmswap_"), String(".swp"));
        P<IOutStream> out = openOutStream(file.get(), kShareNone, kCreateAlways, false);
        const auto* at = static_cast<const char*>(buffer);
        for (int64_t done = 0; done < m_size;) {
            int32_t n = static_cast<int32_t>(std::min(kChunk, m_size - done));
            out->write(at + done, n);
            done += n;
        }
        // The caller frees its copy once this returns: the bytes must be on
        // the disk by then.
        out->flush();
        out->close();
    } catch (...) {
        if (file)
            deleteFile(file.get());
        throw;
    }
    m_file = file;
}

CSingleFileSwapStorageManager::CSingleFileSwapStorageManager(const IURI* folder)
    : m_folder(folder ? folder->clone() : nullptr) {}

CSingleFileSwapStorageManager::~CSingleFileSwapStorageManager() = default;

P<ISwapStorageBlock> CSingleFileSwapStorageManager::createBlock(int32_t size) {
    if (size < 0)
        throw CInvalidArgError(String("size"), String("createBlock"), this);
    return newObject<CSwapStorageBlock>(size, m_folder.get());
}

}  // namespace peru
