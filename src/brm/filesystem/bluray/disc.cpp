// brm/filesystem/bluray/disc.cpp: the BDMV tree of a Blu-ray disc.
#include "brm/filesystem/bluray/disc.h"

#include "brm/filesystem/bluray/disc_id_file.h"
#include "brm/filesystem/bluray/output_files.h"
#include "peru/cast.h"
#include "peru/i_system.h"
#include "peru/object_error.h"
#include "peru/system.h"

namespace brm::filesystem::bluray {

namespace {

/// The tree below the output folder, parents first; `menuProgram` marks the folders only a
/// disc that starts the menu application needs.
struct SBdmvFolder {
    const char* name;
    bool menuProgram;
};
constexpr SBdmvFolder kBdmvFolders[] = {
    {"BDMV", false},
    {"BDMV/AUXDATA", false},
    {"BDMV/BACKUP", false},
    {"BDMV/BACKUP/BDJO", false},
    {"BDMV/BACKUP/CLIPINF", false},
    {"BDMV/BACKUP/JAR", false},
    {"BDMV/BACKUP/JAR/res", true},
    {"BDMV/BACKUP/JAR/res/img", true},
    {"BDMV/BACKUP/PLAYLIST", false},
    {"BDMV/BDJO", false},
    {"BDMV/CLIPINF", false},
    {"BDMV/JAR", false},
    {"BDMV/JAR/res", true},
    {"BDMV/JAR/res/img", true},
    {"BDMV/META", false},
    {"BDMV/PLAYLIST", false},
    {"BDMV/STREAM", false},
    {"CERTIFICATE", true},
    {"CERTIFICATE/BACKUP", true},
};

}  // namespace

CDisc::CDisc(const peru::IURI* jarSource, const peru::IURI* certificateSource,
             peru::IArray* createdFolders, peru::IArray* createdFiles, const peru::IURI* tempFolder,
             peru::P<brm::discmenuxml::CDisplaySettings> displaySettings,
             peru::P<brm::discmenuxml::CMenu> menuNode)
    : m_menu(peru::newObject<CMenu>(this, menuNode, displaySettings, createdFiles)),
      m_jarSource(const_cast<peru::IURI*>(jarSource)),
      m_certificateSource(const_cast<peru::IURI*>(certificateSource)),
      m_createdFolders(createdFolders), m_createdFiles(createdFiles),
      m_tempFolder(const_cast<peru::IURI*>(tempFolder)),
      m_displaySettings(std::move(displaySettings)), m_menuNode(std::move(menuNode)) {}

CDisc::~CDisc() = default;

void CDisc::addVideofile(IVideofile* videofile) { m_videofiles.emplace_back(videofile); }

peru::P<IVideofile> CDisc::getVideofile(int32_t index) {
    if (index < 0 || size_t(index) >= m_videofiles.size())
        throw peru::CInvalidArgError(peru::String("index"), peru::String("getVideofile"), this);
    return m_videofiles[size_t(index)];
}

void CDisc::addBDJfile(IBDJfile* file) { m_bdjFiles.emplace_back(file); }

peru::P<IBDJfile> CDisc::getBDJfile(int32_t index) {
    if (index < 0 || size_t(index) >= m_bdjFiles.size())
        throw peru::CInvalidArgError(peru::String("index"), peru::String("getBDJfile"), this);
    return m_bdjFiles[size_t(index)];
}

void CDisc::write(const peru::IURI* outputFolder) {
    createFolders(outputFolder);
    for (const peru::P<IVideofile>& videofile : m_videofiles)
        peru::cast<IOutputWriter>(videofile.get())->write(outputFolder);
    for (const peru::P<IBDJfile>& file : m_bdjFiles)
        file->write(outputFolder);
    m_menu->setIdMap(m_menuIds);
    m_menu->write(outputFolder);
    // The certificates serve the menu application alone; a plain disc is played by its
    // navigation commands.
    if (!m_bdjFiles.empty())
        writeCertificates(outputFolder);
}

void CDisc::createFolders(const peru::IURI* outputFolder) {
    for (const SBdmvFolder& folder : kBdmvFolders) {
        if (folder.menuProgram && m_bdjFiles.empty())
            continue;
        peru::getSystem()->createFolder(outputFileURI(outputFolder, folder.name).get(), false);
        addCreated(m_createdFolders.get(), folder.name);
    }
}

void CDisc::writeCertificates(const peru::IURI* outputFolder) {
    copyIntoOutput(m_certificateSource.get(), outputFolder, "CERTIFICATE/app.discroot.crt",
                   m_createdFiles.get());
    copyIntoOutput(m_certificateSource.get(), outputFolder, "CERTIFICATE/BACKUP/app.discroot.crt",
                   m_createdFiles.get());
    // Players that run the menu application look for the disc's identity beside the
    // certificate; its organisation is the menu's.
    const std::string identity = discIdFile(kBdjOrganization, newDiscId());
    for (const char* name : {"CERTIFICATE/id.bdmv", "CERTIFICATE/BACKUP/id.bdmv"})
        writeOutputFile(identity.data(), int32_t(identity.size()), outputFolder, name,
                        m_createdFiles.get());
}

peru::P<CDisc> createDisc(const peru::IURI* jarSource, const peru::IURI* certificateSource,
                          peru::IArray* createdFolders, peru::IArray* createdFiles,
                          const peru::IURI* tempFolder,
                          peru::P<brm::discmenuxml::CDisplaySettings> displaySettings,
                          peru::P<brm::discmenuxml::CMenu> menuNode) {
    return peru::newObject<CDisc>(jarSource, certificateSource, createdFolders, createdFiles,
                                  tempFolder, std::move(displaySettings), std::move(menuNode));
}

}  // namespace brm::filesystem::bluray
