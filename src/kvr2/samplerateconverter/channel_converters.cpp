// kvr2/samplerateconverter/channel_converters.cpp: the table of channel
// mappings.
#include "kvr2/samplerateconverter/channel_converters.h"

namespace kvr2::samplerateconverter {

namespace {

// Holds the channel mappings as one constant table and turns it into converter objects. Each row
// gives the channel counts, a layout code and the chains of source terms; the factory builds one
// converter per row, and the lookup searches the resulting list by counts and code. A row needs as
// many chains as it has output channels, and its terms must be input indices below its input
// count, because the conversion checks neither.
struct SConverterRow {
    int32_t inChannels;
    int32_t outChannels;
    int32_t acmod;
    std::vector<std::vector<STerm>> recipe;
};

constexpr STerm I(int8_t input) { return {input, false}; }
// As the first term of a chain it scales the copied sample, later on the one mixed in: {K(2),
// I(0)} with input 2 at 10000 and input 0 at 1000 gives 7071, then 7071 + 1000 - 215 = 7856.
constexpr STerm K(int8_t input) { return {input, true}; }  // attenuated

// Rows with more outputs than inputs may only copy single inputs or leave silence, since the
// sample rate converter refuses mixing there; one input may still feed two outputs. The static
// table is built on the first call and shared afterwards.
const std::vector<SConverterRow>& rows() {
    // clang-format off
    static const std::vector<SConverterRow> table = {
        {1, 1, -1, {{I(0)}}},                                            // CMonoToMonoConverter
        {1, 2, -1, {{I(0)}, {I(0)}}},                                    // CMonoToStereoConverter
        {1, 3, -1, {{}, {}, {I(0)}}},                                    // CMonoTo3ChannelConverter
        {1, 6, -1, {{}, {}, {I(0)}, {}, {}, {}}},                        // CMonoTo6ChannelConverter
        {2, 1, -1, {{I(0), I(1)}}},                                      // CStereoToMonoConverter
        {2, 2, -1, {{I(0)}, {I(1)}}},                                    // CStereoToStereoConverter
        {2, 3, -1, {{I(0)}, {I(1)}, {}}},                                // CStereoTo3ChannelConverter
        {2, 6, -1, {{I(0)}, {I(1)}, {}, {}, {}, {}}},                    // CStereoTo6ChannelConverter
        {3, 1, -1, {{I(2), I(0), I(1)}}},                                // C3ChannelToMonoConverter
        {3, 2, -1, {{K(2), I(0)}, {K(2), I(1)}}},                        // C3ChannelToStereoConverter
        {3, 3, -1, {{I(0)}, {I(1)}, {I(2)}}},                            // C3ChannelTo3ChannelConverter
        {3, 6, 4, {{I(0)}, {I(1)}, {}, {}, {I(2)}, {I(2)}}},             // C3ChannelTo6ChannelConverterAcmod4
        {3, 6, -1, {{I(0)}, {I(1)}, {I(2)}, {}, {}, {}}},                // C3ChannelTo6ChannelConverter
        {4, 2, 5, {{I(0), K(2), K(3)}, {I(1), K(2), K(3)}}},             // C4ChannelToStereoConverterAcmod5
        {4, 2, -1, {{I(0), K(2)}, {I(1), K(3)}}},                        // C4ChannelToStereoConverter
        {4, 4, -1, {{I(0)}, {I(1)}, {I(2)}, {I(3)}}},                    // C4ChannelTo4ChannelConverter
        {4, 6, -1, {{I(0)}, {I(1)}, {}, {}, {I(2)}, {I(3)}}},            // C4ChannelTo6ChannelConverterAcmod6
        {4, 6, 5, {{I(0)}, {I(1)}, {I(2)}, {}, {I(3)}, {I(3)}}},         // C4ChannelTo6ChannelConverter
        {5, 2, -1, {{I(0), K(2), K(3)}, {I(1), K(2), K(4)}}},            // C5ChannelToStereoConverter
        {5, 6, -1, {{I(0)}, {I(1)}, {I(2)}, {}, {I(3)}, {I(4)}}},        // C5ChannelTo6Converter
        {6, 1, -1, {{I(2), I(0), I(1), I(4), I(5)}}},                    // C6ChannelToMonoConverter
        {6, 2, -1, {{I(0), K(2), K(4)}, {I(1), K(2), K(5)}}},            // C6ChannelToStereoConverter
        {6, 3, -1, {{I(0), K(4)}, {I(1), K(5)}, {I(2)}}},                // C6ChannelTo3ChannelConverter
        {6, 6, -1, {{I(0)}, {I(1)}, {I(2)}, {I(3)}, {I(4)}, {I(5)}}},    // C6ChannelTo6ChannelConverter
        {8, 2, -1, {{I(0), K(2), K(4)}, {I(1), K(2), K(5)}}},            // C8ChannelToStereoConverter
        {8, 6, -1, {{I(0)}, {I(1)}, {I(2)}, {I(3)}, {I(4), K(6)}, {I(5), K(7)}}},  // C8ChannelTo6ChannelConverter
    };
    // clang-format on
    return table;
}

}  // namespace

// Keeps the order of the table, which decides the lookup when several rows would match. Each call
// makes new objects with their own copy of the recipe.
std::vector<peru::P<CChannelConverter>> createChannelConverters() {
    std::vector<peru::P<CChannelConverter>> converters;
    for (const SConverterRow& row : rows())
        converters.push_back(peru::newObject<CChannelConverter>(row.inChannels, row.outChannels,
                                                                row.acmod, row.recipe));
    return converters;
}

// The result is a plain pointer to an object held by the list, so the list must outlive its use.
CChannelConverter* findChannelConverter(const std::vector<peru::P<CChannelConverter>>& converters,
                                        int32_t inChannels, int32_t outChannels, int32_t acmod) {
    // The exact code is tried over the whole list first, so an earlier general row does not win: 4
    // to 6 channels with acmod 5 gets its own row although the -1 row stands before it. A caller
    // passing -1 finds the general row in this pass already.
    for (const auto& converter : converters)
        if (converter->getInChannels() == inChannels &&
            converter->getOutChannels() == outChannels && converter->getAcmod() == acmod)
            return converter.get();
    // Falls back to the general rows: 3 to 2 channels with acmod 7 has no exact row and gets the
    // -1 one.
    for (const auto& converter : converters)
        if (converter->getInChannels() == inChannels &&
            converter->getOutChannels() == outChannels && converter->getAcmod() < 0)
            return converter.get();
    return nullptr;
}

}  // namespace kvr2::samplerateconverter
