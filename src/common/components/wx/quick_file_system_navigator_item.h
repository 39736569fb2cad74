// common/components/wx/quick_file_system_navigator_item.h: the plain path
// element the folder tree builds for the quick navigator.
#pragma once

#include "common/components/wx/i_quick_file_system_navigator_item.h"
#include "peru/cast.h"
#include "peru/object.h"

namespace common::components::wx {

/// Made with `peru::newObject` from (name, file system, icon factory, URI);
/// answers them unchanged. `uri` is taken through a cast to `IURI` and may
/// be null (`CCastError` for an object of another kind).
class CQuickFileSystemNavigatorItem : public peru::CObject,
                                      public virtual IQuickFileSystemNavigatorItem {
public:
    CQuickFileSystemNavigatorItem(const peru::String& name,
                                  const peru::P<peru::IFileSystem>& fileSystem,
                                  const peru::P<peru::IIconFactory>& iconFactory, peru::IBase* uri)
        : m_name(name), m_fileSystem(fileSystem), m_iconFactory(iconFactory),
          m_uri(peru::cast<peru::IURI>(uri)) {}

    peru::String getName() override { return m_name; }
    peru::P<peru::IFileSystem> getFileSystem() override { return m_fileSystem; }
    peru::P<peru::IIconFactory> getIconFactory() override { return m_iconFactory; }
    peru::P<peru::IURI> getURI() override { return m_uri; }

private:
    peru::String m_name;
    peru::P<peru::IFileSystem> m_fileSystem;
    peru::P<peru::IIconFactory> m_iconFactory;
    peru::P<peru::IURI> m_uri;
};

}  // namespace common::components::wx
