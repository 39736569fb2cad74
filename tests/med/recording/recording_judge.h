// med/recording/recording_judge.h: what outside tools say of a recorded MP3
// file (ffprobe's stream, mp3val's check, soxi's duration and the tone's
// frequency by tone_frequency.py), and sox-made PCM to record.
#pragma once

#include <string>

#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med_recording_test {

// Shells out to ffprobe, mp3val, soxi and sox for one file and turns their printed text into
// fields a test can compare. `judgeRecording` fills the struct from top to bottom, taking the
// ffprobe values out of the stored `probe` text with `valueAfter` and `numberAfter`. A tool that
// prints nothing leaves its number at 0 or its text empty. `toneSamples` works the other way round
// and produces the PCM that a test can record.
struct SRecordingJudgement {
    std::string probe;  // ffprobe's stream lines
    std::string codec;
    int sampleRate = 0;
    int channels = 0;
    double bitRate = 0;
    bool mp3valAccepts = false;
    std::string mp3valOutput;
    double seconds = 0;
    double frequency = 0;
};

// Takes the first `key=` in the text up to the line's end. In "codec_name=mp3\nsample_rate=44100"
// the value of codec_name starts at 11 and the newline is at 14, so 3 characters are returned.
// Without a newline the length is huge and `substr` stops at the end of the text.
inline std::string valueAfter(const std::string& text, const std::string& key) {
    const size_t at = text.find(key + "=");
    if (at == std::string::npos)
        return {};
    const size_t start = at + key.size() + 1;
    return text.substr(start, text.find('\n', start) - start);
}

// "N/A" must be caught first, because `std::stod` throws on text that does not start with a
// number.
inline double numberAfter(const std::string& text, const std::string& key) {
    const std::string value = valueAfter(text, key);
    return value.empty() || value == "N/A" ? 0.0 : std::stod(value);
}

/// `withTone`: also measures the tone (a few seconds of pure python).
inline SRecordingJudgement judgeRecording(const std::string& path, bool withTone = true) {
    SRecordingJudgement judgement;
    judgement.probe = lumi_test::runTool("ffprobe -v error -show_entries "
                                         "stream=codec_name,sample_rate,channels,bit_rate "
                                         "-of default=noprint_wrappers=1 '" +
                                         path + "'")
                          .output;
    judgement.codec = valueAfter(judgement.probe, "codec_name");
    judgement.sampleRate = int(numberAfter(judgement.probe, "sample_rate"));
    judgement.channels = int(numberAfter(judgement.probe, "channels"));
    judgement.bitRate = numberAfter(judgement.probe, "bit_rate");
    judgement.mp3valOutput = lumi_test::runTool("mp3val '" + path + "' 2>&1").output;
    // "Done!" is required as well, so output without any complaint, such as none at all, does not
    // count as acceptance.
    judgement.mp3valAccepts = judgement.mp3valOutput.find("WARNING") == std::string::npos &&
                              judgement.mp3valOutput.find("ERROR") == std::string::npos &&
                              judgement.mp3valOutput.find("Done!") != std::string::npos;
    const std::string seconds = lumi_test::runTool("soxi -D '" + path + "' 2>/dev/null").output;
    judgement.seconds = seconds.empty() ? 0.0 : std::stod(seconds);
    if (withTone) {
        // The test directory macro must be a string literal, as it is joined to its neighbours at
        // compile time.
        const std::string frequency =
            lumi_test::runTool("sox '" + path +
                               "' -t raw -e signed -b 16 -c 1 - 2>/dev/null | "
                               "python3 '" LUMI_RECORDING_TEST_DIR "/tone_frequency.py' 44100")
                .output;
        judgement.frequency = frequency.empty() ? 0.0 : std::stod(frequency);
    }
    return judgement;
}

/// Raw 16-bit PCM of a 440 Hz tone of `seconds`, made by sox as a WAV first.
inline std::string toneSamples(const lumi_test::CTempFolder& folder, int rate, int channels,
                               double seconds) {
    const std::string wav = folder.path("tone.wav");
    lumi_test::runTool("sox -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) +
                       " -b 16 '" + wav + "' synth " + std::to_string(seconds) + " sine 440");
    // The second pass drops the WAV header: one second at 44100 Hz in stereo gives 44100 * 2 * 2 =
    // 176400 bytes.
    return lumi_test::runTool("sox '" + wav + "' -t raw -").output;
}

}  // namespace med_recording_test
