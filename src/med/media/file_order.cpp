// med/media/file_order.cpp: the comparisons and the shuffle of the file orders.
#include "med/media/file_order.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "peru/mersenne_twister_random_number_generator.h"
#include "peru/numeric_based_string_comparer.h"
#include "peru/win32/os/file_status.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// Sorts `files` by a key read once per file (so that a file changing or
/// going away meanwhile cannot make the order inconsistent), keeping equal
/// files in their order; descending is the exact reverse.
template <class Key, class Compare>
void sortByReadKey(wxArrayString& files, bool ascending, Key readKey, Compare compare) {
    using Keyed = std::pair<decltype(readKey(files[0])), wxString>;
    std::vector<Keyed> keyed;
    keyed.reserve(files.size());
    for (const wxString& file : files)
        keyed.emplace_back(readKey(file), file);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int order = compare(a.first, b.first);
        return ascending ? order < 0 : order > 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        files[i] = keyed[i].second;
}

wxString fileNameOf(const wxString& path) { return wxFileName(path).GetFullName(); }

}  // namespace

int64_t fileCreationTime(const wxString& path) {
    peru::win32::os::SFileTimesMs times{};
    // fn_str keeps names that are not valid UTF-8 as the bytes they came from.
    if (!peru::win32::os::readFileTimes(std::string(path.fn_str()), times))
        return 0;
    return times.creation;
}

void sortFilesByKey(wxArrayString& files, int key, bool ascending) {
    if (files.empty())
        return;
    switch (key) {
    case kOrderNumericName:
        // Each name converted once, not in every comparison.
        sortByReadKey(
            files, ascending,
            [](const wxString& path) { return wxutil::fromWxString(fileNameOf(path)); },
            [comparer = peru::CNumericBasedStringComparer::getDefault()](
                const peru::String& a, const peru::String& b) { return comparer->compare(a, b); });
        break;
    case kOrderTextName:
        sortByReadKey(files, ascending, &fileNameOf,
                      [](const wxString& a, const wxString& b) { return a.compare(b); });
        break;
    case kOrderCreationTime:
        sortByReadKey(files, ascending, &fileCreationTime,
                      [](int64_t a, int64_t b) { return a == b ? 0 : (a < b ? -1 : 1); });
        break;
    default:
        break;
    }
}

void shuffleFiles(wxArrayString& files, peru::CMersenneTwisterRandomNumberGenerator& random) {
    for (size_t i = files.size(); i > 1; --i) {
        // Rejection keeps every index equally likely.
        const uint32_t range = static_cast<uint32_t>(i);
        const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
        uint32_t draw;
        do {
            draw = random.next();
        } while (draw >= limit);
        std::swap(files[i - 1], files[draw % range]);
    }
}

bool sortFilesByDateTaken(wxArrayString& files, bool ascending, const TPictureDateReader& readDate,
                          const TDateProgress& progress) {
    std::vector<std::pair<wxDateTime, wxString>> dated;
    dated.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (!progress(static_cast<int>(i)))
            return false;
        dated.emplace_back(readDate(wxFileName(files[i])), files[i]);
    }
    // A cancel pressed while the last date was read counts too.
    if (!progress(static_cast<int>(files.size())))
        return false;
    std::stable_sort(dated.begin(), dated.end(), [ascending](const auto& a, const auto& b) {
        const bool firstValid = a.first.IsValid();
        const bool secondValid = b.first.IsValid();
        if (firstValid && secondValid)
            return ascending ? a.first.IsEarlierThan(b.first) : a.first.IsLaterThan(b.first);
        // Undated files go last ascending and first descending.
        return ascending ? firstValid && !secondValid : !firstValid && secondValid;
    });
    for (size_t i = 0; i < dated.size(); ++i)
        files[i] = dated[i].second;
    return true;
}

}  // namespace med
