// med/frame/project_life_cycle.h: what the main window's load and save share:
// the busy mark of their worker and the question whether the timeline holds
// anything.
#pragma once

namespace med {

class CTrackListBox;

/// Keeps a worker flag set for one scope.
class CBusyScope {
public:
    explicit CBusyScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CBusyScope() { m_flag = false; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    bool& m_flag;
};

/// Whether any row of the timeline holds an item.
bool timelineHasItems(const CTrackListBox& timeline);

}  // namespace med
