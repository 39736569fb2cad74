// med/production/disc/no_menu_content_producer.cpp: display settings and the
// slideshow infile of a disc without menu.
#include "med/production/disc/no_menu_content_producer.h"

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"

namespace med {

// Fills the disc content directly: TV norm, disc kind and aspect go into the display settings, and
// the slideshow's description into a single infile that shares its size with the display on a
// Blu-ray.
peru::P<brm::discmenuxml::CContent> CNoMenuContentProducer::produce() {
    using brm::discmenuxml::CDisplaySettings;
    auto content = peru::newObject<brm::discmenuxml::CContent>();
    peru::P<CDisplaySettings> display = content->getDisplaySettings();
    display->setDisplayFormat(m_pal ? CDisplaySettings::DISPLAY_PAL
                                    : CDisplaySettings::DISPLAY_NTSC);
    display->setFormat(m_bluray ? CDisplaySettings::FORMAT_BLURAY : CDisplaySettings::FORMAT_DVD);
    display->setAspect(m_wide ? CDisplaySettings::ASPECT_169 : CDisplaySettings::ASPECT_43);

    auto infile = peru::newObject<brm::discmenuxml::CInfile>();
    infile->setId(peru::String("slideshow"));
    infile->setMovieDescription(slideshowDescription());
    // For a DVD the sizes stay unset: movieWidth() and movieHeight() would answer 1920 x 1080
    // there too, which is no DVD picture size.
    if (m_bluray) {
        infile->setWidth(movieWidth());
        infile->setHeight(movieHeight());
        display->setWidth(movieWidth());
        display->setHeight(movieHeight());
    }
    content->getInfiles()->addInfile(infile);
    return content;
}

}  // namespace med
