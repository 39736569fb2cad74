// The engine record's own copy: its texts survive the movie's rewriting and
// the copy they came from, and null texts stay null.
#include "authed/data/owned_animation_params.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace authed::data {
namespace {

TEST(COwnedAnimationParamsTest, KeepsItsTextsWhateverHappensToTheirSource) {
    std::string infile = "<infile/>";
    std::string base = "C:\\";
    moviedisc::handler::SAnimationNodeParams record{};
    record.width = 600;
    record.height = 338;
    record.infile = infile.c_str();
    record.baseUri = base.c_str();
    record.frameRateNum = 25;
    record.frameRateDen = 1;

    auto first = std::make_unique<COwnedAnimationParams>(record);
    infile.assign(300, 'x');  // the movie fills a record again
    base.clear();
    COwnedAnimationParams copy(*first);
    COwnedAnimationParams assigned;
    assigned = *first;
    first.reset();

    for (const COwnedAnimationParams* params : {&copy, &assigned}) {
        const moviedisc::handler::SAnimationNodeParams& kept = params->get();
        EXPECT_STREQ(kept.infile, "<infile/>");
        EXPECT_STREQ(kept.baseUri, "C:\\");
        EXPECT_EQ(kept.filterBaseUri, nullptr);
        EXPECT_EQ(kept.themeBaseUri, nullptr);
        EXPECT_EQ(kept.width, 600);
        EXPECT_EQ(kept.height, 338);
        EXPECT_EQ(kept.frameRateNum, 25);
    }
    EXPECT_NE(copy.get().infile, assigned.get().infile) << "each copy has texts of its own";

    assigned = assigned;
    EXPECT_STREQ(assigned.get().infile, "<infile/>");
    EXPECT_EQ(COwnedAnimationParams().get().infile, nullptr);
}

}  // namespace
}  // namespace authed::data
