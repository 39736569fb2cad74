// peru/win32/unique_number_generator.h: 64-bit numbers that never repeat in
// the process and look random across processes.
#pragma once

#include <atomic>
#include <cstdint>

#include "peru/i_unique_number_generator.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createUniqueNumberGenerator`, held by the registry; any thread may
/// use it. Each number is a counter passed through a permutation of the
/// 64-bit numbers keyed by a random UUID made with the generator: distinct
/// counts give distinct numbers, so a repeat needs 2^64 calls, while another
/// process's numbers meet ours only by chance.
class PERU_EXPORT CUniqueNumberGenerator : public CObject, public virtual IUniqueNumberGenerator {
public:
    CUniqueNumberGenerator();
    uint64_t getUniqueNumber() override;

private:
    std::atomic<uint64_t> m_counter{0};
    uint64_t m_offsetKey;
    uint64_t m_maskKey;
};

}  // namespace peru::win32
