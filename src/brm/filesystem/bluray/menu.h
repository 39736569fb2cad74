// brm/filesystem/bluray/menu.h: the navigation files of a Blu-ray disc.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include "brm/discmenuxml/button.h"
#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/menu.h"
#include "brm/filesystem/i_output_writer.h"
#include "brm/filesystem/i_video_encoder.h"
#include "peru/i_array.h"
#include "peru/object.h"

namespace brm::filesystem::bluray {

class IBlurayDisc;

/// Infile id -> clip name.
using TMenuIdMap = TOutputMap;

/// Writes BDMV/index.bdmv and BDMV/MovieObject.bdmv (with backups) for the disc's movies:
/// with the BD-J menu title when the menu node holds pages, else as a chain that plays every
/// movie in order. A menu also gets BDMV/JAR/res/menu.xml and its pictures in
/// BDMV/JAR/res/img (with backups): the document's infile ids become clip names and the state
/// sources the copies' names, so a document serves one `write`. An infile id without a clip
/// raises `brm::filesystem::CError` "could not map infileid to video uri" ("map error")
/// before any file is written. Made by the disc, which outlives it. Structure and file errors
/// pass on.
class BRM_FILESYSTEM_BLURAY_EXPORT CMenu : public peru::CObject, public virtual IOutputWriter {
public:
    CMenu(IBlurayDisc* disc, peru::P<brm::discmenuxml::CMenu> menuNode,
          peru::P<brm::discmenuxml::CDisplaySettings> displaySettings, peru::IArray* createdFiles);
    ~CMenu() override;

    /// Keeps a copy of `ids`.
    virtual void setIdMap(const TMenuIdMap& ids) { m_ids = ids; }
    void write(const peru::IURI* outputFolder) override;
    /// True when the menu node holds a page: the disc then starts the BD-J menu title.
    bool hasPages() const;

private:
    void writeIndex(const peru::IURI* outputFolder);
    void writeMovieObjects(const peru::IURI* outputFolder);
    void writeIndexNoMenu(const peru::IURI* outputFolder);
    /// Raises the map error for a background or "play" action without a clip.
    void checkMenuIds() const;
    peru::String clipOf(const peru::String& infileId) const;
    void writeMenuXml(const peru::IURI* outputFolder);
    void writeMenuImage(brm::discmenuxml::CButton& button, int32_t stateName,
                        const peru::IURI* outputFolder);
    void writeMovieObjectsNoMenu(const peru::IURI* outputFolder);

    IBlurayDisc* m_disc;
    peru::P<brm::discmenuxml::CMenu> m_menuNode;
    peru::P<brm::discmenuxml::CDisplaySettings> m_displaySettings;
    TMenuIdMap m_ids;
    peru::P<peru::IArray> m_createdFiles;
    int32_t m_imageCounter = 1;
};

}  // namespace brm::filesystem::bluray
