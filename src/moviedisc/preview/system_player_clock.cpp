// moviedisc/preview/system_player_clock.cpp
#include "moviedisc/preview/system_player_clock.h"

#include <chrono>
#include <thread>

#include "peru/tick_count.h"

namespace moviedisc::wx::preview {

uint32_t CSystemPlayerClock::getTickCount() { return peru::getTickCount(); }

void CSystemPlayerClock::sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double CSystemPlayerClock::getMonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace moviedisc::wx::preview
