// Rendered pictures judged by ImageMagick against reviewed reference PNGs in
// the test data folder: colours by `compare -metric AE -fuzz`, alpha by
// `convert -alpha extract` and the same comparison. With
// LUMI_WRITE_REFERENCES=1 the pictures are written as new references (to be
// looked at before they are committed).
#pragma once

#include <cstdlib>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::test {

inline std::string referencePath(const std::string& name) {
    return std::string(LUMI_TEST_DATA_DIR) + "/" + name;
}

/// The number of pixels that differ by more than `fuzz` ("10%"), or -1 when
/// ImageMagick could not compare. `alpha` compares the alpha channels alone.
inline long differingPixels(const std::string& reference, const std::string& picture, bool alpha,
                            const std::string& fuzz) {
    std::string a = reference, b = picture;
    std::string prefix;
    if (alpha) {
        a = picture + ".ref-alpha.png";
        b = picture + ".alpha.png";
        prefix = "convert '" + reference + "' -alpha extract '" + a + "' && convert '" + picture +
                 "' -alpha extract '" + b + "' && ";
    }
    const lumi_test::SToolResult result = lumi_test::runTool(
        prefix + "compare -metric AE -fuzz " + fuzz + " '" + a + "' '" + b + "' null: 2>&1");
    if (result.exitCode != 0 && result.exitCode != 1)
        return -1;
    return std::atol(result.output.c_str());
}

/// Colour and alpha differences of the picture against the reference,
/// summed; -1 when a comparison failed.
inline long judgeAgainstReference(const wxBitmap& bitmap, const std::string& name,
                                  const std::string& fuzz = "10%") {
    const wxImage image = bitmap.ConvertToImage();
    if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
        image.SaveFile(referencePath(name), wxBITMAP_TYPE_PNG);
        return 0;
    }
    lumi_test::CTempFolder folder;
    const std::string picture = folder.path(name);
    if (!image.SaveFile(picture, wxBITMAP_TYPE_PNG))
        return -1;
    const long colour = differingPixels(referencePath(name), picture, false, fuzz);
    const long alpha = differingPixels(referencePath(name), picture, true, fuzz);
    return colour < 0 || alpha < 0 ? -1 : colour + alpha;
}

}  // namespace graphics::test
