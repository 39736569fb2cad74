// What the production benchmarks share: a slideshow of three 1080p pictures written
// as PPM files into a folder, with the movie descriptions that show them.
#pragma once

#include <cstdio>
#include <string>

namespace lumi_bench {

struct SSlideshowMovie {
    /// The video description: each picture 10 s with its Ken Burns movement.
    std::string video;
    /// Silence of the movie's 30 s.
    std::string audio;
};

/// Writes "picture0.ppm" to "picture2.ppm" into `folder` (which must exist).
inline SSlideshowMovie writeSlideshowMovie(const std::string& folder) {
    std::string tracks;
    for (int i = 0; i < 3; ++i) {
        const std::string picture = folder + "/picture" + std::to_string(i) + ".ppm";
        FILE* file = std::fopen(picture.c_str(), "wb");
        std::fprintf(file, "P6\n1920 1080\n255\n");
        for (int p = 0; p < 1920 * 1080; ++p) {
            const unsigned char pixel[3] = {static_cast<unsigned char>(p * (i + 1)),
                                            static_cast<unsigned char>(p / 1920),
                                            static_cast<unsigned char>(60 * i)};
            std::fwrite(pixel, 1, 3, file);
        }
        std::fclose(file);
        tracks += "<track duration=\"10\" start=\"" + std::to_string(10 * i) + "\" index=\"" +
                  std::to_string(i) +
                  "\" enabled=\"1\"><filter duration=\"10\" src=\"kenburns/anim_kenburns.seq\">"
                  "<uri name=\"first\" value=\"file://" +
                  picture + "\"/></filter></track>";
    }
    return {"<infile><videotracklist duration=\"30\" id=\"v\">" + tracks +
                "</videotracklist></infile>",
            "<infile><audiotracklist duration=\"30\" id=\"a\"/></infile>"};
}

}  // namespace lumi_bench
