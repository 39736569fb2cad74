/*
 * Shows a movie on a menu page, either as a still thumbnail or as an animation built from the
 * movie. The base class holds the animation, and having none there means both "draw the thumbnail"
 * and "build one at the next start". Changes to the movie, chapter or scale mode therefore clear
 * it instead of adjusting it. With a usable skin state, the element hands itself to the state
 * painter, and the custom layer overload of `paint` then draws the plain image inside the layer.
 */
#include "authed/data/graphic_movie_image.h"

#include <cstdint>

#include <wx/dcgraph.h>
#include <wx/xml/xml.h>

#include "authed/data/authoring_enums.h"
#include "authed/data/chapter.h"
#include "authed/data/draw_scaled_bitmap.h"
#include "authed/data/layer_element_painting.h"
#include "authed/data/movie_animation.h"
#include "authed/data/movie_kind.h"
#include "authed/data/movie_theme.h"
#include "authed/data/thumbnails.h"
#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/paint_context.h"
#include "graphics/skin/state.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

namespace {

/// The size a started image asks its animation for.
constexpr int32_t kStartSize = 600;

}  // namespace

const wxString CGraphicMovieImage::kCustomTypeName = "movie-image";

CGraphicMovieImage::CGraphicMovieImage() : m_painter(graphics::skin::CStatePainter::create()) {}

CGraphicMovieImage::CGraphicMovieImage(const peru::P<CMovie>& movie) : CGraphicMovieImage() {
    m_movie = movie;
}

CGraphicMovieImage::~CGraphicMovieImage() = default;

CGraphicMovieImage* CGraphicMovieImage::castFrom(peru::IBase* object) {
    return peru::query<CGraphicMovieImage>(object);
}

// The call names the base class because this class overrides `setAnimation` to do nothing; through
// the override the old animation would stay in place.
void CGraphicMovieImage::dropAnimation() { CGraphicAnimationImage::setAnimation(nullptr); }

void CGraphicMovieImage::setMovie(const peru::P<CMovie>& movie) {
    m_movie = movie;
    dropAnimation();
}

void CGraphicMovieImage::setChapter(int32_t chapter) {
    m_chapter = chapter;
    dropAnimation();
}

void CGraphicMovieImage::setScaleMode(int32_t mode) {
    m_scaleMode = mode;
    dropAnimation();
}

void CGraphicMovieImage::startAnimation() {
    // An animation still present is reused. After a setter has cleared it, this is where the new
    // movie, chapter or scale mode takes effect.
    if (!getAnimation() && m_movie) createAnimation(kStartSize, kStartSize);
    CGraphicAnimationImage::startAnimation();
}

void CGraphicMovieImage::paint(graphics::SPaintContext& context) {
    peru::P<graphics::skin::CState> state = m_skin ? m_skin->findState("normal") : nullptr;
    if (!state || !context.dc) {
        CGraphicAnimationImage::paint(context);
        return;
    }
    graphics::TEffectDC<wxGCDC, wxMemoryDC&> dc(*context.dc);
    peru::P<graphics::TEffectGraphicsContext> effects = graphics::TEffectGraphicsContext::create(dc);
    if (!effects) return;
    graphics::SRect rect;
    rect.setCenterSize(getCenter(), getSize());
    m_painter->paintState(*state, context, *effects, rect, this, nullptr, this);
    // Buffered drawing has to reach the target before the local context and DC wrappers go out of
    // scope.
    effects->getContext()->Flush();
}

bool CGraphicMovieImage::paint(graphics::skin::CCustomLayer&, graphics::SPaintContext& context,
                               graphics::TEffectGraphicsContext& graphics, const graphics::SRect& rect,
                               graphics::skin::ITextSource*, graphics::skin::IAnimationSource*) {
    // The lambda names the base class's `paint` on purpose: the override in this class would look
    // up the skin state again and start the same layer painting over, without end.
    paintElementInLayer(getCenter(), getSize(), rect, context, graphics,
                        [this](graphics::SPaintContext& inLayer) {
                            CGraphicAnimationImage::paint(inLayer);
                        });
    return true;
}

peru::P<graphics::animation::IAnimation> CGraphicMovieImage::createAnimation(int32_t width,
                                                                            int32_t height) {
    // Dropping comes before the movie check, so a call without a movie also leaves no stale
    // animation behind.
    dropAnimation();
    if (!m_movie) return nullptr;
    // Width and height are settled separately, each first from the argument, then from the movie,
    // then from the constant. Asking for 0 by 0 with a movie of 720 by 0 gives 720 by 600.
    if (width < 1) width = m_movie->getWidth();
    if (width == 0) width = kStartSize;
    if (height < 1) height = m_movie->getHeight();
    if (height == 0) height = kStartSize;
    double startTime = 0.0;
    // The upper bound keeps a chapter number the movie does not have from being looked up. With 5
    // chapters, 1 to 4 start at their timestamp, while 0, 5 and above start at 0.0.
    if (m_chapter > 0 && m_chapter < m_movie->getChapterCount())
        startTime = m_movie->getChapter(m_chapter)->getTimestamp();
    moviedisc::handler::SAnimationNodeParams record{};
    m_movie->fillAnimationInfo(record, 0.0, width, height);
    // A movie may have no large thumbnail; an empty bitmap then takes its place, since the pointer
    // cannot be dereferenced.
    const wxBitmap* poster = m_movie->getLargeThumbnail();
    peru::P<CMovieAnimation> animation = peru::newObject<CMovieAnimation>(
        width, poster ? *poster : wxBitmap(), m_movie->isMovieFile(), record,
        m_movie->getScreenType(), m_movie->writeDescription(0.0), m_movie->getWidth(),
        m_movie->getHeight(), startTime, m_scaleMode);
    CGraphicAnimationImage::setAnimation(animation);
    return animation;
}

