// med/production/writers/tracklist_slideshow_xml_writer.h: the slideshow editor's movie
// description writer: pictures on their background with shadow and Ken Burns, blank
// slides, recordings, and the global fade in and out. Video clips are not part of a
// slideshow and leave no trace.
#pragma once

#include <wx/colour.h>

#include "med/effects/i_extra_params.h"
#include "med/production/writers/movie_disc_writer_base.h"
#include "peru/p.h"
#include "med_production_export.h"

namespace med {

/// Made with `peru::newObject`, fed by one walk of the timeline and asked once for
/// its text. Errors of the base pass to the caller; a slide whose plug-in the
/// catalogue lacks is skipped with one log line. Confined to the writing thread.
class MED_PRODUCTION_EXPORT CTracklistSlideshowXmlWriter : public CMovieDiscWriterBase {
public:
    /// Services from the application object; random Ken Burns from its generator.
    /// `isPreview` is taken for the callers' sake: the description is the same.
    CTracklistSlideshowXmlWriter(bool isPreview, bool useFixedColour, const wxColour& fixedColour,
                                 bool fadeInOut);
    /// `randomKenBurns` serves the pictures that ask for Ken Burns without values.
    CTracklistSlideshowXmlWriter(const SMovieDiscWriterServices& services, bool useFixedColour,
                                 const wxColour& fixedColour, bool fadeInOut,
                                 const peru::P<IExtraParams>& randomKenBurns);
    ~CTracklistSlideshowXmlWriter() override;

    void addVideo(const wxFileName& file, const CutList& cuts, double position, double sourceStart,
                  double length, double fade, bool withSound, IExtraParams* params) override;
    void addPicture(const wxFileName& file, double duration, double start, double length,
                    double rotation, const wxColour& colour, bool useKenBurns, bool castShadows,
                    bool autoresizable, IExtraParams* kenBurnsParams) override;
    void addCredits(CCreditsWizardResult& credits, double start, double duration,
                    int32_t noMusic) override;
    void addBlankItem(const CEmptyItemData& blank, double duration, double start, double length,
                      bool autoresizable) override;
    void addRecording(const wxFileName& file, double start, double duration, bool autoresizable,
                      double volume) override;
    /// The end fade, then the base's text; every call adds one fade.
    wxString toXmlText() override;
    /// The end fade, then the base's bytes, which its text and node are made of.
    std::string getInfileBytes() override;

private:
    /// The fade-in over the first slide, once.
    void fadeInFirstSlide(double start, double length);
    void addFadeOverlay(bool fadeIn, double start, double length);
    void addEndFade();

    bool m_fadeInOut;
    bool m_firstItemPending = true;
    peru::P<IExtraParams> m_randomKenBurns;
    bool m_useFixedColour;
    wxColour m_fixedColour;
};

}  // namespace med
