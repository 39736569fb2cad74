// platform/dskb/disc.h: the disc in a drive as it was when it was opened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dskb/handle_table.h"

namespace dskb2 {

class CDrive;

struct SDiscState {
    int32_t medium = -1;
    int64_t capacity = 0;
    bool empty = true;
    int64_t usedBytes = 0;
    std::string title;
    bool hasFiles = false;
    std::vector<double> speeds;  // fastest first
};

/// A snapshot of the disc in a drive, made by openDisc; immutable, so any
/// thread may read it. It keeps its drive alive.
class CDisc : public CObject {
public:
    CDisc(std::shared_ptr<CDrive> drive, SDiscState state);

    const std::shared_ptr<CDrive>& drive() const { return m_drive; }
    const SDiscState& state() const { return m_state; }
    const std::u16string& titleText() const { return m_titleText; }

private:
    std::shared_ptr<CDrive> m_drive;
    SDiscState m_state;
    std::u16string m_titleText;
};

/// The disc that lies in the drive now. Throws CError 18 without a disc.
std::shared_ptr<CDisc> openDisc(const std::shared_ptr<CDrive>& drive);

}  // namespace dskb2
