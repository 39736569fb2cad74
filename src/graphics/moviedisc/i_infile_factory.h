// graphics/moviedisc/i_infile_factory.h: the interfaces between the infile
// creator and what decides which document element plays a movie: the
// marker of movie elements, the creator's marker, and the factory that sorts
// elements into layers and turns movie elements into tracks.
#pragma once

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_moviedisc_export.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace moviedisc::infilexml {
class CAuthoringFilter;
class CInfile;
class CVideoTracklist;
}  // namespace moviedisc::infilexml

namespace graphics {
class CGraphicElement;
class CGraphicLayers;
class CMatrixStack;
class IResourceOutputStore;
}  // namespace graphics

namespace graphics::moviedisc {

/// Marks an element that stands for a movie (a movie image, an action
/// button showing one). No operations of its own.
class GRAPHICS_MOVIEDISC_EXPORT IElement : public virtual peru::IBase {};

/// Marks the creator when it hands itself to its factory.
class GRAPHICS_MOVIEDISC_EXPORT IInfileCreator : public virtual peru::IBase {};

class GRAPHICS_MOVIEDISC_EXPORT IInfileFactory : public virtual peru::IBase {
public:
    /// Puts `element` into a layer of `layers` (`getLayerFor` of kind 0 for
    /// still elements, 1 for full-frame movies).
    virtual void sortIntoLayer(IInfileCreator& creator, CGraphicLayers& layers,
                               const peru::P<CGraphicElement>& element,
                               const SRect& contentBox) = 0;
    /// Appends the tracks that play the movie of `element` to `tracks`;
    /// `transform` maps document coordinates to output pixels. True when it
    /// produced tracks.
    virtual bool createMovieTracks(IInfileCreator& creator,
                                   ::moviedisc::infilexml::CInfile& description,
                                   ::moviedisc::infilexml::CVideoTracklist& tracks,
                                   const peru::P<CGraphicElement>& element,
                                   const CMatrixStack& transform, double duration,
                                   const SPoint& outputSize) = 0;
    /// Last settings of each new authoring filter; `store` may be null.
    virtual void prepareAuthoringFilter(::moviedisc::infilexml::CAuthoringFilter& filter,
                                        IResourceOutputStore* store) = 0;
};

}  // namespace graphics::moviedisc
