// authed/data/page_builder.cpp: a menu page's document made from a theme
// format: the template's placeholders filled with the project's movies,
// chapters, pages and title, or left out.
#include "authed/data/page.h"

#include <wx/string.h>

#include "authed/data/graphic_action_button.h"
#include "authed/data/graphic_movie_image.h"
#include "authed/data/movie.h"
#include "authed/data/theme.h"
#include "authed/data/theme_format.h"
#include "graphics/element_types.h"
#include "graphics/graphic_element_text_replacer.h"
#include "graphics/skin/graphic_skin_button.h"
#include "peru/cast.h"
#include "peru/global_obj_factory.h"
#include "peru/mersenne_twister_random_number_generator.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {
namespace {

using graphics::CGraphicElement;
using graphics::skin::CGraphicSkinButton;
using peru::CMersenneTwisterRandomNumberGenerator;

// Length of the random list, not a limit on the movies: with fewer movies the list repeats them,
// with more some are left out.
constexpr size_t kRandomMovieCount = 10;

// Seeded once from the clock by its constructor; shared by every page.
peru::P<CMersenneTwisterRandomNumberGenerator> createGenerator() {
    return peru::newObject<CMersenneTwisterRandomNumberGenerator>();
}

const peru::P<CMersenneTwisterRandomNumberGenerator>& randomGenerator() {
    // Only the address of this byte matters: it is the key under which the registry holds the
    // generator, so its value is not read.
    static char key;
    return peru::getGlobalObject<CMersenneTwisterRandomNumberGenerator>(&key, &createGenerator);
}

// Every movie is drawn once before any is drawn again.
std::vector<peru::P<CMovie>> drawRandomMovies(const std::vector<peru::P<CMovie>>& movies) {
    // An empty project returns before the generator is requested. With 3 movies the bag is
    // refilled three times after the first fill, and the ten draws consist of three full rounds
    // and one single movie.
    std::vector<peru::P<CMovie>> drawn;
    if (movies.empty())
        return drawn;
    CMersenneTwisterRandomNumberGenerator& generator = *randomGenerator();
    std::vector<peru::P<CMovie>> bag;
    while (drawn.size() < kRandomMovieCount) {
        if (bag.empty())
            bag = movies;
        const size_t index = (generator.next() >> 1) % bag.size();
        drawn.push_back(bag[index]);
        // Taking the drawn movie out of the bag is what prevents a repeat within a round; the bag
        // is a copy, so the project's own list keeps its order and content.
        bag.erase(bag.begin() + std::ptrdiff_t(index));
    }
    return drawn;
}

wxString localized(const char* key, const char* english) {
    return wxutil::localizeWx(peru::String(key), peru::String(english));
}

// With a count of 0 no index passes, which is how empty movie and chapter lists are turned away by
// the callers.
bool isIndexOf(int64_t index, size_t count) { return index >= 0 && uint64_t(index) < count; }

// The movie or chapter a placeholder stands for. A content index read from
// a theme may be negative or huge: the sum is checked, never trusted.
int64_t slotOf(const CGraphicElement& element, const SPageFill& fill) {
    // Widened before the addition, so that 2147483647 + 1 gives 2147483648 instead of overflowing
    // 32 bits. With *firstMovie at 6, content index 2 gives slot 8. The pointer is not checked
    // here: callers must rule out null first.
    return int64_t(*fill.firstMovie) + element.getContentIndex();
}

bool hasMovieAt(const CGraphicElement& element, const SPageFill& fill) {
    return fill.firstMovie && isIndexOf(slotOf(element, fill), fill.movies.size());
}

// The movie of a chapter page, with a chapter for the placeholder; null
// when there is none.
CMovie* chapterMovieFor(const CGraphicElement& element, const SPageFill& fill) {
    // On a chapter page two numbers are in play: `movieIndex` picks the movie, while the slot
    // counts that movie's chapters. A non-null answer therefore also guarantees that the slot is a
    // valid chapter index. The pointer is borrowed from `fill.movies`.
    if (!fill.firstMovie || !isIndexOf(fill.movieIndex, fill.movies.size()))
        return nullptr;
    CMovie* movie = fill.movies[size_t(fill.movieIndex)].get();
    return isIndexOf(slotOf(element, fill), size_t(movie->getChapterCount())) ? movie : nullptr;
}

// A new element of class T (an action button or a movie image) takes the
// template skin button's place in `templateCopy`: its position, size,
// content binding, groups and skin, tagged as the theme's.
template <class T>
peru::P<T> replaceTemplateButton(graphics::CGraphicDocument& templateCopy,
                                 CGraphicSkinButton& templateButton) {
    peru::P<T> element = peru::newObject<T>();
    // The qualified call copies just the part shared by all elements, since T is a different class
    // from the template's skin button. That part does not bring the skin along, hence the separate
    // `setSkin`.
    element->CGraphicElement::copyFrom(&templateButton);
    for (const wxString& tag : element->getTags())
        element->removeTag(tag);
    // This tag lets the next `applyThemeFormat` on the same page find the element and remove it.
    element->addTag("theme");
    element->setSkin(templateButton.getSkin());
    templateCopy.replaceElement(&templateButton, element);
    return element;
}

// A null movie gives an image without a picture source, used for movie buttons that are kept
// although their slot has no movie.
peru::P<CGraphicMovieImage> newMovieImage(CMovie* movie) {
    peru::P<CGraphicMovieImage> image = peru::newObject<CGraphicMovieImage>();
    if (movie)
        image->setMovie(movie);
    image->setScaleMode(kScaleFitting);
    return image;
}

// The link is the page's name, not the page object, so the target page must already have its name
// when the format is applied.
void changePageTo(CAction& action, const CPage& page) {
    action.setType(kActionChangePage);
    action.setChangePageType(kGotoPage);
    action.setPage(page.getName());
}

void play(CAction& action, const CMovie& movie, int32_t chapter) {
    action.setType(kActionPlay);
    action.setMovieId(movie.getId());
    action.setChapter(chapter);
}

/// Replaces the page's entries "<prefix>.<i>" by the palette's colours.
void recordPalette(graphics::CXDatas& extraData, const wxString& prefix, IPalette* palette) {
    // Old entries go first, because the new palette may be shorter: going from 16 colours to 4
    // would otherwise leave entries .4 to .15 of the earlier theme. A null palette leaves no
    // entries at all. The two prefixes in use do not begin with one another, so recording one
    // palette does not erase the other.
    for (const wxString& key : extraData.getKeys())
        if (key.StartsWith(prefix))
            extraData.remove(key);
    if (!palette)
        return;
    for (int32_t i = 0; i < palette->getCount(); ++i)
        extraData.setInt(prefix + wxString::Format(".%d", i), palette->getColor(i));
}

// Collects one skin per button size while the template is walked, then applies them to the page's
// own buttons. Both steps have to run in that order. If the template has several buttons of one
// size, the last one wins; a size it lacks leaves the page's buttons of that size as they are.
struct SButtonPrototypes {
    peru::P<CGraphicSkinButton> small;
    peru::P<CGraphicSkinButton> large;

