// Parsing a 1 MB JSON document, against Debian's python3 json module on the
// same text in the same run. The counter "vs_python3" is our time per parse
// divided by python3's `json.loads` (its best of five timed runs).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "peru/json_parser.h"
#include "peru/string.h"

namespace {

/// About 1 MB of records with strings, escapes, integers, doubles, flags and
/// nesting.
std::string makeDocument() {
    std::string json = "[";
    for (int i = 0; json.size() < 1000000; ++i) {
        if (i > 0)
            json += ",";
        json += "{\"id\":" + std::to_string(i * 7919) + ",\"name\":\"picture " + std::to_string(i) +
                " caf\\u00e9 \\\"holiday\\\"\",\"duration\":" + std::to_string(i % 97) +
                ".25,\"visible\":" + (i % 2 ? "true" : "false") +
                ",\"tags\":[\"beach\",\"sea\",null],\"size\":{\"w\":1920,\"h\":1080}}";
    }
    return json + "]";
}

/// Seconds per `json.loads` of the text in python3, or a negative value when
/// python3 cannot be run.
double python3SecondsPerParse(const std::string& json) {
    char path[] = "/tmp/lumi_json_bench_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return -1;
    const bool written = write(fd, json.data(), json.size()) == ssize_t(json.size());
    close(fd);
    double seconds = -1;
    if (written) {
        const std::string command =
            std::string(
                "/usr/bin/python3 -c 'import json,sys,timeit; t=open(sys.argv[1]).read(); "
                "print(min(timeit.repeat(lambda: json.loads(t), number=5, repeat=5))/5)' ") +
            path;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            if (std::fscanf(pipe, "%lf", &seconds) != 1)
                seconds = -1;
            pclose(pipe);
        }
    }
    unlink(path);
    return seconds;
}

void parseOneMegabyte(benchmark::State& state) {
    const std::string json = makeDocument();
    const peru::String text = peru::String::fromUTF8(json.c_str(), static_cast<int>(json.size()));
    const double peerSeconds = python3SecondsPerParse(json);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(peru::CJsonParser::parseText(text));
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double oursSeconds = spent.count() / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(json.size()) * state.iterations());
    state.counters["python3_ms"] = peerSeconds * 1000;
    if (peerSeconds > 0)
        state.counters["vs_python3"] = oursSeconds / peerSeconds;
}
BENCHMARK(parseOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
