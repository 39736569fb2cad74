// authed/data/disc_menu_buttons.cpp: the button nodes of a menu page: place,
// selection action, highlight picture and remote-control neighbours.
#include "authed/data/disc_menu_content_producer.h"
#include "authed/data/graphic_action_button.h"
#include "brm/discmenuxml/action.h"
#include "brm/discmenuxml/button.h"
#include "brm/discmenuxml/state.h"
#include "graphics/element_locator.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

namespace {

using DiscAction = brm::discmenuxml::CAction;

// A null target leaves the action's target unset instead of setting it to null. Play-all and back
// actions, and a page action whose page was not found, all go through here that way.
peru::P<DiscAction> discAction(int32_t type,
                               const peru::String& target = peru::String(peru::SNull())) {
    peru::P<DiscAction> action = peru::newObject<DiscAction>();
    action->setType(type);
    if (!target->isNull())
        action->setTarget(target);
    return action;
}

/// The button's highlight drawn in the state the disc shows when it is
/// selected: "hover_low" (the DVD sub-picture) or "hover".
void showHighlight(CGraphicActionButton& button, int32_t discType) {
    // The button is changed in place, so this has to run before the picture is rendered. The state
    // name also has to match the "hover_low" that collectHoverColours looks up, or a DVD's palette
    // would not belong to its pictures.
    button.setHover(true);
    button.setStateFlag100(false);
    button.setStateName(discType == kDiscDvd ? "hover_low" : "hover");
}

}  // namespace

// Gives the node at most one select action and queues whatever that action leads to. This queueing
// is how the loop in produceDiscMenu learns of further pages and movies; an action added without
// it could name an id that never gets produced. The queue calls ignore null and repeated objects,
// so no check is needed here.
void CDiscMenuContentProducer::addSelectAction(brm::discmenuxml::CButton& node,
                                               const CAction& action, SDiscMenuState& state) const {
    switch (action.getType()) {
    case kActionPlayAll:
        node.addSelectAction(discAction(DiscAction::TYPE_PLAYALL));
        // The action itself names no movie, so each one is queued here; otherwise a movie without
        // its own play button could lack an infile.
        for (const peru::P<CMovie>& movie : m_project->getMovies())
            state.queue(movie);
        break;
    case kActionPlay: {
        const peru::P<CMovie> movie = m_project->findMovieById(action.getMovieId());
        // An unknown movie id leaves the node without a select action, and nothing is queued.
        if (!movie)
            break;
        peru::P<DiscAction> play = discAction(DiscAction::TYPE_PLAY);
        // produceDiscMenu fills movieIds before the walk starts. The [] operator would silently
        // insert a default string for a movie missing from the map.
        play->setInfileId(state.movieIds[movie.get()]);
        // Chapter 0 or below leaves the chapter unset; chapter 3 is passed on as 3.
        if (action.getChapter() > 0)
            play->setChapter(action.getChapter());
        node.addSelectAction(play);
        state.queue(movie);
        break;
    }
    case kActionChangePage:
        if (action.getChangePageType() == kGotoMainPage) {
            node.addSelectAction(discAction(DiscAction::TYPE_PAGE,
                                            state.mainPage ? state.pageIds[state.mainPage.get()]
                                                           : peru::String(peru::SNull())));
            state.queue(state.mainPage);
        } else if (action.getChangePageType() == kGoBack) {
            // Going back names no page, so there is nothing to queue.
            node.addSelectAction(discAction(DiscAction::TYPE_BACK));
        } else if (action.getChangePageType() == kGotoPage) {
            const peru::P<CPage> page = m_project->findPageByName(action.getPage());
            // A lost target still gives a page action, without target.
            node.addSelectAction(
                discAction(DiscAction::TYPE_PAGE,
                           page ? state.pageIds[page.get()] : peru::String(peru::SNull())));
            state.queue(page);
        }
        break;
    default:
        break;
    }
}