    void remember(CGraphicElement& element) {
        auto* button = peru::query<CGraphicSkinButton>(&element);
        if (!button || !element.hasTag("button"))
            return;
        if (element.hasTag("small"))
            small = button;
        if (element.hasTag("large"))
            large = button;
    }

    // Own buttons of the page take the theme's look of their size.
    void restyle(CGraphicElement& element) const {
        auto* button = peru::query<CGraphicSkinButton>(&element);
        if (!button)
            return;
        if (small && element.hasTag("small"))
            button->setSkin(small->getSkin());
        if (large && element.hasTag("large"))
            button->setSkin(large->getSkin());
    }
};

}  // namespace

void seedPageBuilderForTesting(uint32_t seed) { randomGenerator()->seed(seed); }

void CPage::applyThemeFormat(const CTheme& theme, const CThemeFormat& format,
                             graphics::CGraphicDocument& document, int32_t* firstMovie,
                             const std::vector<peru::P<CMovie>>& movies, const PageList& pages,
                             const wxString& title, int32_t movieIndex) {
    // Holds references and the caller's `firstMovie` pointer, not copies, so the number must stay
    // unchanged until all placeholders have been handled.
    const SPageFill fill{firstMovie,
                         movies,
                         pages,
                         title,
                         movieIndex,
                         theme.getCategory() == 1,
                         drawRandomMovies(movies)};

    peru::P<graphics::CXDatas> extraData = document.getXDatas();
    extraData->setString("theme", theme.getName());
    if (firstMovie)
        extraData->setInt("moviestart", *firstMovie);
    extraData->setInt("movieindex", movieIndex);
    recordPalette(*extraData, "dvd.color", format.getPalette().get());
    recordPalette(*extraData, "dvd.action.color", format.getActionPalette().get());

    // Read before the document is emptied, and put back after `clear`.
    const graphics::SRect contentBox = document.getContentBox();
    document.beginUpdate();

    // The walk below replaces buttons and writes texts, so it works on a clone; the format's own
    // template keeps its placeholders for the next page.
    peru::P<graphics::CGraphicDocument> templateCopy = format.getDocument()->clone();
    templateCopy->addTagToAll("theme");
    peru::P<graphics::CGraphicDocument> collected = graphics::CGraphicDocument::create();
    // Done before the page's elements are collected, so what remains in the document at that point
    // belongs to the page itself.
    for (const char* tag : {"theme", "background", "acquired-background"})
        document.removeElementsWithTag(tag);

    SButtonPrototypes prototypes;
    // Replacing a button puts the new element where the old one was, so the index and count stay
    // valid during the walk.
    for (int i = 0; i < templateCopy->getCount(); ++i) {
        peru::P<CGraphicElement> element = templateCopy->getElement(i);
        auto* skinButton = peru::query<CGraphicSkinButton>(element.get());
        // Without a content id an element is plain decoration and is taken over unfilled, skin
        // buttons included.
        if (element->getContentId().empty()) {
            collected->add(element);
        } else if (skinButton && element->getContentId() != "$image.movie.random") {
            peru::P<CGraphicActionButton> button =
                replaceTemplateButton<CGraphicActionButton>(*templateCopy, *skinButton);
            if (applyButtonRule(*button, fill))
                collected->add(button);
        } else if (skinButton) {
            peru::P<CGraphicMovieImage> image =
                replaceTemplateButton<CGraphicMovieImage>(*templateCopy, *skinButton);
            if (applyRandomMovieRule(*image, fill))
                collected->add(image);
        } else if (applyElementRule(*element, fill)) {
            collected->add(element);
        }
        // Looks at the template's original button, because its replacement has lost the size tags.
        // This also happens for buttons that a rule left out, so their look still reaches the
        // page's own buttons.
        prototypes.remember(*element);
    }

    for (int i = 0; i < document.getCount(); ++i) {
        peru::P<CGraphicElement> own = document.getElement(i);
        prototypes.restyle(*own);
        collected->add(own);
    }

    // `collected` already holds the page's own elements too, so they outlive the emptying and
    // return with the template's.
    document.clear();
    document.setContentBox(contentBox);
    document.appendElementsOf(*collected);
    document.endUpdate();

    // Advanced only now, since the rules read the number through `fill`. The end is exclusive and
    // follows the capacity, not the movies present: start 6 with capacity 6 records 12, even if
    // the project has 8 movies, and the next page starts at 12.
    if (firstMovie) {
        *firstMovie += format.getMovieCapacity();
        extraData->setInt("movieend", *firstMovie);
    }
}

