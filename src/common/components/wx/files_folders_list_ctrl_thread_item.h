// common/components/wx/files_folders_list_ctrl_thread_item.h: one entry of a
// folder as the file list's fetch thread hands it to the list.
#pragma once

#include <cstdint>

#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace common::components::wx {

/// Made and filled by the fetch thread, then only read: shared by the
/// thread, the posted events and the list (reference counts are atomic).
/// `generation` is the number of the list's fill that fetched it.
class CFilesFoldersListCtrlThreadItem : public peru::CObject {
public:
    explicit CFilesFoldersListCtrlThreadItem(int64_t generation) : m_generation(generation) {}

    int64_t getGeneration() const { return m_generation; }
    const peru::String& getName() const { return m_name; }
    void setName(const peru::String& name) { m_name = name; }
    const peru::P<peru::IURI>& getURI() const { return m_uri; }
    void setURI(const peru::P<peru::IURI>& uri) { m_uri = uri; }
    const peru::P<peru::IURI>& getOpenIconURI() const { return m_openIconURI; }
    void setOpenIconURI(const peru::P<peru::IURI>& uri) { m_openIconURI = uri; }
    const peru::P<peru::IURI>& getClosedIconURI() const { return m_closedIconURI; }
    void setClosedIconURI(const peru::P<peru::IURI>& uri) { m_closedIconURI = uri; }
    /// Bytes; -1 for a folder.
    int64_t getSize() const { return m_size; }
    void setSize(int64_t size) { m_size = size; }
    /// The entry's last write time (microseconds since 1900); 0 for a folder.
    int64_t getTime() const { return m_time; }
    void setTime(int64_t time) { m_time = time; }
    bool isFolder() const { return m_isFolder; }
    void setFolder(bool isFolder) { m_isFolder = isFolder; }
    const peru::String& getTypeName() const { return m_typeName; }
    void setTypeName(const peru::String& typeName) { m_typeName = typeName; }

private:
    int64_t m_generation;
    peru::String m_name = peru::String(u"");
    peru::P<peru::IURI> m_uri;
    peru::P<peru::IURI> m_openIconURI;
    peru::P<peru::IURI> m_closedIconURI;
    int64_t m_size = 0;
    int64_t m_time = 0;
    bool m_isFolder = false;
    peru::String m_typeName = peru::String(u"");
};

}  // namespace common::components::wx
