// peru/single_file_swap_storage_manager.h: `CSingleFileSwapStorageManager`,
// swap storage with one private file per block.
#pragma once

#include <cstdint>

#include "peru/i_swap_storage_block.h"
#include "peru/i_swap_storage_manager.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Keeps each block in a file "tlmswap_<8 hex digits>.swp" of its own, made
/// exclusively with mode 0600 in the private temporary folder (or in the
/// folder given at construction) on the block's first `write`, and removed
/// when the block goes. The file holds exactly the block's bytes. Made with
/// `newObject`; any thread (it keeps no changing state).
class PERU_EXPORT CSingleFileSwapStorageManager : public CObject,
                                                  public virtual ISwapStorageManager {
public:
    /// One block and its file. One thread at a time.
    class PERU_EXPORT CSwapStorageBlock : public CObject, public virtual ISwapStorageBlock {
    public:
        CSwapStorageBlock(int64_t size, const IURI* folder);
        /// Removes the file when there is one; a file already gone is fine.
        ~CSwapStorageBlock() override;

        int64_t getSize() override;
        int64_t getLength() override;
        /// Raises `CError` "uri was not initialized" before the first write;
        /// a missing or short file raises the stream errors.
        void read(void* buffer) override;
        /// Writes the whole file and flushes it to the disk; on failure the
        /// file is removed, the block is empty again and the error passes on.
        void write(const void* buffer) override;

        /// The swap file, null while the block is empty.
        P<IURI> getFile() const { return m_file; }

    private:
        int64_t m_size;
        P<IURI> m_folder;  // null: the private temporary folder
        P<IURI> m_file;
    };

    /// `folder` (a "file" URI) holds the swap files; null: the private
    /// temporary folder.
    explicit CSingleFileSwapStorageManager(const IURI* folder = nullptr);
    ~CSingleFileSwapStorageManager() override;

    /// Raises `CInvalidArgError` for a negative size.
    P<ISwapStorageBlock> createBlock(int32_t size) override;

private:
    P<IURI> m_folder;
};

}  // namespace peru