// Tries the ids in turn: play, the four navigation ids, then movie pictures. An unknown id drops
// the button, whatever `keepWithoutTarget` says.
bool CPage::applyButtonRule(CGraphicActionButton& button, const SPageFill& fill) const {
    const wxString& id = button.getContentId();
    CAction& action = *button.getAction();
    if (id == "$play") {
        button.setLabel(localized("authed.CPage.Play", "Play"));
        action.setType(kActionPlayAll);
        return true;
    }

    struct SNavigation {
        const char* id;
        const char* key;
        const char* english;
        int32_t (*find)(const CPage* page, const PageList& pages);
    };
    // The first entry is wrapped in a lambda because its lookup takes no current page; without
    // captures it still converts to the plain function pointer of the table.
    static const SNavigation navigation[] = {
        {"$scenes", "authed.CPage.Scenes", "Scenes",
         [](const CPage*, const PageList& pages) { return findFirstSubmenuPage(pages); }},
        {"$prev", "authed.CPage.Previous", "Previous", &findPreviousPage},
        {"$up", "authed.CPage.Up", "Up", &findUpPage},
        {"$next", "authed.CPage.Next", "Next", &findNextPage},
    };
    for (const SNavigation& entry : navigation) {
        if (id != entry.id)
            continue;
        const int32_t target = entry.find(this, fill.pages);
        if (target < 0 && !fill.keepWithoutTarget)
            return false;
        // A button kept without a target gets its label, but its action stays as it was created.
        button.setLabel(localized(entry.key, entry.english));
        if (target >= 0)
            changePageTo(action, *fill.pages[size_t(target)]);
        return true;
    }

    if (id != "$image.movie" || !fill.firstMovie)
        return false;
    const int64_t slot = slotOf(button, fill);
    if (m_usage == kUsageChapter) {
        CMovie* movie = chapterMovieFor(button, fill);
        if (!movie)
            return false;
        // The narrowing loses nothing, as `chapterMovieFor` has just checked the slot against the
        // chapter count.
        const int32_t chapter = int32_t(slot);
        play(action, *movie, chapter);
        peru::P<CGraphicMovieImage> image = newMovieImage(movie);
        image->setChapter(chapter);
        button.setAttachedElement(image);
        return true;
    }
    if (isIndexOf(slot, fill.movies.size())) {
        const CMovie& movie = *fill.movies[size_t(slot)];
        // A movie with a chapter page leads there; one without plays at once from chapter 0. With
        // *firstMovie at 6 and content index 1, the page searched for is that of movie 7.
        const int32_t chapterPage = findChapterPage(fill.pages, int32_t(slot));
        if (chapterPage >= 0)
            changePageTo(action, *fill.pages[size_t(chapterPage)]);
        else
            play(action, movie, 0);
        button.setAttachedElement(newMovieImage(fill.movies[size_t(slot)].get()));
    } else if (fill.keepWithoutTarget) {
        button.setAttachedElement(newMovieImage(nullptr));
    } else {
        return false;
    }
    // Chapter buttons have returned earlier, so this tag marks only buttons of movie slots,
    // including those kept empty.
    button.addTag("autoindexed-movie");
    return true;
}

