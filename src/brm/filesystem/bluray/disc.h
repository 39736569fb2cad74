// brm/filesystem/bluray/disc.h: the Blu-ray disc, which writes the BDMV tree.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <vector>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/menu.h"
#include "brm/filesystem/bluray/i_bdj_file.h"
#include "brm/filesystem/bluray/menu.h"
#include "brm/filesystem/i_disc.h"
#include "brm/filesystem/i_output_writer.h"
#include "peru/i_array.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace brm::filesystem::bluray {

/// What a Blu-ray disc adds to the list of its movies.
class BRM_FILESYSTEM_BLURAY_EXPORT IBlurayDisc : public virtual IDisc {
public:
    virtual void addBDJfile(IBDJfile* file) = 0;
    virtual int32_t getBDJfileCount() = 0;
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    virtual peru::P<IBDJfile> getBDJfile(int32_t index) = 0;
    /// Keeps a copy of `ids`.
    virtual void setMenuIdMap(const TMenuIdMap& ids) = 0;
    /// The writer of the navigation files and the menu.
    virtual peru::P<CMenu> getMenu() = 0;
};

/// `write` creates the 19 folders of the tree (named in the created-folders list), lets each
/// movie and BD-J file write, then the menu (its own, made with the disc, with the id map), and
/// copies the disc-root certificate to CERTIFICATE and CERTIFICATE/BACKUP. A disc without a
/// BD-J file gets neither the certificates nor the folders of the menu application (JAR/res
/// and its pictures, CERTIFICATE), 13 folders in all. Movies must be
/// `IOutputWriter`s. Errors of the parts and of the file operations pass on; files written before
/// stay. One thread.
class BRM_FILESYSTEM_BLURAY_EXPORT CDisc : public peru::CObject,
                                           public virtual IOutputWriter,
                                           public virtual IBlurayDisc {
public:
    CDisc(const peru::IURI* jarSource, const peru::IURI* certificateSource,
          peru::IArray* createdFolders, peru::IArray* createdFiles, const peru::IURI* tempFolder,
          peru::P<brm::discmenuxml::CDisplaySettings> displaySettings,
          peru::P<brm::discmenuxml::CMenu> menuNode);
    ~CDisc() override;

    void addVideofile(IVideofile* videofile) override;
    int32_t getVideofileCount() override { return int32_t(m_videofiles.size()); }
    peru::P<IVideofile> getVideofile(int32_t index) override;

    void addBDJfile(IBDJfile* file) override;
    int32_t getBDJfileCount() override { return int32_t(m_bdjFiles.size()); }
    peru::P<IBDJfile> getBDJfile(int32_t index) override;
    void setMenuIdMap(const TMenuIdMap& ids) override { m_menuIds = ids; }
    const TMenuIdMap& getMenuIdMap() const { return m_menuIds; }
    peru::P<CMenu> getMenu() override { return m_menu; }

    void write(const peru::IURI* outputFolder) override;

private:
    void createFolders(const peru::IURI* outputFolder);
    void writeCertificates(const peru::IURI* outputFolder);

    peru::P<CMenu> m_menu;
    std::vector<peru::P<IVideofile>> m_videofiles;
    std::vector<peru::P<IBDJfile>> m_bdjFiles;
    peru::P<peru::IURI> m_jarSource;
    peru::P<peru::IURI> m_certificateSource;
    peru::P<peru::IArray> m_createdFolders;
    peru::P<peru::IArray> m_createdFiles;
    peru::P<peru::IURI> m_tempFolder;  // kept for the parts that may need it
    TMenuIdMap m_menuIds;
    peru::P<brm::discmenuxml::CDisplaySettings> m_displaySettings;
    peru::P<brm::discmenuxml::CMenu> m_menuNode;
};

BRM_FILESYSTEM_BLURAY_EXPORT peru::P<CDisc>
createDisc(const peru::IURI* jarSource, const peru::IURI* certificateSource,
           peru::IArray* createdFolders, peru::IArray* createdFiles, const peru::IURI* tempFolder,
           peru::P<brm::discmenuxml::CDisplaySettings> displaySettings,
           peru::P<brm::discmenuxml::CMenu> menuNode);

}  // namespace brm::filesystem::bluray
