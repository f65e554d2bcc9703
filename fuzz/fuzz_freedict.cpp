// The Italian-English dictionary's files, damaged: the input is its index
// and its text (split at the first form feed). The text is tried as it
// comes, as a packed file (mostly refused) and indexed unpacked; a few
// words of every shape are looked up. Every entry found lies within the
// text, and a lookup gives at most MaxWordSenses senses.
#include <string>

#include "fuzz/fuzz_support.h"
#include "lang/freedict_reader.h"
#include "lang/word_meanings.h"
#include "platform/gzip_data.h"

namespace {

std::string folder;

void checkMeanings() {
    for (const char* word : {"GATTO", "GATTI", "CITTA", "A", "PARLIAMO", "ZZZZZZZZZZZZZ"}) {
        const WordMeaning meaning = lookUpMeaning(0, word);
        fuzz::check(meaning.senses.size() <= MaxWordSenses, "more senses than asked for");
        for (const WordSense& sense : meaning.senses)
            fuzz::check(!sense.text.empty() && sense.text.find('\n') == std::string::npos,
                        "a sense that is not one line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    mkdir("dictd", 0755);
    folder = std::filesystem::current_path().string() + "/dictd";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\f');
    const std::string index = input.substr(0, split);
    const std::string text = split == std::string::npos ? std::string() : input.substr(split + 1);

    // The files as the game finds them: the text as packed.
    fuzz::writeText("dictd/freedict-ita-eng.index", index);
    fuzz::writeText("dictd/freedict-ita-eng.dict.dz", text);
    setMeaningFolders(MeaningFolders{"", folder});
    checkMeanings();
    std::string unpacked;
    const std::string problem = kit::unpackGzip(text, 1024 * 1024, unpacked);
    fuzz::check(problem.empty() || unpacked.empty(), "a refused packed text was kept");

    // The same index over the text as unpacked.
    FreedictSource source;
    indexFreedict(source, index, text);
    for (const auto& [word, entries] : source.entries)
        for (const DictdEntry& entry : entries)
            fuzz::check(entry.offset <= source.text.size() && entry.length <= source.text.size() - entry.offset,
                        "an entry outside the text");
    for (const char* word : {"GATTO", "A", "CITTA"})
        fuzz::check(freedictMeaning(source, word).senses.size() <= MaxWordSenses, "more senses than asked for");
    return 0;
}
