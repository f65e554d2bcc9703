// The English word database's files, as an installed package could hold
// them damaged: the input is the noun index, its data file and its
// exception list (split at the first two form feeds); a few words of
// every shape are looked up. A lookup ends, reads nothing outside the
// files and gives at most MaxWordSenses senses.
#include <string>

#include "fuzz/fuzz_support.h"
#include "lang/word_meanings.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    mkdir("wn", 0755);
    folder = std::filesystem::current_path().string() + "/wn";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\f');
    const std::size_t second = first == std::string::npos ? std::string::npos : input.find('\f', first + 1);
    fuzz::writeText("wn/index.noun", input.substr(0, first));
    fuzz::writeText("wn/data.noun",
                    first == std::string::npos ? std::string() : input.substr(first + 1, second - first - 1));
    fuzz::writeText("wn/noun.exc", second == std::string::npos ? std::string() : input.substr(second + 1));
    setMeaningFolders(MeaningFolders{folder, ""});
    for (const char* word : {"CAT", "CATS", "A", "MICE", "ZZZZZZZZZZZZZ", "BOXES"}) {
        const WordMeaning meaning = lookUpMeaning(1, word);
        fuzz::check(meaning.senses.size() <= MaxWordSenses, "more senses than asked for");
        for (const WordSense& sense : meaning.senses)
            fuzz::check(!sense.text.empty() && sense.text.find('\n') == std::string::npos,
                        "a sense that is not one line");
    }
    return 0;
}
