// brm/filesystem/bluray/bdj_file.h: the BD-J object that starts the disc's menu application,
// and the copies of the application's archive.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include "brm/filesystem/bluray/i_bdj_file.h"
#include "brm/structs/bdjo.h"
#include "peru/i_array.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace brm::filesystem::bluray {

/// `write` puts BDMV/BDJO/<name>.bdjo and BDMV/JAR/<name>.jar (each with its backup) into the
/// output folder and names them in the created-files list. The application is the JAR
/// source; it starts with the title and draws in 1280x720 when the 720-display flag is set,
/// else in 1920x1080. Structure and file errors pass on. One thread.
class BRM_FILESYSTEM_BLURAY_EXPORT CBDJfile : public peru::CObject, public virtual IBDJfile {
public:
    CBDJfile(const peru::String& name, const peru::String& xletClass, bool display720,
             const peru::IURI* jarSource, peru::IArray* createdFiles);
    ~CBDJfile() override;

    peru::String getName() override { return m_name; }
    peru::String getXletClass() override { return m_xletClass; }
    void write(const peru::IURI* outputFolder) override;

    /// The BD-J object as `write` writes it.
    peru::P<brm::structs::BDJO> buildObject() const;

private:
    peru::String m_name;
    peru::String m_xletClass;
    peru::P<peru::IURI> m_jarSource;
    peru::P<peru::IArray> m_createdFiles;
    bool m_display720;
};

BRM_FILESYSTEM_BLURAY_EXPORT peru::P<CBDJfile>
createBDJfile(const peru::String& name, const peru::String& xletClass, bool display720,
              const peru::IURI* jarSource, peru::IArray* createdFiles);

}  // namespace brm::filesystem::bluray