bool CPage::applyRandomMovieRule(CGraphicMovieImage& image, const SPageFill& fill) const {
    if (image.getContentId() != "$image.movie.random")
        return true;
    if (fill.movies.empty() || fill.randomMovies.empty())
        return false;
    // A negative index from a theme still picks a movie.
    const int32_t count = int32_t(fill.randomMovies.size());
    // C++ remainders take the sign of the dividend, hence the second step: with ten movies, index
    // -1 becomes 9 and index 12 becomes 2.
    const int32_t index = ((image.getContentIndex() % count) + count) % count;
    image.setMovie(fill.randomMovies[size_t(index)]);
    image.setScaleMode(kScaleFitting);
    return true;
}

bool CPage::applyElementRule(CGraphicElement& element, const SPageFill& fill) const {
    // A dependent element shows nothing of the movie itself; it merely disappears with it. If it
    // stays, the rules for its type still apply.
    if (element.getContentId() == "$dependent.movie") {
        const bool filled = m_usage == kUsageChapter ? chapterMovieFor(element, fill) != nullptr
                                                     : hasMovieAt(element, fill);
        if (!filled)
            return false;
    }
    switch (element.getType()) {
    case graphics::kTypeText:
    case graphics::kTypeTextCircle:
        return applyTextRule(element, fill);
    case graphics::kTypeMirror:
        return applyMirrorRule(element, fill);
    default:
        break;
    }
    if (auto* image = peru::query<CGraphicMovieImage>(&element))
        return applyRandomMovieRule(*image, fill);
    if (element.getType() == graphics::kTypeImage && element.getContentId() == "$title.movie")
        return hasMovieAt(element, fill);
    return true;
}

// Texts with any other content id are kept with their wording untouched; an empty disc title drops
// its text element.
bool CPage::applyTextRule(CGraphicElement& element, const SPageFill& fill) const {
    wxString text;
    if (element.getContentId() == "$title.movie") {
        if (m_usage == kUsageChapter) {
            CMovie* movie = chapterMovieFor(element, fill);
            if (!movie)
                return false;
            text = movie->getChapter(int32_t(slotOf(element, fill)))->getName();
        } else {
            if (!hasMovieAt(element, fill))
                return false;
            text = fill.movies[size_t(slotOf(element, fill))]->getTitle();
        }
    } else if (element.getContentId() == "$title") {
        if (fill.title.empty())
            return false;
        text = fill.title;
    } else {
        return true;
    }
    peru::P<graphics::CGraphicElementTextReplacer> replacer =
        peru::newObject<graphics::CGraphicElementTextReplacer>();
    replacer->addReplacement("*", text);
    replacer->replace(&element);
    return true;
}

// Nothing is filled in here: the mirror is kept exactly when its slot has a movie, or a chapter on
// chapter pages.
bool CPage::applyMirrorRule(CGraphicElement& element, const SPageFill& fill) const {
    if (element.getContentId() != "$mirror.movie")
        return true;
    if (m_usage == kUsageChapter)
        return chapterMovieFor(element, fill) != nullptr;
    return hasMovieAt(element, fill);
}

}  // namespace authed::data