void CGraphicMovieImage::drawAnimation(graphics::TEffectGraphicsContext* context,
                                       const graphics::SRect& rect) {
    if (!m_movie || !context) return;
    if (getAnimation()) {
        CGraphicAnimationImage::drawAnimation(context, rect);
        return;
    }
    // A bitmap that exists but holds no valid picture is skipped, leaving the rectangle undrawn.
    if (const wxBitmap* thumbnail = m_movie->getThumbnail(); thumbnail && thumbnail->IsOk())
        drawScaledBitmap(*context, rect, *thumbnail, m_scaleMode);
}

wxString CGraphicMovieImage::getDisplayName() const {
    return m_movie ? m_movie->getTitle() : CGraphicAnimationImage::getDisplayName();
}

peru::P<graphics::CGraphicElement> CGraphicMovieImage::clone() {
    peru::P<CGraphicMovieImage> copy = peru::newObject<CGraphicMovieImage>();
    copy->copyFrom(this);
    return copy;
}

void CGraphicMovieImage::copyFrom(peru::IBase* other) {
    CGraphicAnimationImage::copyFrom(other);
    // A source of another class contributes only what the base class copies; movie, skin, chapter
    // and scale mode stay as they were. Copying from itself also ends here, before the animation
    // would be dropped.
    CGraphicMovieImage* source = castFrom(other);
    if (!source || source == this) return;
    m_skin = source->m_skin;
    m_movie = source->m_movie;
    m_chapter = source->m_chapter;
    m_scaleMode = source->m_scaleMode;
    // An animation held at this point need not match the movie, chapter and scale mode just taken
    // over, so the next start builds a new one.
    dropAnimation();
}

wxString CGraphicMovieImage::getText(const wxString&) { return wxString(); }

void CGraphicMovieImage::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CGraphicAnimationImage::writeXml(node, store);
    if (m_chapter > 0) node->AddAttribute("chapter", wxString::Format("%d", m_chapter));
    node->AddAttribute("scale-mode", ScaleModeToXml(m_scaleMode));
    // Skin and movie are stored with their type names because `readXml` needs the type to build a
    // prototype before it can ask the store for the resource.
    if (m_skin)
        store->addUniqueResource(wxutil::addXmlChild(node, "skin"), m_skin->getTypeName(), m_skin.get());
    if (m_movie)
        store->addUniqueResource(wxutil::addXmlChild(node, "movie"), MovieKindToXml(m_movie->getKind()),
                                 m_movie.get());
}

void CGraphicMovieImage::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    // The animation image's part without its "animation" child: a movie
    // image's animation comes only from its movie.
    graphics::CGraphicElement::readXml(node, store);
    dropAnimation();
    readIntAttribute(node, "chapter", m_chapter);
    if (const wxString mode = node->GetAttribute("scale-mode"); !mode.empty())
        m_scaleMode = ScaleModeFromXml(mode);
    // Without a "movie" child the present movie stays. With one, the movie is cleared first, so a
    // failed creation or a resource of the wrong class ends in no movie, not in the former one.
    if (const wxXmlNode* child = wxutil::findChildNode(node, "movie")) {
        const wxString type = store->getTypeName(child);
        m_movie = nullptr;
        if (peru::P<CMovie> prototype = createMovie(MovieKindFromXml(type))) {
            peru::P<graphics::IReusableResource> resource =
                store->getUniqueResource(child, type, prototype.get());
            // The store's answer is used, not the prototype, and it may be of another class, so
            // the cast decides whether it is kept.
            m_movie = dynamic_cast<CMovie*>(resource.get());
        }
    }
    if (const wxXmlNode* child = wxutil::findChildNode(node, "skin")) {
        const wxString type = store->getTypeName(child);
        m_skin = nullptr;
        if (peru::P<graphics::skin::CSkin> prototype = graphics::skin::createSkin(type)) {
            peru::P<graphics::IReusableResource> resource =
                store->getUniqueResource(child, type, prototype.get());
            m_skin = graphics::skin::CSkin::castFrom(resource.get());
        }
    }
}

void CGraphicMovieImage::resolveMovieReferences(const std::vector<peru::P<CMovie>>& movies) {
    if (!m_movie) return;
    if (auto* theme = dynamic_cast<CMovieTheme*>(m_movie.get())) {
        // Clearing first keeps repeated calls from piling up the same movies in the theme. This
        // must precede the id search below, which returns at the first match.
        theme->clearMovies();
        for (const peru::P<CMovie>& movie : movies) theme->addMovie(movie);
    }
    for (const peru::P<CMovie>& movie : movies) {
        if (movie->getId() == m_movie->getId()) {
            // When the element already holds the project's own object, `setMovie` is skipped so
            // that its animation survives. If no id matches, the present movie is kept.
            if (movie != m_movie) setMovie(movie);
            return;
        }
    }
}

}  // namespace authed::data