void CDiscMenuContentProducer::buildPageButtons(
    brm::discmenuxml::CPage& pageNode, graphics::CGraphicDocument& pageDocument,
    graphics::CGraphicDocument& buttonDocument,
    const std::vector<peru::P<CGraphicActionButton>>& buttons,
    const std::map<const graphics::CGraphicElement*, peru::String>& buttonNames,
    SDiscMenuState& state, TPalette& palette) {
    // Width and height are divisors for the scale and for the button rectangles, so neither may be
    // zero.
    const graphics::SRect page = pageDocument.getContentBox();
    graphics::CMatrixStack transform;
    // Each axis is scaled on its own: a page of 4 x 3 units on a 720 x 576 output gives factors of
    // 180 and 192.
    transform.pushTransform(graphics::SMatrix::makeScale(state.outputSize.x / page.width,
                                                         state.outputSize.y / page.height));
    peru::P<graphics::CGraphicElementRelativeLocator> locator =
        peru::newObject<graphics::CGraphicElementRelativeLocator>(&buttonDocument);
    const int32_t discType = m_project->getDiscType();
    // The at() call throws std::out_of_range for an unknown element, so the map must name each
    // button in the list and each neighbour the locator can return.
    auto nameOf = [&](const graphics::CGraphicElement* element) { return buttonNames.at(element); };

    for (const peru::P<CGraphicActionButton>& button : buttons) {
        peru::P<brm::discmenuxml::CButton> node = peru::newObject<brm::discmenuxml::CButton>();
        node->setId(nameOf(button.get()));
        const graphics::SRect box = button->getBoundingRect();
        // The rectangle is stored as fractions of the page: on a page 4 units wide, a button at x
        // = 1 with width 2 gets 0.25 and 0.5.
        node->setRect(box.x / page.width, box.y / page.height, box.width / page.width,
                      box.height / page.height);
        addSelectAction(*node, *button->getAction(), state);

        showHighlight(*button, discType);
        const peru::P<peru::IURI> pictureUri =
            peru::getSystem()->createUniqueFile(state.folder.get(), "authed", "tmp.png");
        const wxFileName picture(wxutil::toWxString(peru::uriToPath(pictureUri.get(), false)));
        const graphics::SRect visible = renderElementImage(picture, button, transform);
        // The palette is passed on from button to button, so it ends up holding the colours of the
        // whole page.
        if (discType == kDiscDvd)
            collectHoverColours(*button, palette);
        peru::P<brm::discmenuxml::CState> highlight = peru::newObject<brm::discmenuxml::CState>();
        highlight->setName(brm::discmenuxml::CState::NAME_HOVER);
        highlight->setSource(wxutil::fromWxString(wxutil::pathToURIText(picture.GetFullPath())));
        // Unlike the node's rectangle, this one is passed on in pixels, as renderElementImage
        // returned it.
        highlight->setRect(visible.x, visible.y, visible.width, visible.height);
        node->addState(highlight);
        // The forced skin state stays; the flags go back to rest.
        button->setHover(false);
        button->setStateFlag100(false);

        // Pairs each neighbour with the method that adds its action, so one loop serves all four
        // directions. A direction without a neighbour gets no action.
        const struct {
            peru::P<graphics::CGraphicElement> neighbour;
            void (brm::discmenuxml::CButton::*add)(const peru::P<DiscAction>&);
        } directions[] = {
            {locator->getLeft(button.get()), &brm::discmenuxml::CButton::addLeftAction},
            {locator->getRight(button.get()), &brm::discmenuxml::CButton::addRightAction},
            {locator->getUp(button.get()), &brm::discmenuxml::CButton::addUpAction},
            {locator->getDown(button.get()), &brm::discmenuxml::CButton::addDownAction},
        };
        for (const auto& direction : directions) {
            if (direction.neighbour)
                ((*node).*direction.add)(
                    discAction(DiscAction::TYPE_SELECT, nameOf(direction.neighbour.get())));
        }
        pageNode.addButton(node);
    }
}

}  // namespace authed::data
