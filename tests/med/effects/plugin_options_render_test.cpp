// Every option of every shipped transition, written by the editor's own parameter table
// and filter writer, rendered by the movie engine: each value of an option draws its own
// picture, none of them a crossfade's.
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "med/effects/extra_params_impl.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/effects/plugin_params.h"
#include "moviedisc/infilexml/filter.h"
#include "platform/moviedisc/core/plugins.h"
#include "quorvane.h"
#include "support/gui_app.h"

namespace med {
namespace {

class CPluginOptionsRenderTest : public lumi_test::CGuiTest {};

/// The transition's filter element as the editor writes it, between a red and a green blank.
std::string showWith(const CPluginItem& item) {
    // The engine gets the bare file name, without the folder the catalogue found it in.
    const std::string source = item.getFile().GetFullName().utf8_string();
    moviedisc::infilexml::CFilter filter(1.0,
                                         peru::String::fromUTF8(source.c_str(), int(source.size())));
    // This writes the values as they were last worked out, so a changed selection shows only if
    // updateValues ran before.
    item.getParams()->addToFilter(filter);
    TiXmlElement element("filter");
    filter.writeXml(element);
    TiXmlPrinter printer;
    element.Accept(&printer);
    auto blank = [](const char* colour) {
        return std::string("<filter duration=\"2\" src=\"filter_blank.filter\"><string "
                           "name=\"color\" value=\"") +
               colour + "\"/></filter>";
    };
    // Red runs from 0 to 2 and green from 1 to 3. The transition covers their overlap, from 1 to
    // 2, and its track length must agree with the filter's duration of 1.0 above.
    return std::string("<infile><videotracklist duration=\"3\">") +
           "<track start=\"0\" duration=\"2\" index=\"0\">" + blank("#FF0000") + "</track>" +
           "<track start=\"1\" duration=\"2\" index=\"0\">" + blank("#00FF00") + "</track>" +
           "<track start=\"1\" duration=\"1\" index=\"5\">" + printer.CStr() +
           "</track></videotracklist></infile>";
}

/// The frames at a quarter and at the middle of the transition, as bytes.
std::string framesOf(const std::string& infile) {
    // The braces set the fields not filled here to zero. The structure only borrows the text of
    // infile, which the caller keeps alive during the call.
    quorvane_animation_node_params p{};
    p.width = 64, p.height = 36, p.infile = infile.c_str(), p.baseUri = "C:\\";
    p.frameRateNum = 40, p.frameRateDen = 1;
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 0, 0, nullptr);
    if (!x) {
        quorvane_error* e = MovieDisc_getLastError();
        ADD_FAILURE() << (e ? e->vtbl->getString(e) : "no extractor");
        if (e)
            e->vtbl->release(e);
        // The failure is already recorded, but the test runs on. An empty string from the
        // crossfade is stopped by the ASSERT_NE in the test.
        return "";
    }
    std::string bytes;
    x->vtbl->play(x);
    // At 40 frames a second these times fall exactly on frames 50 and 60, so no rounding decides
    // which picture is compared.
    for (double t : {1.25, 1.5}) {
        x->vtbl->seek(x, t, 1);
        EXPECT_EQ(1, x->vtbl->advance(x));
        void* pixels = nullptr;
        int stride = 0;
        x->vtbl->lockFrame(x, &pixels, &stride);
        // The bytes are copied before the frame is unlocked. A row takes stride bytes, which may
        // be more than its pixels need, and 36 must stay equal to p.height.
        bytes.append(static_cast<const char*>(pixels), size_t(stride) * 36);
        x->vtbl->unlockFrame(x);
    }
    x->vtbl->release(x);
    return bytes;
}

TEST_F(CPluginOptionsRenderTest, EveryValueOfEveryShippedOptionDrawsItsOwnPicture) {
    const std::string data = LUMI_PROGRAM_DATA_DIR;
    peru::P<CPluginManager> catalogue = CPluginManager::create(
        wxFileName::DirName(data + "/animations"), wxFileName::DirName(data + "/filter"));
    ASSERT_TRUE(catalogue->load());
    std::string crossfade;
    int options = 0;
    // A pass of its own finds the crossfade first, because the options of items listed before it
    // are compared with it too.
    for (int i = 0; i < catalogue->getItemCount(); ++i) {
        peru::P<CPluginItem> item = catalogue->getItemAt(i);
        const std::string source = item->getFile().GetFullName().utf8_string();
        if (source == "transition_crossfade.seq")
            crossfade = framesOf(showWith(*item));
    }
    ASSERT_NE("", crossfade);
    for (int i = 0; i < catalogue->getItemCount(); ++i) {
        peru::P<CPluginItem> item = catalogue->getItemAt(i);
        const std::string source = item->getFile().GetFullName().utf8_string();
        // The list holds filters as well, and showWith only suits transitions.
        if (!quorvane::isTransition(quorvane::pluginKindOf(source)))
            continue;
        for (const peru::P<CPluginParams>& option : item->getParameters()) {
            ++options;
            // The map starts anew for each option: two options may share a picture, as when both
            // are at their defaults, but two values of one option may not.
            std::map<std::string, int> seen;  // frames -> the value that drew them
            for (int value : option->getValidValues()) {
                SCOPED_TRACE(source + " " + option->getName().utf8_string() + " " +
                             std::to_string(value));
                option->setSelected(value);
                // The selection alone does not change the values; they have to be worked out again
                // before showWith writes them.
                option->updateValues();
                const std::string frames = framesOf(showWith(*item));
                EXPECT_NE(crossfade, frames);
                // An existing entry is not replaced by emplace. If values 1 and 2 draw alike,
                // fresh is false at 2 and earlier still names 1.
                const auto [earlier, fresh] = seen.emplace(frames, value);
                EXPECT_TRUE(fresh) << "draws as value " << earlier->second;
            }
            // Without this reset the last value tried would stay selected while the item's next
            // option is tested.
            option->setSelected(CPluginParams::kNoValue);
            option->updateValues();
        }
    }
    EXPECT_GE(options, 8);  // every shipped transition but the crossfade has an option
}

}  // namespace
}  // namespace med
