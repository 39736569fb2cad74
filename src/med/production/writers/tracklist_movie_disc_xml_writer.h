// med/production/writers/tracklist_movie_disc_xml_writer.h: the plain movie description
// writer: every slide or clip segment its own layer with a sound track beside it
// (silence for pictures and blank slides). The transition dialog's preview uses it.
#pragma once

#include "med/production/writers/movie_disc_writer_base.h"
#include "med_production_export.h"

namespace med {

/// Made with `peru::newObject`, fed once and asked once for its text. A slide whose
/// plug-in the catalogue lacks keeps its sound and loses its picture, with one log
/// line. Confined to the writing thread.
class MED_PRODUCTION_EXPORT CTracklistMovieDiscXmlWriter : public CMovieDiscWriterBase {
public:
    /// Services and the music switch from the application object. `isPreview` is
    /// taken for the callers' sake: the description is the same.
    explicit CTracklistMovieDiscXmlWriter(bool isPreview);
    /// `musicEnabled`: chosen music replaces the clips' own sound.
    CTracklistMovieDiscXmlWriter(const SMovieDiscWriterServices& services, bool musicEnabled);
    ~CTracklistMovieDiscXmlWriter() override;

    /// One layer per stretch of the clip between the cuts (source (from, to) pairs,
    /// ascending); `params` is not used.
    void addVideo(const wxFileName& file, const CutList& cuts, double position, double sourceStart,
                  double length, double fade, bool withSound, IExtraParams* params) override;
    void addPicture(const wxFileName& file, double duration, double start, double length,
                    double rotation, const wxColour& colour, bool useKenBurns, bool castShadows,
                    bool autoresizable, IExtraParams* kenBurnsParams) override;
    void addBlankItem(const CEmptyItemData& blank, double duration, double start, double length,
                      bool autoresizable) override;

private:
    /// A video track holding `filter` (skipped when null) and a silent audio track,
    /// both at the main index, which then advances.
    void addSlideLayer(double start, double length,
                       const peru::P<moviedisc::infilexml::CFilter>& filter);
    void addClipSegment(const wxFileName& file, double position, double from, double length,
                        double fade, bool withSound);

    bool m_musicEnabled;
};

}  // namespace med
