// authed/data/movie_file.h: a disc movie that is a video file.
#pragma once

#include <wx/filename.h>

#include "authed/data/movie.h"

namespace authed::data {

/// Kind 0. Rules of `CMovie`; adds the file name (child "filename").
class AUTHED_DATA_EXPORT CMovieFile : public CMovie {
public:
    CMovieFile();
    ~CMovieFile() override;

    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;
    void copyMovieFrom(CMovie* other) override;
    EMovieKind getKind() const override { return kMovieFile; }
    peru::P<CMovie> createInstance() const override;
    bool isMovieFile() const override { return true; }

    /// One video track over the movie's duration, and its own sound (or
    /// silence) over the same track length.
    peru::P<moviedisc::infilexml::CInfile> writeDescription(double startTime) override;

    wxFileName getFileName() const { return m_fileName; }
    void setFileName(const wxFileName& fileName) { m_fileName = fileName; }

protected:
    /// The file's aspect; a file of unknown size takes its screen type's.
    int32_t getRecordHeight(int32_t width) const override;

private:
    wxFileName m_fileName;
};

}  // namespace authed::data
