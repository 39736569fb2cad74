// authed/data/graphic_movie_image.h: the disc-menu element that shows a movie:
// its thumbnail, or its animation while it runs, optionally in a skin.
#pragma once

#include <cstdint>

#include "authed/data/i_movie_referrer.h"
#include "authed/data/movie.h"
#include "authed_data_export.h"
#include "graphics/animation/graphic_animation_image.h"
#include "graphics/moviedisc/i_infile_factory.h"
#include "graphics/skin/i_custom_layer_painter.h"
#include "graphics/skin/i_text_source.h"
#include "graphics/skin/skin.h"
#include "graphics/skin/state_painter.h"
#include "peru/p.h"

namespace authed::data {

/// Shares its movie with the project and its skin with the theme. The movie
/// animation is made at the first start and dropped whenever the movie, the
/// chapter or the scale mode changes. Main thread.
class AUTHED_DATA_EXPORT CGraphicMovieImage : public graphics::animation::CGraphicAnimationImage,
                                              public virtual graphics::moviedisc::IElement,
                                              public virtual graphics::skin::ITextSource,
                                              public virtual graphics::skin::ICustomLayerPainter,
                                              public IMovieReferrer {
public:
    static const wxString kCustomTypeName;

    CGraphicMovieImage();
    explicit CGraphicMovieImage(const peru::P<CMovie>& movie);
    ~CGraphicMovieImage() override;

    void setMovie(const peru::P<CMovie>& movie);
    peru::P<CMovie> getMovie() const { return m_movie; }
    /// 0 plays from the start, n > 0 from the movie's chapter n.
    void setChapter(int32_t chapter);
    int32_t getChapter() const { return m_chapter; }
    /// An `EScaleMode`.
    void setScaleMode(int32_t mode);
    int32_t getScaleMode() const { return m_scaleMode; }
    void setSkin(const peru::P<graphics::skin::CSkin>& skin) { m_skin = skin; }
    peru::P<graphics::skin::CSkin> getSkin() const { return m_skin; }

    /// Drops the current animation and makes the movie's animation for a
    /// picture of `width` by `height` (below 1: the movie's own size, 600
    /// when that is 0); null without a movie.
    peru::P<graphics::animation::IAnimation> createAnimation(int32_t width, int32_t height);

    /// Inside the skin's "normal" state when there is a skin and it has one.
    void paint(graphics::SPaintContext& context) override;
    /// Draws the image as a plain animation image inside the custom layer.
    bool paint(graphics::skin::CCustomLayer& layer, graphics::SPaintContext& context,
               graphics::TEffectGraphicsContext& graphics, const graphics::SRect& rect,
               graphics::skin::ITextSource* text, graphics::skin::IAnimationSource* animation) override;
    /// The running animation's frame, else the movie's thumbnail fitted by
    /// the scale mode; nothing without a movie.
    void drawAnimation(graphics::TEffectGraphicsContext* context, const graphics::SRect& rect) override;
    /// Empty without a movie.
    bool isEmpty() const override { return !m_movie; }
    /// The movie's title.
    wxString getDisplayName() const override;
    peru::P<graphics::CGraphicElement> clone() override;
    /// From another movie image: movie and skin shared, chapter and scale
    /// mode copied; the animation is dropped.
    void copyFrom(peru::IBase* other) override;
    wxString getCustomTypeName() const override { return kCustomTypeName; }
    /// The animation comes only from the movie.
    void setAnimation(const peru::P<graphics::animation::IAnimation>&) override {}
    /// A movie image stores its movie, never an animation.
    void writeAnimationXml(wxXmlNode*, graphics::IResourceOutputStore*) override {}
    /// The element's XML, "chapter" (above 0), "scale-mode", and the skin and
    /// the movie as shared resources of the store.
    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    /// A movie kind text that names no kind raises "Unknown Movie type"; a
    /// shared resource of another class leaves no movie or skin.
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;

    /// Makes the 600 x 600 animation at the first start of a movie.
    void startAnimation() override;
    bool hasAnimation() override { return bool(m_movie); }

    /// Always empty: text layers of the skin show nothing.
    wxString getText(const wxString& property) override;

    /// A theme movie gets all of the project's movies; then the movie is
    /// replaced by the project's movie with the same id.
    void resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies) override;

    static CGraphicMovieImage* castFrom(peru::IBase* object);

private:
    void dropAnimation();

    peru::P<CMovie> m_movie;
    int32_t m_chapter = 0;
    peru::P<graphics::skin::CSkin> m_skin;
    int32_t m_scaleMode = 0;
    peru::P<graphics::skin::CStatePainter> m_painter;
};

}  // namespace authed::data
