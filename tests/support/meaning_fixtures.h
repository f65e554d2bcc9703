// Small dictionaries of the two installed kinds, written by the tests
// into the current folder: the English word database's index and data
// files, and the Italian-English dictionary's index and packed text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_support.h"

namespace meaning_fixtures {

// One sense of the small database: its part ("noun", "verb"...), headwords
// and definition with examples.
struct Synset {
    const char* part;
    std::vector<std::string> lemmas;
    std::string gloss;
};

// Writes index.<part> and data.<part> for the senses (in the order given,
// which is each headword's order of senses), with a licence header as the
// real files start with.
inline void writeWordNet(const std::string& folder, const std::vector<Synset>& synsets) {
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        std::string data = "  1 This database is written by the test.  \n  2 \n";
        std::vector<std::pair<std::string, std::vector<unsigned long>>> index;
        for (const Synset& synset : synsets) {
            if (std::string(synset.part) != part) continue;
            const unsigned long offset = data.size();
            char head[64];
            std::snprintf(head, sizeof head, "%08lu 05 %c %02zx", offset, part[0], synset.lemmas.size());
            data += head;
            for (const std::string& lemma : synset.lemmas) data += " " + lemma + " 0";
            data += " 000 | " + synset.gloss + "  \n";
            for (const std::string& lemma : synset.lemmas) {
                auto entry = std::find_if(index.begin(), index.end(), [&](const auto& e) { return e.first == lemma; });
                if (entry == index.end()) {
                    index.push_back({lemma, {}});
                    entry = index.end() - 1;
                }
                entry->second.push_back(offset);
            }
        }
        std::sort(index.begin(), index.end());
        std::string text = "  1 This database is written by the test.  \n";
        for (const auto& [lemma, offsets] : index) {
            text += lemma + " " + part[0] + " " + std::to_string(offsets.size()) + " 1 @ " +
                    std::to_string(offsets.size()) + " 0";
            for (const unsigned long offset : offsets) {
                char number[16];
                std::snprintf(number, sizeof number, " %08lu", offset);
                text += number;
            }
            text += "  \n";
        }
        testing_support::writeFile(folder + "/index." + part, text);
        testing_support::writeFile(folder + "/data." + part, data);
    }
}

// The Italian-English dictionary's files: the index and its text packed by
// gzip (read whole, a dictzip file is plain gzip).
// Into dictd/ of the current folder.
inline void writeFreedict(const std::vector<std::pair<std::string, std::string>>& entries,
                          std::string extraIndex = "") {
    auto base64 = [](std::uint64_t value) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        do {
            out.insert(out.begin(), digits[value % 64]);
            value /= 64;
        } while (value > 0);
        return out;
    };
    std::string text = "00-database-info\nwritten by the test\n";
    std::string index = "00databaseinfo\tA\t" + base64(text.size()) + "\n";
    std::vector<std::string> lines;
    for (const auto& [headword, entry] : entries) {
        lines.push_back(headword + "\t" + base64(text.size()) + "\t" + base64(entry.size()));
        text += entry;
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) index += line + "\n";
    testing_support::writeFile("dictd/freedict-ita-eng.index", index + extraIndex);
    testing_support::writeFile("dictd/text", text);
    EXPECT_EQ(testing_support::runCommand("gzip -n -f dictd/text && mv dictd/text.gz dictd/freedict-ita-eng.dict.dz"),
              0);
}

}  // namespace meaning_fixtures
