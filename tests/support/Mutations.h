/*
 * Splits a text such as JSON into quoted words and numbers, then builds each copy by walking over
 * those tokens in order, swapping some and carrying over what lies between them untouched. One
 * generator, seeded with the count, makes every choice, so the same text and count give the same
 * list.
 */
#pragma once

#include <array>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace mirel {

/// `count` damaged copies of a text, always the same ones. Most keep its syntax and spoil a few of its numbers or
/// quoted words, so that they get past the parser; some are cut short.
inline std::vector<std::string> mutationsOf(const std::string& text, int count)
{
    constexpr std::array kNumbers{"0",     "-1",         "1",           "3",    "0.0001",
                                  "70000", "2147483647", "-2147483648", "1e38", "-1e300"};
    constexpr std::array kOtherTypes{"null", "true", "\"\"", "[]", "{}", "[[0],{}]", "7"};

    const std::regex token(R"re("(?:[^"\\]|\\.)*"|-?[0-9][0-9.]*)re");
    const std::vector<std::smatch> tokens(std::sregex_iterator(text.begin(), text.end(), token), {});
    std::mt19937 random(count);
    const auto pick = [&](const auto& choices) { return choices[random() % choices.size()]; };

    std::vector<std::string> mutations;
    for (int i = 0; i < count; ++i) {
        std::string& mutation = mutations.emplace_back();
        std::size_t copied = 0;
        for (const std::smatch& found : tokens) {
            // Picks 3 tokens per copy on average, or each one when the text has 3 or fewer.
            if (random() % tokens.size() >= 3)
                continue;
            const std::string word = found.str();
            const auto start = static_cast<std::size_t>(found.position());
            // A key has its colon right after it. It is only ever swapped for another quoted word,
            // so that the syntax survives.
            const bool isKey = text[start + word.size()] == ':';
            mutation += text.substr(copied, start - copied);
            copied = start + word.size();
            if (!isKey && random() % 4 == 0)
                mutation += pick(kOtherTypes);
            else if (word[0] != '"')
                mutation += pick(kNumbers);
            else if (const std::string other = pick(tokens).str(); other[0] == '"')
                mutation += other;
            else
                mutation += '"' + std::string(pick(kNumbers)) + '"';
        }
        mutation += text.substr(copied);
        // Copies 0, 16, 32 and so on lose at least their last character. The remainder needs a
        // copy that is not empty.
        if (i % 16 == 0)
            mutation.resize(random() % mutation.size());
    }
    return mutations;
}

} // namespace mirel
